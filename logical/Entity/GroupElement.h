#pragma once

#include <cstdint>
#include <string>

#include "KPX/Mutex.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/IHostGroup.h"
#include "logical/PublicInterface/IGroupElement.h"

namespace corvane {

// A node's link back to its group. The group owns the node, so the link holds
// no reference; it is cut when the node is invalidated and may be read from
// any thread while another moves or deletes the node.
class CGroupElement : public IGroupElement
{
public:
    static constexpr std::uint32_t kNoGroupID = 0xFFFFFFFFu;

    explicit CGroupElement(IHostGroup* hostGroup);
    ~CGroupElement() override;

    std::uint32_t GetGroupID() const override;
    std::string GetGroupName() const override;

    // The node forgets its group (first step of a node's Invalid()).
    void InvalidHostGroup();
    // The node moves to another group.
    void SetHostGroup(IHostGroup* hostGroup);
    // The node moves to group and its row in Session's table is told so;
    // code 3, and false, for a null group.
    template <class Session>
    bool MoveToGroup(IHostGroup* group, std::uint32_t nodeID)
    {
        if (!group) {
            SetEntityError(EntityError::kInvalidParameter);
            return false;
        }
        SetHostGroup(group);
        Session::UpdateGroupID(group->GetHostGroupID(), nodeID);
        return true;
    }

private:
    IHostGroup* m_pHostGroup;
    mutable KPX_Mutex m_mutex;
};

}  // namespace corvane
