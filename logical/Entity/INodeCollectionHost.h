#pragma once

#include "logical/Entity/IHostGroup.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {

// What a node collection needs of the group that owns it: the group's ID for
// its rows, the host its nodes point back to, and the group's observers.
class INodeCollectionHost : public IHostGroup
{
public:
    virtual void PostGroupChange(const IGroupObserver::Param& param) = 0;

protected:
    ~INodeCollectionHost() = default;
};

}  // namespace corvane
