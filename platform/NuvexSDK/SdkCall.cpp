#include "NuvexSDK/SdkCall.h"

#include <optional>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"

namespace {

thread_local std::uint32_t t_lastError = NVX_ERR_NONE;

}  // namespace

namespace nvx::details {

bool BeginCall(const char* function, std::vector<std::string> arguments, std::optional<std::uint32_t>* length)
{
    const simsite::Outcome outcome = simsite::CSite::Instance()->Call(function, std::move(arguments));
    t_lastError = outcome.succeed ? NVX_ERR_NONE : outcome.errorCode;
    if (length)
        *length = outcome.length;
    return outcome.succeed;
}

bool Fail(std::uint32_t code)
{
    t_lastError = code;
    return false;
}

bool WriteBlock(const std::string& device, std::uint32_t readCommand, int channel, int group,
                std::vector<std::uint8_t> bytes)
{
    return simsite::CSite::Instance()->Config().Write(device, readCommand, channel, group, std::move(bytes)) ||
           Fail(simsite::kStateNotKept);
}

bool DeviceAnswers(const std::string& device, std::uint32_t command)
{
    simsite::CDeviceConfig& config = simsite::CSite::Instance()->Config();
    const std::optional<simsite::ConfigFault> fault = config.Fault(device, command);
    if (!fault)
        return true;
    config.Wait(fault->delayMs);
    return fault->errorCode == 0 || Fail(fault->errorCode);
}

std::optional<simsite::DeviceInfo> AnsweringDevice(int loginID, std::uint32_t command)
{
    std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device) {
        Fail(NVX_ERR_UNKNOWN_LOGIN);
        return std::nullopt;
    }
    if (!DeviceAnswers(device->guid, command))
        return std::nullopt;
    return device;
}

int FailHandle(std::uint32_t code)
{
    Fail(code);
    return -1;
}

std::string PointerText(const void* pointer)
{
    return pointer ? "set" : "null";
}

std::string HexText(const void* data, std::size_t size)
{
    if (!data)
        return "null";
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = static_cast<const std::uint8_t*>(data)[i];
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace nvx::details

std::uint32_t NVX_GetLastError()
{
    return t_lastError;
}

const char* NVX_GetErrorMsg(std::uint32_t errorCode)
{
    switch (errorCode) {
        case NVX_ERR_NONE:
            return "No error.";
        case NVX_ERR_PARAMETER:
            return "Invalid parameter.";
        case NVX_ERR_UNKNOWN_LOGIN:
            return "The device is not logged in.";
        case NVX_ERR_PASSWORD:
            return "Incorrect user name or password.";
        case NVX_ERR_NOT_CONNECTED:
            return "Connecting to the device failed.";
        case NVX_ERR_NOT_RESOLVED:
            return "The device address could not be resolved.";
        case NVX_ERR_BUFFER_TOO_SMALL:
            return "The buffer is too small.";
        default:
            return "Device error.";
    }
}
