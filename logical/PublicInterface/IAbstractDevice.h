#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IAbstractEntity.h"
#include "logical/PublicInterface/LoginParam.h"

namespace corvane {

class IAbstractDeviceObserver;

// A device of a device-manager plug-in as the tool dialogs use it. The reads
// answer from what the plug-in keeps, without waiting on the device. A device
// that keeps no guard state answers as these defaults do: never armed, its
// arming refused.
class IAbstractDevice : public IAbstractEntity
{
public:
    ~IAbstractDevice() override = default;

    virtual unsigned int GetDeviceID() const { return 0; }
    virtual std::string GetDeviceName() const { return std::string(); }
    virtual Device::DeviceCategory GetDeviceCategory() const { return Device::UnknownCategory; }
    virtual LoginParam GetLoginParam() const { return LoginParam(); }
    // -1 while the device is not logged in.
    virtual std::int32_t GetLoginUserID() const { return -1; }
    virtual bool IsOnline() const { return false; }

    // The arming switch as the device holds it, and whether it is armed now;
    // a switch that is on with the device not armed has a reason in
    // GetArmingError (error type, code).
    virtual bool IsArmingEnabled() const { return false; }
    // True arms, false disarms; may wait on the device, so callers keep it off
    // the GUI thread. False, with the reason in GetArmingError, on failure.
    virtual bool SetArming(bool /*arm*/) { return false; }
    virtual bool IsArmed() const { return false; }
    virtual std::pair<std::int32_t, std::int32_t> GetArmingError() const { return {0, 0}; }

    // Guard-state reports reach the observer from registration on; none
    // reaches it once UnregisterObserver has returned.
    virtual void RegisterObserver(IAbstractDeviceObserver* /*observer*/) {}
    virtual void UnregisterObserver(IAbstractDeviceObserver* /*observer*/) {}
};

}  // namespace corvane
