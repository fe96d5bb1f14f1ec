#include "logical/Entity/AlarmInputGroup.h"

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

std::uint64_t AlarmInputCollectionTraits::MaxCountOfGroup()
{
    return Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxAlarmInputCountOfGroup();
}

bool AlarmInputCollectionTraits::TotalReached()
{
    return Foundry::CSingleton<CGroupManager>::Instance()->IsAlarmInputMaxCount();
}

Foundry::CScopedRefptr<CAlarmInputNode> AlarmInputCollectionTraits::FromRow(const AlarmInputNodeInfo& row,
                                                                            IHostGroup* group)
{
    return new CAlarmInputNode(row.ID, row.Name, group, static_cast<std::int32_t>(row.AbsAlarmInputID), row.PID,
                               static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)), row.AlarmInputGUID);
}

Foundry::CScopedRefptr<CAlarmInputNode> AlarmInputCollectionTraits::FromElement(
    std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractAlarmInput* element, std::uint64_t sequence)
{
    return new CAlarmInputNode(id, name, group, element, sequence);
}

std::string AlarmInputCollectionTraits::DefaultName(const IAbstractAlarmInput& element)
{
    return Foundry::StringUtil::StringEraseInvalidChar(element.GetAlarmInputName() + "_" + element.GetDeviceName());
}

AlarmInputNodeInfo AlarmInputCollectionTraits::MakeRow(const CAlarmInputNode& node, const IAbstractAlarmInput& element,
                                                       std::uint32_t groupID, const std::string& name)
{
    return AlarmInputNodeInfo(node.GetID(), groupID, name, static_cast<std::uint32_t>(element.GetAlarmInputID()),
                              element.GetPluginID(), element.GetAlarmInputGUID());
}

bool CAlarmInputGroup::GetAllAlarmInputs(AlarmInputList& nodes, bool all) const
{
    if (all)
        return GetAll(nodes);
    return GetAll(nodes, [](const CAlarmInputNode& node) { return node.GetAlarmInputType() != kHiddenType; });
}

bool CAlarmInputGroup::CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& matched,
                                               const std::vector<IAbstractAlarmInput*>& elements)
{
    matched.clear();
    CEntityTransaction transaction;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    auto nextID = static_cast<std::uint32_t>(AlarmInputNodeSession::QueryMaxID());
    std::list<AlarmInputPtr> ordered;
    for (IAbstractAlarmInput* element : elements) {
        if (!element)
            continue;
        auto it = std::find_if(m_lstNodes.begin(), m_lstNodes.end(), [element](const AlarmInputPtr& node) {
            return node->GetAbstractAlarmInputID() == element->GetAlarmInputID();
        });
        if (it != m_lstNodes.end()) {
            ordered.splice(ordered.end(), m_lstNodes, it);
            matched.push_back(element);
            continue;
        }
        // An ID in use already would mean the table changed under us: the
        // caller keeps the element rather than a node that cannot be entered.
        if (m_mapNodes.count(++nextID)) {
            FOUNDRY_LOG_ERROR("Entity", "Alarm-input ID %u is taken already; the remaining inputs get no node.",
                              nextID);
            matched.push_back(element);
            break;
        }
        const std::string name = AlarmInputCollectionTraits::DefaultName(*element);
        AlarmInputPtr node = AlarmInputCollectionTraits::FromElement(nextID, name, m_pGroup, element, kEnd);
        AddNTS(node);
        ordered.push_back(node);
        AlarmInputNodeSession::Insert(
            AlarmInputCollectionTraits::MakeRow(*node, *element, m_pGroup->GetHostGroupID(), name));
        Notify(IGroupObserver::kAlarmInputAdded, nextID, kEnd);
    }
    ordered.splice(ordered.end(), m_lstNodes);
    m_lstNodes.swap(ordered);
    RenumberNTS(0);
    return true;
}

}  // namespace corvane
