#include "NuvexSDK/HelpCallStation.h"

#include <cstring>
#include <optional>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/ManualThermometry.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace nvx::details {

namespace {

constexpr std::uint32_t kCallWaitSize = 520;
constexpr std::uint32_t kCallControlSize = 516;

}  // namespace

bool GetCallWaitTime(int loginID, const tagNVX_STD_CONFIG* config)
{
    if (!config || !config->lpOutBuffer || config->dwOutSize < kCallWaitSize)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = AnsweringDevice(loginID, NVX_GET_CALL_WAIT_TIME);
    if (!device)
        return false;
    const std::optional<std::vector<std::uint8_t>> block =
        simsite::CSite::Instance()->Config().Read(*device, simsite::kStationCallWaitBlock, -1);
    if (!block)
        return Fail(NVX_ERR_PARAMETER);
    std::memcpy(config->lpOutBuffer, block->data(), kCallWaitSize);
    return true;
}

bool ControlHelpCall(int loginID, const tagNVX_STD_CONTROL* control)
{
    if (!control || !control->lpCondBuffer || control->dwCondSize != kCallControlSize)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    if (device->deviceType != NVX_HELP_CALL_STATION_TYPE)
        return Fail(NVX_ERR_NOT_SUPPORT);
    return DeviceAnswers(device->guid, NVX_HELP_CALL_CONTROL);
}

}  // namespace nvx::details
