#include "logical/Entity/AlarmOutputGroup.h"

#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

std::uint64_t AlarmOutputCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmOutputCountOfGroup();
}

bool AlarmOutputCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsAlarmOutputMaxCount();
}

Foundry::CScopedRefptr<CAlarmOutputNode> AlarmOutputCollectionTraits::FromRow(const AlarmOutputNodeInfo& row,
                                                                              IHostGroup* group)
{
    return new CAlarmOutputNode(row.ID, row.Name, group, row.AbsAlarmOutputID, row.AlarmOutputGUID, row.PID,
                                static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)));
}

Foundry::CScopedRefptr<CAlarmOutputNode> AlarmOutputCollectionTraits::FromElement(
    std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractAlarmOutput* element, std::uint64_t sequence)
{
    return new CAlarmOutputNode(id, name, group, element, sequence);
}

std::string AlarmOutputCollectionTraits::DefaultName(const IAbstractAlarmOutput& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetAlarmOutputName() + "_" + element.GetDeviceName());
}

AlarmOutputNodeInfo AlarmOutputCollectionTraits::MakeRow(const CAlarmOutputNode& node,
                                                         const IAbstractAlarmOutput& element, std::uint32_t groupID,
                                                         const std::string& name)
{
    // The device-side ID is not stored for nodes made from an element.
    return AlarmOutputNodeInfo(node.GetID(), groupID, name, 0xFFFFFFFFu, element.GetAlarmOutputGUID(),
                               element.GetPluginID());
}

}  // namespace corvane
