#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeInfo.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/PublicInterface/IAbstractAlarmOutput.h"

namespace corvane {

// What makes a node collection the collection of alarm outputs.
struct AlarmOutputCollectionTraits
{
    using Node = CAlarmOutputNode;
    using Element = IAbstractAlarmOutput;
    using Row = AlarmOutputNodeInfo;
    using Session = AlarmOutputNodeSession;

    static constexpr EntityError kTotalFull = EntityError::kAlarmOutputLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupAlarmOutputLimitReached;
    static constexpr EntityError kPresent = EntityError::kAlarmOutputAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kAlarmOutputNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kAlarmOutputAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kAlarmOutputRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kAlarmOutputMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::nodeID;
    static constexpr bool kNullElementIsInvalid = false;
    static constexpr bool kAnnounceEndAsEnd = false;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CAlarmOutputNode> FromRow(const AlarmOutputNodeInfo& row, IHostGroup* group);
    static Foundry::CScopedRefptr<CAlarmOutputNode> FromElement(std::uint32_t id, const std::string& name,
                                                                IHostGroup* group, IAbstractAlarmOutput* element,
                                                                std::uint64_t sequence);
    static std::string DefaultName(const IAbstractAlarmOutput& element);
    static AlarmOutputNodeInfo MakeRow(const CAlarmOutputNode& node, const IAbstractAlarmOutput& element,
                                       std::uint32_t groupID, const std::string& name);
    static bool Matches(const CAlarmOutputNode& node, const IAbstractAlarmOutput& element)
    {
        return node.MatchAbstractAlarmOutput(&element);
    }
    static std::string StoredGUID(const CAlarmOutputNode& node) { return node.GetAbsAlarmOutputGUID(); }
    static void AfterDelete(std::uint32_t /*id*/) {}
    static void Entered(const INodeCollectionHost& /*group*/, const CAlarmOutputNode& /*node*/) {}
    static void Left(const INodeCollectionHost& /*group*/, const CAlarmOutputNode& /*node*/) {}
};

// The alarm outputs of one group.
class CAlarmOutputGroup : public CNodeCollection<AlarmOutputCollectionTraits>
{
public:
    using NodePtr = Foundry::CScopedRefptr<CAlarmOutputNode>;

    explicit CAlarmOutputGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null without code for a null element; 226 when the group holds a node of that element already, 225 or 224 at a
    // limit.
    NodePtr CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position)
    {
        return Create(element, position);
    }
    bool CreateAlarmOutputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmOutput*>& elements)
    {
        return CreateMany(ids, elements);
    }
    bool DeleteAlarmOutput(std::uint32_t id) { return Delete(id); }
    void DeleteAlarmOutputNTS(const NodePtr& node) { DeleteNTS(node); }
    bool DeleteAllAlarmOutputs() { return DeleteAll(); }

    bool GetAllAlarmOutputs(NodeList& nodes) const { return GetAll(nodes); }
    NodePtr FindAlarmOutputByAlarmOutputID(std::uint32_t id) const { return FindByID(id); }
    std::uint64_t GetCurrentAlarmOutputCount() const { return Count(); }
    NodePtr DetachAlarmOutputNode(std::uint32_t id) { return Detach(id); }
    bool AttachAlarmOutputNode(const NodePtr& node, std::uint64_t position) { return Attach(node, position); }
    bool ChangeAlarmOutputNodeOrder(std::uint32_t id, std::uint64_t position) { return ChangeOrder(id, position); }
    void DetachAllAbstractAlarmOutputs() { DetachAll(); }

    NodePtr FindAlarmOutputByAbstractAlarmOutputNTS(const IAbstractAlarmOutput* element) const
    {
        return FindByElementNTS(element);
    }
    // Whether a node with that node's ID is here.
    bool FindAlarmOutputByAbastractAlarmOutputId(const NodePtr& node) const { return Contains(node); }
    NodePtr FindAlarmOutputByAbstractAlarmOutputGUID(const std::string& guid) const
    {
        return FindByGUID(guid, nullptr);
    }
    NodePtr FindAlarmOutputByAbstractAlarmOutputGUID(const std::string& guid, const std::string& pluginID) const
    {
        return FindByGUID(guid, &pluginID);
    }
};

}  // namespace corvane
