#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/GroupStruct.h"

namespace corvane {

class IGroupObserver;

// A group as the plug-ins and the maker's libraries see it: a copy that the
// caller owns and gives back through IGroupManager::DestroyGroupCopy. The
// order of the operations is fixed.
class IGroup
{
public:
    virtual ~IGroup() = default;

    virtual std::uint32_t GetID() const = 0;
    virtual std::string GetName() const = 0;
    virtual bool IsThirdParty() const = 0;
    virtual GroupStruct ToStruct() const = 0;
    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IGroupObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IGroupObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IGroupObserver* observer) = 0;
};

}  // namespace corvane
