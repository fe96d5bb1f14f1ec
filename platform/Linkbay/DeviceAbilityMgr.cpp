#include "Linkbay/DeviceAbilityMgr.h"

#include <algorithm>
#include <iterator>

namespace lbx {

bool CDeviceAbilityMgr::IsAlarmDevice(unsigned short deviceType) const
{
    return deviceType == kAlarmStationDeviceType ||
           std::find(std::begin(kVideoAlarmHostDeviceTypes), std::end(kVideoAlarmHostDeviceTypes), deviceType) !=
               std::end(kVideoAlarmHostDeviceTypes);
}

}  // namespace lbx
