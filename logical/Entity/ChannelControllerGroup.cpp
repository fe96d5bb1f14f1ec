#include "logical/Entity/ChannelControllerGroup.h"

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

std::uint64_t ChannelControllerCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxChannelControllerOfGroup();
}

bool ChannelControllerCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsChannelControllerMaxCount();
}

Foundry::CScopedRefptr<CChannelControllerNode> ChannelControllerCollectionTraits::FromRow(
    const ChannelControllerNodeInfo& row, IHostGroup* group)
{
    return new CChannelControllerNode(row.ID, row.Name, group, row.AbsControllerID, row.ControllerGUID, row.PID,
                                      static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)));
}

Foundry::CScopedRefptr<CChannelControllerNode> ChannelControllerCollectionTraits::FromElement(
    std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractController* element, std::uint64_t sequence)
{
    return new CChannelControllerNode(id, name, group, element, sequence);
}

std::string ChannelControllerCollectionTraits::DefaultName(const IAbstractController& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetControllerName() + "_" + element.GetDeviceName());
}

ChannelControllerNodeInfo ChannelControllerCollectionTraits::MakeRow(const CChannelControllerNode& node,
                                                                     const IAbstractController& element,
                                                                     std::uint32_t groupID, const std::string& name)
{
    // The device-side ID is not stored for nodes made from an element.
    return ChannelControllerNodeInfo(node.GetID(), groupID, name, 0xFFFFFFFFu, element.GetControllerGUID(),
                                     element.GetPluginID());
}

}  // namespace corvane
