#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeInfo.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"

namespace corvane {

// What makes a node collection the alarm-input collection.
struct AlarmInputCollectionTraits
{
    using Node = CAlarmInputNode;
    using Element = IAbstractAlarmInput;
    using Row = AlarmInputNodeInfo;
    using Session = AlarmInputNodeSession;

    static constexpr EntityError kTotalFull = EntityError::kAlarmInputLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupAlarmInputLimitReached;
    static constexpr EntityError kPresent = EntityError::kAlarmInputAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kAlarmInputNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kAlarmInputAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kAlarmInputRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kAlarmInputMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::alarmInputID;
    static constexpr bool kNullElementIsInvalid = false;
    static constexpr bool kAnnounceEndAsEnd = false;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CAlarmInputNode> FromRow(const AlarmInputNodeInfo& row, IHostGroup* group);
    static Foundry::CScopedRefptr<CAlarmInputNode> FromElement(std::uint32_t id, const std::string& name,
                                                               IHostGroup* group, IAbstractAlarmInput* element,
                                                               std::uint64_t sequence);
    static std::string DefaultName(const IAbstractAlarmInput& element);
    static AlarmInputNodeInfo MakeRow(const CAlarmInputNode& node, const IAbstractAlarmInput& element,
                                      std::uint32_t groupID, const std::string& name);
    static bool Matches(const CAlarmInputNode& node, const IAbstractAlarmInput& element)
    {
        return node.MatchAbstractAlarmInput(&element);
    }
    static std::string StoredGUID(const CAlarmInputNode& node) { return node.GetAbsAlarmInputGUID(); }
    static void AfterDelete(std::uint32_t /*id*/) {}
    static void Entered(const INodeCollectionHost& /*group*/, const CAlarmInputNode& /*node*/) {}
    static void Left(const INodeCollectionHost& /*group*/, const CAlarmInputNode& /*node*/) {}
};

// The alarm inputs of one group.
class CAlarmInputGroup : public CNodeCollection<AlarmInputCollectionTraits>
{
public:
    using AlarmInputPtr = Foundry::CScopedRefptr<CAlarmInputNode>;
    using AlarmInputList = std::vector<AlarmInputPtr>;
    // Inputs of this type are left out of listings that ask so.
    static constexpr std::int32_t kHiddenType = 4;

    explicit CAlarmInputGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null without code for a null element; 213 or 202 at a limit, 205 when
    // the group holds a node of that element already.
    AlarmInputPtr CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position)
    {
        return Create(element, position);
    }
    bool CreateAlarmInputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmInput*>& elements)
    {
        return CreateMany(ids, elements);
    }
    // Orders the inputs as the elements (matched by the device-side input
    // ID), creating a node for each element that has none; matched receives
    // the elements that had one, which the caller keeps. Inputs no element
    // names stay, behind the ordered ones.
    bool CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& matched,
                                 const std::vector<IAbstractAlarmInput*>& elements);

    bool DeleteAlarmInput(std::uint32_t id) { return Delete(id); }
    void DeleteAlarmInputNTS(const AlarmInputPtr& node) { DeleteNTS(node); }
    bool DeleteAllAlarmInputs() { return DeleteAll(); }

    AlarmInputPtr FindAlarmInputByID(std::uint32_t id) const { return FindByID(id); }
    AlarmInputPtr FindAlarmInputByAbsIAlarmInputGUID(const std::string& guid, const std::string& pluginID) const
    {
        return FindByGUID(guid, &pluginID);
    }
    // The first in ascending ID.
    AlarmInputPtr FindAlarmInputNodeByAbsAlarmInputGUID(const std::string& guid) const
    {
        return FindByGUID(guid, nullptr, true);
    }
    AlarmInputPtr FindAlarmInputByAbstractAlarmInputNTS(const IAbstractAlarmInput* element) const
    {
        return FindByElementNTS(element);
    }

    // With all false, inputs of kHiddenType are left out.
    bool GetAllAlarmInputs(AlarmInputList& nodes, bool all) const;
    std::uint64_t GetCurrentAlarmInputCount() const { return Count(); }
    AlarmInputPtr DetachAlarmInputNode(std::uint32_t id) { return Detach(id); }
    bool AttachAlarmInputNode(const AlarmInputPtr& node, std::uint64_t position) { return Attach(node, position); }
    bool ChangeAlarmInputNodeOrder(std::uint32_t id, std::uint64_t position) { return ChangeOrder(id, position); }
    void DetachAllAbstractAlarmInputs() { DetachAll(); }
};

}  // namespace corvane
