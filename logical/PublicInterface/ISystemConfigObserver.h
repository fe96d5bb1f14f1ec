#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, which watched system option a save or a return
// to the defaults changed.
class ISystemConfigObserver : public IBaseObserver
{
public:
    enum WatchedOption : std::int32_t
    {
        kDisplayScale = 0,
        kCOMJoystick = 1,
        kToolBarShown = 2,
        kFlipAlarmPic = 3,
        kDeviceAutoUpgrade = 4,  // the switch, the upgrade-server port or both
    };

    struct Param
    {
        std::int32_t option = kDisplayScale;  // a WatchedOption
    };

    virtual void UpdateSystemConfigState(const Param& param) = 0;
};

}  // namespace corvane
