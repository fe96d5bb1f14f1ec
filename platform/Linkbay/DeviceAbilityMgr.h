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

    // Device types of the decoding devices: decoders, matrix decoders and
    // transcoders. They record no channels and preview nothing themselves.
    static constexpr unsigned short kDecoderDeviceTypes[] = {601, 602, 603};
    static constexpr unsigned short kMatrixDecoderDeviceTypes[] = {1201, 1202};
    static constexpr unsigned short kTranscoderDeviceTypes[] = {1401};

    bool IsAlarmDevice(unsigned short deviceType) const;
    bool IsDecoderDevice(unsigned short deviceType) const;
    bool IsMatrixDecDev(unsigned short deviceType) const;
    bool IsTranscoderDevice(unsigned short deviceType) const;
};

}  // namespace lbx
