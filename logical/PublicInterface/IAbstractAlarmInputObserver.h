#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by an alarm-input element, on the plug-in's own thread, about changes
// of the input.
class IAbstractAlarmInputObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        kOnline = 0,
        kOffline = 1,
        kStateChanged = 2,
        // The input's name changed on its device.
        kRenamed = 3,
        // The input no longer exists on its device.
        kRemoved = 1000,
    };

    struct Param
    {
        std::int32_t kind = kOnline;
        // Only kStateChanged fills them; their meaning is the plug-in's.
        std::int32_t value1 = 0;
        std::int32_t value2 = -1;
        std::int32_t value3 = -1;
    };

    virtual void UpdateAbstractAlarmInputState(const Param& param) = 0;
};

}  // namespace corvane
