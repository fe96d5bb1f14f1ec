#pragma once

#include <cstdint>

#include "logical/Entity/ElementNodeParam.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about changes of one channel-controller node.
class IChannelControllerObserver : public IBaseObserver
{
public:
    using Param = ElementNodeParam;

    enum Kind : std::int32_t
    {
        kNameChanged = 1,
    };

    virtual void UpdateChannelControllerNodeState(const Param& param) = 0;
};

}  // namespace corvane
