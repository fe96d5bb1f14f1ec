#include "logical/Entity/DoorGroup.h"

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

std::uint64_t DoorCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxDoorCountOfGroup();
}

bool DoorCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsDoorMaxCount();
}

Foundry::CScopedRefptr<CDoorNode> DoorCollectionTraits::FromRow(const ACSDoorNodeInfo& row, IHostGroup* group)
{
    return new CDoorNode(row.ID, row.Name, group, row.AbsDoorID, row.DoorGUID, row.PID,
                         static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)));
}

Foundry::CScopedRefptr<CDoorNode> DoorCollectionTraits::FromElement(std::uint32_t id, const std::string& name,
                                                                    IHostGroup* group, IAbstractACSDoor* element,
                                                                    std::uint64_t sequence)
{
    return new CDoorNode(id, name, group, element, sequence);
}

std::string DoorCollectionTraits::DefaultName(const IAbstractACSDoor& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetDoorName() + "_" + element.GetDeviceName());
}

ACSDoorNodeInfo DoorCollectionTraits::MakeRow(const CDoorNode& node, const IAbstractACSDoor& element,
                                              std::uint32_t groupID, const std::string& name)
{
    // The device-side ID is not stored for nodes made from an element.
    return ACSDoorNodeInfo(node.GetID(), groupID, name, 0xFFFFFFFFu, element.GetDoorGUID(), element.GetPluginID());
}

}  // namespace corvane
