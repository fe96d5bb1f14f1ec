#include "NuvexSDK/AlarmHostControl.h"

#include <optional>
#include <string>

#include "NuvexSDK/HelpCallStation.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace {

// A help-call station keeps its lamp (byte 4), lock (5) and siren (6) in
// its output block, which it answers when asked.
bool SwitchStationOutput(const simsite::DeviceInfo& station, int kind, int state)
{
    simsite::CDeviceConfig& config = simsite::CSite::Instance()->Config();
    if (!nvx::details::DeviceAnswers(station.guid, simsite::kStationOutputsBlock))
        return false;
    std::optional<std::vector<std::uint8_t>> outputs = config.Read(station, simsite::kStationOutputsBlock, -1);
    if (!outputs)
        return nvx::details::Fail(NVX_ERR_PARAMETER);
    const std::size_t place = kind == NVX_ASSISTANT_ALARM_LAMP ? 4 : kind == NVX_ASSISTANT_ELECTRIC_LOCK ? 5 : 6;
    (*outputs)[place] = static_cast<std::uint8_t>(state);
    return nvx::details::WriteBlock(station.guid, simsite::kStationOutputsBlock, -1, 0, std::move(*outputs));
}

}  // namespace

bool NVX_AlarmHostAssistantControl(int loginID, int kind, int index, int state)
{
    using nvx::details::Fail;
    if (!nvx::details::BeginCall(
            __func__, {std::to_string(loginID), std::to_string(kind), std::to_string(index), std::to_string(state)})) {
        return false;
    }
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    const bool station = device && device->deviceType == NVX_HELP_CALL_STATION_TYPE;
    const bool known = kind == NVX_ASSISTANT_ELECTRIC_LOCK || kind == NVX_ASSISTANT_SIREN ||
                       (station && kind == NVX_ASSISTANT_ALARM_LAMP);
    if (!known || (state != 0 && state != 1))
        return Fail(NVX_ERR_PARAMETER);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    return !station || SwitchStationOutput(*device, kind, state);
}
