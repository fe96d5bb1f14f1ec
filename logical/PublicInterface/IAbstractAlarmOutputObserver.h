#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by an alarm-output element, on the plug-in's own thread, of each change.
class IAbstractAlarmOutputObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 1 online, 2 offline, 3 name changed, 1000 removed from its device;
        // other values are the plug-in's own.
        std::int32_t kind = 0;
    };

    virtual void UpdateAlarmOutputState(const Param& param) = 0;
};

}  // namespace corvane
