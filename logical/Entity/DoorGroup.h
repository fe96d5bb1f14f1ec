#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeInfo.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"

namespace corvane {

// What makes a node collection the collection of doors.
struct DoorCollectionTraits
{
    using Node = CDoorNode;
    using Element = IAbstractACSDoor;
    using Row = ACSDoorNodeInfo;
    using Session = ACSDoorNodeSession;

    static constexpr EntityError kTotalFull = EntityError::kDoorLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupDoorLimitReached;
    static constexpr EntityError kPresent = EntityError::kDoorAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kDoorNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kDoorAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kDoorRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kDoorMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::nodeID;
    static constexpr bool kNullElementIsInvalid = false;
    static constexpr bool kAnnounceEndAsEnd = false;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CDoorNode> FromRow(const ACSDoorNodeInfo& row, IHostGroup* group);
    static Foundry::CScopedRefptr<CDoorNode> FromElement(std::uint32_t id, const std::string& name, IHostGroup* group,
                                                         IAbstractACSDoor* element, std::uint64_t sequence);
    static std::string DefaultName(const IAbstractACSDoor& element);
    static ACSDoorNodeInfo MakeRow(const CDoorNode& node, const IAbstractACSDoor& element, std::uint32_t groupID,
                                   const std::string& name);
    static bool Matches(const CDoorNode& node, const IAbstractACSDoor& element)
    {
        return node.MatchAbstractDoor(&element);
    }
    static std::string StoredGUID(const CDoorNode& node) { return node.GetAbsDoorGUID(); }
    static void AfterDelete(std::uint32_t /*id*/) {}
    static void Entered(const INodeCollectionHost& /*group*/, const CDoorNode& /*node*/) {}
    static void Left(const INodeCollectionHost& /*group*/, const CDoorNode& /*node*/) {}
};

// The doors of one group.
class CDoorGroup : public CNodeCollection<DoorCollectionTraits>
{
public:
    using NodePtr = Foundry::CScopedRefptr<CDoorNode>;

    explicit CDoorGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null without code for a null element; 222 when the group holds a node of that element already, 221 or 220 at a
    // limit.
    NodePtr CreateDoor(IAbstractACSDoor* element, std::uint64_t position) { return Create(element, position); }
    bool CreateDoors(std::vector<std::uint32_t>& ids, const std::vector<IAbstractACSDoor*>& elements)
    {
        return CreateMany(ids, elements);
    }
    bool DeleteDoor(std::uint32_t id) { return Delete(id); }
    void DeleteDoorNTS(const NodePtr& node) { DeleteNTS(node); }
    bool DeleteAllDoors() { return DeleteAll(); }

    bool GetAllDoors(NodeList& nodes) const { return GetAll(nodes); }
    NodePtr FindDoorByDoorID(std::uint32_t id) const { return FindByID(id); }
    std::uint64_t GetCurrentDoorCount() const { return Count(); }
    NodePtr DetachDoorNode(std::uint32_t id) { return Detach(id); }
    bool AttachDoorNode(const NodePtr& node, std::uint64_t position) { return Attach(node, position); }
    bool ChangeDoorNodeOrder(std::uint32_t id, std::uint64_t position) { return ChangeOrder(id, position); }
    void DetachAllAbstractDoors() { DetachAll(); }

    NodePtr FindDoorByAbstractDoorNTS(const IAbstractACSDoor* element) const { return FindByElementNTS(element); }
    // Whether a node with that node's ID is here.
    bool FindDoorByAbastractDoorId(const NodePtr& node) const { return Contains(node); }
    NodePtr FindDoorByAbstractDoorGUID(const std::string& guid) const { return FindByGUID(guid, nullptr); }
    NodePtr FindDoorByAbstractDoorGUID(const std::string& guid, const std::string& pluginID) const
    {
        return FindByGUID(guid, &pluginID);
    }
};

}  // namespace corvane
