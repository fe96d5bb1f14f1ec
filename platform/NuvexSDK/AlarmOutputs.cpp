// A device's alarm outputs as the site describes them: the element numbered
// n + 1 is the SDK's output number n (own outputs 1 to 32, those of the IP
// devices from 33), as the device records of the site count them.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"

namespace {

const simsite::ElementInfo* FindSdkAlarmOutput(const simsite::DeviceInfo& device, int output)
{
    const auto found =
        std::find_if(device.alarmOutputs.begin(), device.alarmOutputs.end(),
                     [output](const simsite::ElementInfo& element) { return element.number == output + 1; });
    return found == device.alarmOutputs.end() ? nullptr : &*found;
}

}  // namespace

bool NVX_GetAlarmOut_V30(int loginID, NVX_ALARMOUTSTATUS_V30* states)
{
    using namespace nvx::details;
    if (!BeginCall(__func__, {std::to_string(loginID), PointerText(states)}))
        return false;
    if (!states)
        return Fail(NVX_ERR_PARAMETER);
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    std::memset(states->Output, 0, sizeof(states->Output));
    for (const simsite::ElementInfo& element : device->alarmOutputs) {
        if (element.number >= 1 && element.number <= NVX_MAX_ALARMOUT_V30)
            states->Output[element.number - 1] = element.opened ? 1 : 0;
    }
    return true;
}

bool NVX_SetAlarmOut(int loginID, int output, int state)
{
    using namespace nvx::details;
    if (!BeginCall(__func__, {std::to_string(loginID), std::to_string(output), std::to_string(state)}))
        return false;
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::DeviceInfo> device = site.FindDevice(loginID);
    if (!device)
        return Fail(NVX_ERR_UNKNOWN_LOGIN);
    const simsite::ElementInfo* element = FindSdkAlarmOutput(*device, output);
    if (!element || (state != 0 && state != 1))
        return Fail(NVX_ERR_PARAMETER);
    return site.SetAlarmOutputOpened(element->guid, state == 1) || Fail(NVX_ERR_PARAMETER);
}
