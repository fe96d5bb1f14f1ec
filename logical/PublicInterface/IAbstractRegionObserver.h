#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by a region element, on the plug-in's own thread, about changes of the
// region.
class IAbstractRegionObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        kOnline = 0,
        kOffline = 1,
        kStateChanged = 2,
        // The region no longer exists on its device.
        kRemoved = 1000,
    };

    struct Param
    {
        std::int32_t kind = kOnline;
        // Only kStateChanged fills it; its meaning is the plug-in's.
        std::int32_t value = -1;
    };

    virtual void UpdateAbstractRegionState(const Param& param) = 0;
};

}  // namespace corvane
