#pragma once

#include <cstdint>

#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, that the saved tool-bar layout changed.
class IToolbarConfigObserver : public IBaseObserver
{
public:
    enum Change : std::int32_t
    {
        kLayoutChanged = 0,
    };

    struct Param
    {
        std::int32_t change = kLayoutChanged;  // always kLayoutChanged
    };

    virtual void UpdateToolbarConfigState(const Param& param) = 0;
};

}  // namespace corvane
