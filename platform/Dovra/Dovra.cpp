#include "Dovra/Dovra.h"

#include <cstring>
#include <string>

#include "Dovra/DovraDiscovery.h"
#include "SimulatedSite/Site.h"

namespace dovra {

thread_local std::uint32_t g_lastError = 0;

// A text field of the record, which need not be terminated.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    std::size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    return std::string(field, length);
}

int Fail(std::uint32_t error)
{
    g_lastError = error;
    return 0;
}

// How the device with that MAC address answers a network change: a wrong
// password counts towards the lock, a right one clears the count.
struct Answer
{
    std::uint32_t error = 0;
    int failures = 0;
};

Answer Apply(const std::string& mac, const std::string& password, const tagDovraDeviceNetParam& param)
{
    Answer answer{DOVRA_ERROR_NO_DEVICE, 0};
    simsite::CSite::Instance()->ChangeDevice(
        [&](const simsite::DeviceInfo& found) { return !mac.empty() && found.mac == mac; },
        [&](simsite::DeviceInfo& found) {
            if (found.netParamFailures >= DOVRA_PASSWORD_ATTEMPTS) {
                answer = {DOVRA_ERROR_DEVICE_LOCKED, found.netParamFailures};
            } else if (found.password != password) {
                answer = {++found.netParamFailures >= DOVRA_PASSWORD_ATTEMPTS ? DOVRA_ERROR_DEVICE_LOCKED
                                                                               : DOVRA_ERROR_WRONG_PASSWORD,
                          found.netParamFailures};
            } else {
                found.netParamFailures = 0;
                found.address = FieldText(param.szIPv4Address);
                found.port = param.wPort;
                answer = {};
            }
        });
    return answer;
}

// Both forms of the network change; result may be null.
int ModifyNetParam(const char* function, const char* mac, const char* password, const tagDovraDeviceNetParam* param,
                   std::uint8_t* result, std::uint32_t resultSize)
{
    if (result)
        std::memset(result, 0, resultSize);
    if (!mac || !password || !param)
        return Fail(DOVRA_ERROR_PARAMETER);
    const simsite::Outcome outcome = simsite::CSite::Instance()->Call(
        function, {mac, FieldText(param->szIPv4Address), FieldText(param->szIPv4SubnetMask),
                   FieldText(param->szIPv4Gateway), FieldText(param->szIPv6Address), FieldText(param->szIPv6Gateway),
                   std::to_string(param->byIPv6MaskLen), std::to_string(param->wPort)});
    if (!outcome.succeed)
        return Fail(outcome.errorCode);
    const Answer answer = Apply(mac, password, *param);
    if (answer.error == 0)
        return 1;
    if (result && answer.error == DOVRA_ERROR_WRONG_PASSWORD && resultSize > 0)
        result[0] = static_cast<std::uint8_t>(DOVRA_PASSWORD_ATTEMPTS - answer.failures);
    if (result && answer.error == DOVRA_ERROR_DEVICE_LOCKED && resultSize > 1)
        result[1] = static_cast<std::uint8_t>(DOVRA_LOCK_MINUTES);
    return Fail(answer.error);
}

}  // namespace dovra

int DOVRA_ResetDefaultPasswd(const char* serialNumber, const char* securityCode)
{
    if (!serialNumber || !securityCode)
        return dovra::Fail(DOVRA_ERROR_PARAMETER);
    simsite::CSite& site = *simsite::CSite::Instance();
    // A serial number as the discovery reports it may fill its field unterminated.
    const std::string serial(serialNumber, strnlen(serialNumber, sizeof(tagDOVRA_DEVICE_INFO::szSerialNO)));
    if (!site.Call(__func__, {serial}).succeed || std::string(securityCode).empty())
        return 0;
    return site.ChangeDevice([&serial](const simsite::DeviceInfo& device) { return device.serialNo == serial; },
                             [](simsite::DeviceInfo& device) {
                                 device.password.clear();
                                 device.netParamFailures = 0;
                             })
               ? 1
               : 0;
}

int DOVRA_ModifyDeviceNetParam(const char* mac, const char* password, const tagDovraDeviceNetParam* param)
{
    return dovra::ModifyNetParam(__func__, mac, password, param, nullptr, 0);
}

int DOVRA_ModifyDeviceNetParam_V40(const char* mac, const char* password, const tagDovraDeviceNetParam* param,
                                   std::uint8_t* result, std::uint32_t resultSize)
{
    return dovra::ModifyNetParam(__func__, mac, password, param, result, resultSize);
}

std::uint32_t DOVRA_GetLastError()
{
    return dovra::g_lastError;
}
