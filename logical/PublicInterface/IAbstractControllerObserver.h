#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told by a channel-controller element, on the plug-in's own thread, of each
// change.
class IAbstractControllerObserver : public IBaseObserver
{
public:
    struct Param
    {
        // 3 name changed; other values are the plug-in's own.
        std::int32_t kind = 0;
    };

    virtual void UpdateControllerState(const Param& param) = 0;
};

}  // namespace corvane
