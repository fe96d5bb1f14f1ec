#include "logical/Entity/RegionGroup.h"

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

std::uint64_t RegionCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxRegionCountOfGroup();
}

bool RegionCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsRegionInputMaxCount();
}

Foundry::CScopedRefptr<CRegionNode> RegionCollectionTraits::FromRow(const RegionNodeInfo& row, IHostGroup* group)
{
    return new CRegionNode(row.ID, row.Name, group, static_cast<std::int32_t>(row.AbsRegionID), row.PID,
                           static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)), row.RegionGUID);
}

Foundry::CScopedRefptr<CRegionNode> RegionCollectionTraits::FromElement(std::uint32_t id, const std::string& name,
                                                                        IHostGroup* group, IAbstractRegion* element,
                                                                        std::uint64_t sequence)
{
    return new CRegionNode(id, name, group, element, sequence);
}

std::string RegionCollectionTraits::DefaultName(const IAbstractRegion& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetRegionName() + "_" + element.GetDeviceName());
}

RegionNodeInfo RegionCollectionTraits::MakeRow(const CRegionNode& node, const IAbstractRegion& element,
                                               std::uint32_t groupID, const std::string& name)
{
    // A region's device-side ID is not stored.
    return RegionNodeInfo(node.GetID(), groupID, name, 0xFFFFFFFFu, element.GetPluginID(), element.GetRegionGUID());
}

}  // namespace corvane
