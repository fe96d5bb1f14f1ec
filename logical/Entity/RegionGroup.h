#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/DatabaseSession/RegionNodeInfo.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"
#include "logical/Entity/NodeCollection.h"
#include "logical/Entity/RegionNode.h"
#include "logical/PublicInterface/IAbstractRegion.h"

namespace corvane {

// What makes a node collection the region collection.
struct RegionCollectionTraits
{
    using Node = CRegionNode;
    using Element = IAbstractRegion;
    using Row = RegionNodeInfo;
    using Session = RegionNodeSession;

    static constexpr EntityError kTotalFull = EntityError::kRegionLimitReached;
    static constexpr EntityError kGroupFull = EntityError::kGroupRegionLimitReached;
    static constexpr EntityError kPresent = EntityError::kRegionAlreadyInGroup;
    static constexpr EntityError kNotFound = EntityError::kRegionNotFound;
    static constexpr std::int32_t kAdded = IGroupObserver::kRegionAdded;
    static constexpr std::int32_t kRemoved = IGroupObserver::kRegionRemoved;
    static constexpr std::int32_t kMoved = IGroupObserver::kRegionMoved;
    static constexpr auto kParamID = &IGroupObserver::Param::nodeID;
    static constexpr bool kNullElementIsInvalid = false;
    static constexpr bool kAnnounceEndAsEnd = false;

    static std::uint64_t MaxCountOfGroup();
    static bool TotalReached();
    static Foundry::CScopedRefptr<CRegionNode> FromRow(const RegionNodeInfo& row, IHostGroup* group);
    static Foundry::CScopedRefptr<CRegionNode> FromElement(std::uint32_t id, const std::string& name, IHostGroup* group,
                                                           IAbstractRegion* element, std::uint64_t sequence);
    static std::string DefaultName(const IAbstractRegion& element);
    static RegionNodeInfo MakeRow(const CRegionNode& node, const IAbstractRegion& element, std::uint32_t groupID,
                                  const std::string& name);
    static bool Matches(const CRegionNode& node, const IAbstractRegion& element)
    {
        return node.MatchAbstractRegion(&element);
    }
    static std::string StoredGUID(const CRegionNode& node) { return node.GetAbsRegionGUID(); }
    static void AfterDelete(std::uint32_t /*id*/) {}
    static void Entered(const INodeCollectionHost& /*group*/, const CRegionNode& /*node*/) {}
    static void Left(const INodeCollectionHost& /*group*/, const CRegionNode& /*node*/) {}
};

// The arming regions (zones) of one group.
class CRegionGroup : public CNodeCollection<RegionCollectionTraits>
{
public:
    using RegionPtr = Foundry::CScopedRefptr<CRegionNode>;
    using RegionList = std::vector<RegionPtr>;

    explicit CRegionGroup(INodeCollectionHost* group) : CNodeCollection(group) {}

    // Null without code for a null element; 217 or 216 at a limit, 218 when
    // the group holds a node of that element already.
    RegionPtr CreateRegion(IAbstractRegion* element, std::uint64_t position) { return Create(element, position); }
    bool CreateRegions(std::vector<std::uint32_t>& ids, const std::vector<IAbstractRegion*>& elements)
    {
        return CreateMany(ids, elements);
    }
    bool DeleteRegion(std::uint32_t id) { return Delete(id); }
    void DeleteRegionNTS(const RegionPtr& node) { DeleteNTS(node); }
    bool DeleteAllRegions() { return DeleteAll(); }

    RegionPtr FindRegionByRegionID(std::uint32_t id) const { return FindByID(id); }
    RegionPtr FindRegionByAbstractRegionGUID(const std::string& guid, const std::string& pluginID) const
    {
        return FindByGUID(guid, &pluginID);
    }
    RegionPtr FindRegionByAbstractRegionGUID(const std::string& guid) const { return FindByGUID(guid, nullptr); }
    RegionPtr FindRegionByAbstractRegionNTS(const IAbstractRegion* element) const { return FindByElementNTS(element); }
    // Whether a node with that node's ID is here.
    bool FindRegionByAbastractRegionId(const RegionPtr& node) const { return Contains(node); }

    bool GetAllRegions(RegionList& nodes) const { return GetAll(nodes); }
    std::uint64_t GetCurrentRegionCount() const { return Count(); }
    RegionPtr DetachRegionNode(std::uint32_t id) { return Detach(id); }
    bool AttachRegionNode(const RegionPtr& node, std::uint64_t position) { return Attach(node, position); }
    bool ChangeRegionNodeOrder(std::uint32_t id, std::uint64_t position) { return ChangeOrder(id, position); }
    void DetachAllAbstractRegions() { DetachAll(); }
};

}  // namespace corvane
