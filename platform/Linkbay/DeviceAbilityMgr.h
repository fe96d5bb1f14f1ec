#pragma once

#include "libFoundry/Singleton.h"

namespace lbx {

// What the device-access layer knows of a device from its device type alone.
// The process-wide object is Foundry::CSingleton<CDeviceAbilityMgr>::Instance().
// Stateless: any thread.
class CDeviceAbilityMgr
{
public:
    // Device types of the alarm devices: the alarm and help-call stations
    // and the video alarm hosts. Their event pages link the outputs the
    // basic capability numbers, not a recorder's local and IP outputs.
    static constexpr unsigned short kAlarmStationDeviceType = 149;
    static constexpr unsigned short kVideoAlarmHostDeviceTypes[] = {1101, 1102, 1103};

    bool IsAlarmDevice(unsigned short deviceType) const;
};

}  // namespace lbx
