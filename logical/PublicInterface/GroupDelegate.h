#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/Group.h"
#include "logical/PublicInterface/IGroup.h"

namespace corvane {

// The copy of a group. It holds one reference to the group, which stays
// alive, deleted or not, until the copy is destroyed; a deleted group still
// answers with its last values.
class CGroupDelegate final : public IGroup
{
public:
    explicit CGroupDelegate(const Foundry::CScopedRefptr<CGroup>& group);
    ~CGroupDelegate() override;
    CGroupDelegate(const CGroupDelegate&) = delete;
    CGroupDelegate& operator=(const CGroupDelegate&) = delete;

    std::uint32_t GetID() const override;
    std::string GetName() const override;
    bool IsThirdParty() const override;
    GroupStruct ToStruct() const override;
    bool RegisterObserver(IGroupObserver* observer) override;
    bool AsyncUnregisterObserver(IGroupObserver* observer) override;
    bool SyncUnregisterObserver(IGroupObserver* observer) override;

private:
    // Never null: copies are made only over a group that was found.
    const Foundry::CScopedRefptr<CGroup> m_pGroup;
};

}  // namespace corvane
