#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeInfo.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/PublicInterface/IAbstractController.h"

namespace corvane {

// What makes a node collection the collection of channel controllers.
struct ChannelControllerCollectionTraits
{
    using Node = CChannelControllerNode;
    using Element = IAbstractController;
    using Row = ChannelControllerNodeInfo;
    using Session = ChannelControllerNodeSession;

    static constexpr EntityError kTotalFull = EntityError::kControllerLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupControllerLimitReached;
    static constexpr EntityError kPresent = EntityError::kControllerAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kControllerNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kChannelControllerAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kChannelControllerRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kChannelControllerMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::nodeID;
    static constexpr bool kNullElementIsInvalid = false;
    static constexpr bool kAnnounceEndAsEnd = false;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CChannelControllerNode> FromRow(const ChannelControllerNodeInfo& row,
                                                                  IHostGroup* group);
    static Foundry::CScopedRefptr<CChannelControllerNode> FromElement(std::uint32_t id, const std::string& name,
                                                                      IHostGroup* group, IAbstractController* element,
                                                                      std::uint64_t sequence);
    static std::string DefaultName(const IAbstractController& element);
    static ChannelControllerNodeInfo MakeRow(const CChannelControllerNode& node, const IAbstractController& element,
                                             std::uint32_t groupID, const std::string& name);
    static bool Matches(const CChannelControllerNode& node, const IAbstractController& element)
    {
        return node.MatchAbstractController(&element);
    }
    static std::string StoredGUID(const CChannelControllerNode& node) { return node.GetAbsControllerGUID(); }
    static void AfterDelete(std::uint32_t /*id*/) {}
    static void Entered(const INodeCollectionHost& /*group*/, const CChannelControllerNode& /*node*/) {}
    static void Left(const INodeCollectionHost& /*group*/, const CChannelControllerNode& /*node*/) {}
};

// The channel controllers of one group.
class CChannelControllerGroup : public CNodeCollection<ChannelControllerCollectionTraits>
{
public:
    using NodePtr = Foundry::CScopedRefptr<CChannelControllerNode>;

    explicit CChannelControllerGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null without code for a null element; 226 when the group holds a node of that element already, 225 or 224 at a
    // limit.
    NodePtr CreateChannelController(IAbstractController* element, std::uint64_t position)
    {
        return Create(element, position);
    }
    bool CreateChannelControllers(std::vector<std::uint32_t>& ids, const std::vector<IAbstractController*>& elements)
    {
        return CreateMany(ids, elements);
    }
    bool DeleteChannelController(std::uint32_t id) { return Delete(id); }
    void DeleteChannelControllerNTS(const NodePtr& node) { DeleteNTS(node); }
    bool DeleteAllChannelControllers() { return DeleteAll(); }

    bool GetAllChannelControllers(NodeList& nodes) const { return GetAll(nodes); }
    NodePtr FindChannelControllerByChannelControllerID(std::uint32_t id) const { return FindByID(id); }
    std::uint64_t GetCurrentChannelControllerCount() const { return Count(); }
    NodePtr DetachChannelControllerNode(std::uint32_t id) { return Detach(id); }
    bool AttachChannelControllerNode(const NodePtr& node, std::uint64_t position) { return Attach(node, position); }
    bool ChangeChannelControllerNodeOrder(std::uint32_t id, std::uint64_t position)
    {
        return ChangeOrder(id, position);
    }
    void DetachAllAbstractControllers() { DetachAll(); }

    NodePtr FindChannelControllerByAbstractControllerNTS(const IAbstractController* element) const
    {
        return FindByElementNTS(element);
    }
    // Whether a node with that node's ID is here.
    bool FindChannelControllerByAbastractControllerId(const NodePtr& node) const { return Contains(node); }
    NodePtr FindChannelControllerByAbstractControllerGUID(const std::string& guid) const
    {
        return FindByGUID(guid, nullptr);
    }
    NodePtr FindChannelControllerByAbstractControllerGUID(const std::string& guid, const std::string& pluginID) const
    {
        return FindByGUID(guid, &pluginID);
    }
};

}  // namespace corvane
