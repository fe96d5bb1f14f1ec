#pragma once

#include <cstdint>

#include "logical/Entity/ElementNodeParam.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

// Told, on the notify loop, about changes of one alarm-output node.
class IAlarmOutputObserver : public IBaseObserver
{
public:
    using Param = ElementNodeParam;

    enum Kind : std::int32_t
    {
        kOnline = 0,
        kOffline = 1,
        kNameChanged = 3,
        // Passed on from the element as it reported them.
        kElementKind4 = 4,
        kElementKind5 = 5,
        // The element was removed from its device; the node shows offline.
        kRemoved = 1000,
    };

    virtual void UpdateAlarmOutputNodeState(const Param& param) = 0;
};

}  // namespace corvane
