// The node operations of the group manager: one family of operations, written
// once, for each of the six node kinds.
#include <mutex>

#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

namespace {

// What every kind takes from its collection: the node and element types, the
// codes and the group limit.
template <class CollectionTraits>
struct NodeKindOf
{
    using Node = typename CollectionTraits::Node;
    using Element = typename CollectionTraits::Element;
    using NodePtr = typename CNodeCollection<CollectionTraits>::NodePtr;
    using NodeList = typename CNodeCollection<CollectionTraits>::NodeList;
    static constexpr EntityError kNotFound = CollectionTraits::kNotFound;
    static constexpr EntityError kGroupFull = CollectionTraits::kGroupFull;
    static constexpr EntityError kPresent = CollectionTraits::kPresent;

    static std::uint64_t MaxCountOfGroup() { return CollectionTraits::MaxCountOfGroup(); }
};

// What the family needs of each kind besides: its group operations and how a
// move tells that the target holds the node's element already.
struct CameraKind : NodeKindOf<CameraCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentCameraCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id) { return group.FindCameraByID(id); }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindCameraByIChannelGUID(node.GetChannelGUID(), node.GetPluginID()));
    }
    static bool GetAll(const CGroup& group, NodeList& nodes) { return group.GetAllCameras(nodes); }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateCamera(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteCamera(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachChannel(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachCamera(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachCamera(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeCameraOrder(id, position);
    }
};

struct AlarmInputKind : NodeKindOf<AlarmInputCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentAlarmInputCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id) { return group.FindAlarmInputByID(id); }
    static NodePtr FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindAlarmInputByAbsIAlarmInputGUID(guid, pluginID);
    }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindAlarmInputNodeByAbsAlarmInputGUID(node.GetAbsAlarmInputGUID()));
    }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateAlarmInput(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteAlarmInput(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachAbsAlarmInput(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachAlarmInputNode(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachAlarmInputNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeAlarmInputNodeOrder(id, position);
    }
};

struct RegionKind : NodeKindOf<RegionCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentRegionCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id) { return group.FindRegionByRegionID(id); }
    static NodePtr FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindRegionByAbsRegionGUID(guid, pluginID);
    }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindRegionByAbsRegionGUID(node.GetAbsRegionGUID()));
    }
    static bool GetAll(const CGroup& group, NodeList& nodes) { return group.GetAllRegions(nodes); }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateRegion(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteRegion(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachAbsRegion(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachRegionNode(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachRegionNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeRegionNodeOrder(id, position);
    }
};

struct DoorKind : NodeKindOf<DoorCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentDoorCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id) { return group.FindDoorByDoorID(id); }
    static NodePtr FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindDoorByAbsDoorGUID(guid, pluginID);
    }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindDoorByAbsDoorGUID(node.GetAbsDoorGUID()));
    }
    static bool GetAll(const CGroup& group, NodeList& nodes) { return group.GetAllDoors(nodes); }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateDoor(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteDoor(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachAbsDoor(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachDoorNode(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachDoorNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeDoorNodeOrder(id, position);
    }
};

struct ChannelControllerKind : NodeKindOf<ChannelControllerCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentChannelControllerCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id)
    {
        return group.FindChannelControllerByChannelControllerID(id);
    }
    static NodePtr FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindChannelControllerByAbsControllerGUID(guid, pluginID);
    }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindChannelControllerByAbsControllerGUID(node.GetAbsControllerGUID()));
    }
    static bool GetAll(const CGroup& group, NodeList& nodes) { return group.GetAllChannelControllers(nodes); }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateChannelController(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteChannelController(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachAbsController(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachChannelControllerNode(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachChannelControllerNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeChannelControllerNodeOrder(id, position);
    }
};

struct AlarmOutputKind : NodeKindOf<AlarmOutputCollectionTraits>
{
    static std::uint64_t Count(const CGroup& group) { return group.GetCurrentAlarmOutputCount(); }
    static NodePtr Find(const CGroup& group, std::uint32_t id) { return group.FindAlarmOutputByAlarmOutputID(id); }
    static NodePtr FindByGUID(const CGroup& group, const std::string& guid, const std::string& pluginID)
    {
        return group.FindAlarmOutputByAbsAlarmOutputGUID(guid, pluginID);
    }
    static bool InTarget(const CGroup& target, const Node& node)
    {
        return static_cast<bool>(target.FindAlarmOutputByAbsAlarmOutputGUID(node.GetAbsAlarmOutputGUID()));
    }
    static bool GetAll(const CGroup& group, NodeList& nodes) { return group.GetAllAlarmOutputs(nodes); }
    static NodePtr Create(CGroup& group, Element* element, std::uint64_t position)
    {
        return group.CreateAlarmOutput(element, position);
    }
    static bool Delete(CGroup& group, std::uint32_t id) { return group.DeleteAlarmOutput(id); }
    static bool AttachElement(Node& node, Element* element) { return node.AttachAbsAlarmOutput(element); }
    static NodePtr Detach(CGroup& group, std::uint32_t id) { return group.DetachAlarmOutputNode(id); }
    static bool Attach(CGroup& group, const NodePtr& node, std::uint64_t position)
    {
        return group.AttachAlarmOutputNode(node, position);
    }
    static bool ChangeOrder(CGroup& group, std::uint32_t id, std::uint64_t position)
    {
        return group.ChangeAlarmOutputNodeOrder(id, position);
    }
};

}  // namespace

// The family of node operations, for one kind.
template <class Kind>
class CNodeKindOperations
{
public:
    using GroupPtr = CGroupManager::GroupPtr;
    using NodePtr = typename Kind::NodePtr;
    using Element = typename Kind::Element;

    explicit CNodeKindOperations(const CGroupManager& manager) : m_manager(manager) {}

    // The first group, in ascending ID, whose search(group) finds a node;
    // false, and both references emptied, when none does.
    template <class Search>
    bool FindGroupAnd(GroupPtr& group, NodePtr& node, Search&& search) const
    {
        group.reset();
        node.reset();
        std::shared_lock<std::shared_mutex> lock(m_manager.m_lock);
        for (const auto& entry : m_manager.m_mapGroups) {
            if (NodePtr found = search(*entry.second)) {
                group = entry.second;
                node = std::move(found);
                return true;
            }
        }
        return false;
    }

    bool FindGroupAndNodeByID(GroupPtr& group, NodePtr& node, std::uint32_t id) const
    {
        return FindGroupAnd(group, node, [id](const CGroup& candidate) { return Kind::Find(candidate, id); });
    }

    bool FindGroupAndNodeByGUID(GroupPtr& group, NodePtr& node, const std::string& guid,
                                const std::string& pluginID) const
    {
        return FindGroupAnd(group, node,
                            [&](const CGroup& candidate) { return Kind::FindByGUID(candidate, guid, pluginID); });
    }

    NodePtr Find(std::uint32_t id) const
    {
        GroupPtr group;
        NodePtr node;
        FindGroupAndNodeByID(group, node, id);
        return node;
    }

    bool FindGroupAndNode(GroupPtr& group, NodePtr& node, std::uint32_t groupID, std::uint32_t id) const
    {
        std::shared_lock<std::shared_mutex> lock(m_manager.m_lock);
        auto it = m_manager.m_mapGroups.find(groupID);
        if (it == m_manager.m_mapGroups.end())
            return false;
        group = it->second;
        node = Kind::Find(*group, id);
        return static_cast<bool>(node);
    }

    // list(group) lists the nodes once the group is found; the manager's
    // lock is not held by then.
    template <class List>
    bool FindNodesByGroupID(std::uint32_t groupID, List&& list) const
    {
        GroupPtr group = m_manager.FindGroupByID(groupID);
        return group && list(*group);
    }

    NodePtr Create(Element* element, std::uint32_t groupID, std::uint64_t position) const
    {
        GroupPtr group = m_manager.FindGroupByID(groupID);
        return group ? Kind::Create(*group, element, position) : NodePtr();
    }

    bool Delete(std::uint32_t id) const
    {
        GroupPtr group;
        NodePtr node;
        if (!FindGroupAndNodeByID(group, node, id)) {
            SetEntityError(Kind::kNotFound);
            return false;
        }
        return Kind::Delete(*group, id);
    }

    bool Delete(std::uint32_t groupID, std::uint32_t id) const
    {
        GroupPtr group = m_manager.FindGroupByID(groupID);
        if (!group) {
            SetEntityError(EntityError::kGroupNotFound);
            return false;
        }
        return Kind::Delete(*group, id);
    }

    bool AttachElement(std::uint32_t id, Element* element) const
    {
        NodePtr node = Find(id);
        if (!node) {
            SetEntityError(Kind::kNotFound);
            return false;
        }
        return Kind::AttachElement(*node, element);
    }

    // Every check is made before the node leaves its group; a node that the
    // target then refuses belongs nowhere and is retired (its row still names
    // the source group, where the next start finds it).
    bool MoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                std::uint64_t position) const
    {
        GroupPtr source;
        NodePtr node;
        if (!FindGroupAndNode(source, node, sourceGroupID, id)) {
            SetEntityError(Kind::kNotFound);
            return false;
        }
        if (sourceGroupID == targetGroupID)
            return Kind::ChangeOrder(*source, id, position);
        GroupPtr target = m_manager.FindGroupByID(targetGroupID);
        if (!target) {
            SetEntityError(EntityError::kGroupNotFound);
            return false;
        }
        if (Kind::Count(*target) == Kind::MaxCountOfGroup()) {
            SetEntityError(Kind::kGroupFull);
            return false;
        }
        if (Kind::InTarget(*target, *node)) {
            SetEntityError(Kind::kPresent);
            return false;
        }
        NodePtr detached = Kind::Detach(*source, id);
        if (!detached)
            return false;
        if (Kind::Attach(*target, detached, position))
            return true;
        DestroyNodeLater(detached.get());
        return false;
    }

private:
    const CGroupManager& m_manager;
};

namespace {

template <class Kind>
CNodeKindOperations<Kind> Nodes(const CGroupManager& manager)
{
    return CNodeKindOperations<Kind>(manager);
}

}  // namespace

// Cameras.

CGroupManager::CameraPtr CGroupManager::CreateCamera(IAbstractChannel* element, std::uint32_t groupID,
                                                     std::uint64_t position)
{
    return Nodes<CameraKind>(*this).Create(element, groupID, position);
}

bool CGroupManager::DeleteCamera(std::uint32_t cameraID)
{
    return Nodes<CameraKind>(*this).Delete(cameraID);
}

bool CGroupManager::DeleteCamera(std::uint32_t groupID, std::uint32_t cameraID)
{
    return Nodes<CameraKind>(*this).Delete(groupID, cameraID);
}

bool CGroupManager::AttachChannel(std::uint32_t cameraID, IAbstractChannel* element)
{
    return Nodes<CameraKind>(*this).AttachElement(cameraID, element);
}

template <class NextGroup, class Search>
bool CGroupManager::FindIndexedCamera(GroupPtr& group, CameraPtr& camera, NextGroup&& nextGroup, Search&& search) const
{
    group.reset();
    camera.reset();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    // A named group may have let its camera go, or be on its way out, since
    // the index was asked: then the next one is asked. The camera the index
    // names is the group's answer when the group in the tree entered it; a
    // group of that ID built but not taken into the tree may have.
    for (auto held = nextGroup(0); held; held = nextGroup(std::uint64_t{held->groupID} + 1)) {
        auto holder = m_mapGroups.find(held->groupID);
        if (holder == m_mapGroups.end())
            continue;
        const bool answered = held->sole && held->host == static_cast<const INodeCollectionHost*>(holder->second.get());
        if (CameraPtr found = answered ? std::move(held->sole) : search(*holder->second)) {
            group = holder->second;
            camera = std::move(found);
            return true;
        }
    }
    return false;
}

CGroupManager::CameraPtr CGroupManager::FindCameraByID(std::uint32_t cameraID) const
{
    GroupPtr group;
    CameraPtr camera;
    FindGroupAndCameraByID(group, camera, cameraID);
    return camera;
}

bool CGroupManager::FindGroupAndCameraByID(GroupPtr& group, CameraPtr& camera, std::uint32_t cameraID) const
{
    // Alarms linked to no camera carry the none ID, and ask for it with
    // every row and picture job: no camera has it.
    if (cameraID == CCamera::kNone) {
        group.reset();
        camera.reset();
        return false;
    }
    return FindIndexedCamera(
        group, camera, [&](std::uint64_t from) { return m_cameraChannels.FirstHoldingOfCameraFrom(cameraID, from); },
        [cameraID](const CGroup& holder) { return holder.FindCameraByID(cameraID); });
}

bool CGroupManager::FindGroupAndCamera(GroupPtr& group, CameraPtr& camera, std::uint32_t groupID,
                                       std::uint32_t cameraID) const
{
    return Nodes<CameraKind>(*this).FindGroupAndNode(group, camera, groupID, cameraID);
}

bool CGroupManager::FindGroupAndCameraByIChannelGUID(GroupPtr& group, CameraPtr& camera, const std::string& channelGUID,
                                                     const std::string& pluginID) const
{
    return FindIndexedCamera(
        group, camera,
        [&](std::uint64_t from) { return m_cameraChannels.FirstHoldingFrom(channelGUID, pluginID, from); },
        [&](const CGroup& holder) { return holder.FindCameraByIChannelGUID(channelGUID, pluginID); });
}

bool CGroupManager::FindGroupAndCameraByIChannelID(GroupPtr& group, CameraPtr& camera, std::uint32_t channelID,
                                                   const std::string& pluginID) const
{
    return Nodes<CameraKind>(*this).FindGroupAnd(
        group, camera, [&](const CGroup& candidate) { return candidate.FindCameraByIChannelID(channelID, pluginID); });
}

bool CGroupManager::FindCamerasByGroupID(CameraList& cameras, std::uint32_t groupID) const
{
    return Nodes<CameraKind>(*this).FindNodesByGroupID(
        groupID, [&cameras](const CGroup& group) { return group.GetAllCameras(cameras); });
}

bool CGroupManager::CameraMoveTo(std::uint32_t cameraID, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                                 std::uint64_t position)
{
    return Nodes<CameraKind>(*this).MoveTo(cameraID, sourceGroupID, targetGroupID, position);
}

// Alarm inputs.

CGroupManager::AlarmInputPtr CGroupManager::CreateAlarmInput(IAbstractAlarmInput* element, std::uint32_t groupID,
                                                             std::uint64_t position)
{
    return Nodes<AlarmInputKind>(*this).Create(element, groupID, position);
}

bool CGroupManager::DeleteAlarmInput(std::uint32_t id)
{
    return Nodes<AlarmInputKind>(*this).Delete(id);
}

bool CGroupManager::DeleteAlarmInput(std::uint32_t groupID, std::uint32_t id)
{
    return Nodes<AlarmInputKind>(*this).Delete(groupID, id);
}

bool CGroupManager::AttachAbsAlarmInput(std::uint32_t id, IAbstractAlarmInput* element)
{
    return Nodes<AlarmInputKind>(*this).AttachElement(id, element);
}

CGroupManager::AlarmInputPtr CGroupManager::FindAlarmInputNodeByID(std::uint32_t id) const
{
    return Nodes<AlarmInputKind>(*this).Find(id);
}

bool CGroupManager::FindGroupAndAlarmInputNodeByID(GroupPtr& group, AlarmInputPtr& node, std::uint32_t id) const
{
    return Nodes<AlarmInputKind>(*this).FindGroupAndNodeByID(group, node, id);
}

bool CGroupManager::FindGroupAndAlarmInputNode(GroupPtr& group, AlarmInputPtr& node, std::uint32_t groupID,
                                               std::uint32_t id) const
{
    return Nodes<AlarmInputKind>(*this).FindGroupAndNode(group, node, groupID, id);
}

bool CGroupManager::FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(GroupPtr& group, AlarmInputPtr& node,
                                                                   const std::string& guid,
                                                                   const std::string& pluginID) const
{
    return Nodes<AlarmInputKind>(*this).FindGroupAndNodeByGUID(group, node, guid, pluginID);
}

bool CGroupManager::FindAlarmInputNodesByGroupID(CAlarmInputGroup::AlarmInputList& nodes, std::uint32_t groupID,
                                                 bool all) const
{
    return Nodes<AlarmInputKind>(*this).FindNodesByGroupID(
        groupID, [&nodes, all](const CGroup& group) { return group.GetAllAlarmInputs(nodes, all); });
}

bool CGroupManager::AlarmInputMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                                     std::uint64_t position)
{
    return Nodes<AlarmInputKind>(*this).MoveTo(id, sourceGroupID, targetGroupID, position);
}

// The four kinds without special members.

#define CORVANE_NODE_FAMILY(Kind, NodePtrType, ElementType, ListType, CreateName, DeleteName, AttachName, FindName,   \
                            FindGroupAndByIDName, FindGroupAndName, FindGroupAndByGUIDName, FindByGroupIDName,        \
                            MoveToName)                                                                               \
    CGroupManager::NodePtrType CGroupManager::CreateName(ElementType* element, std::uint32_t groupID,                 \
                                                         std::uint64_t position)                                      \
    {                                                                                                                 \
        return Nodes<Kind>(*this).Create(element, groupID, position);                                                 \
    }                                                                                                                 \
    bool CGroupManager::DeleteName(std::uint32_t id)                                                                  \
    {                                                                                                                 \
        return Nodes<Kind>(*this).Delete(id);                                                                         \
    }                                                                                                                 \
    bool CGroupManager::DeleteName(std::uint32_t groupID, std::uint32_t id)                                           \
    {                                                                                                                 \
        return Nodes<Kind>(*this).Delete(groupID, id);                                                                \
    }                                                                                                                 \
    bool CGroupManager::AttachName(std::uint32_t id, ElementType* element)                                            \
    {                                                                                                                 \
        return Nodes<Kind>(*this).AttachElement(id, element);                                                         \
    }                                                                                                                 \
    CGroupManager::NodePtrType CGroupManager::FindName(std::uint32_t id) const                                        \
    {                                                                                                                 \
        return Nodes<Kind>(*this).Find(id);                                                                           \
    }                                                                                                                 \
    bool CGroupManager::FindGroupAndByIDName(GroupPtr& group, NodePtrType& node, std::uint32_t id) const              \
    {                                                                                                                 \
        return Nodes<Kind>(*this).FindGroupAndNodeByID(group, node, id);                                              \
    }                                                                                                                 \
    bool CGroupManager::FindGroupAndName(GroupPtr& group, NodePtrType& node, std::uint32_t groupID, std::uint32_t id) \
        const                                                                                                         \
    {                                                                                                                 \
        return Nodes<Kind>(*this).FindGroupAndNode(group, node, groupID, id);                                         \
    }                                                                                                                 \
    bool CGroupManager::FindGroupAndByGUIDName(GroupPtr& group, NodePtrType& node, const std::string& guid,           \
                                               const std::string& pluginID) const                                     \
    {                                                                                                                 \
        return Nodes<Kind>(*this).FindGroupAndNodeByGUID(group, node, guid, pluginID);                                \
    }                                                                                                                 \
    bool CGroupManager::FindByGroupIDName(ListType& nodes, std::uint32_t groupID) const                               \
    {                                                                                                                 \
        return Nodes<Kind>(*this).FindNodesByGroupID(                                                                 \
            groupID, [&nodes](const CGroup& group) { return Kind::GetAll(group, nodes); });                           \
    }                                                                                                                 \
    bool CGroupManager::MoveToName(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,        \
                                   std::uint64_t position)                                                            \
    {                                                                                                                 \
        return Nodes<Kind>(*this).MoveTo(id, sourceGroupID, targetGroupID, position);                                 \
    }

CORVANE_NODE_FAMILY(RegionKind, RegionPtr, IAbstractRegion, CRegionGroup::RegionList, CreateRegion, DeleteRegion,
                    AttachAbsRegion, FindRegionNodeByRegionID, FindGroupAndRegionNodeByID, FindGroupAndRegionNode,
                    FindGroupAndRegionNodeByIAbsRegionGUID, FindRegionNodesByGroupID, RegionNodeMoveTo)
CORVANE_NODE_FAMILY(DoorKind, DoorPtr, IAbstractACSDoor, CDoorGroup::NodeList, CreateDoor, DeleteDoor, AttachAbsDoor,
                    FindDoorNodeByDoorID, FindGroupAndDoorNodeByID, FindGroupAndDoorNode,
                    FindGroupAndDoorNodeByIAbsDoorGUID, FindDoorNodesByGroupID, DoorMoveTo)
CORVANE_NODE_FAMILY(ChannelControllerKind, ChannelControllerPtr, IAbstractController, CChannelControllerGroup::NodeList,
                    CreateChannelController, DeleteChannelController, AttachAbsController,
                    FindChannelControllerNodeByChannelControllerID, FindGroupAndChannelControllerNodeByID,
                    FindGroupAndChannelControllerNode, FindGroupAndChannelControllerNodeByIAbsControllerGUID,
                    FindChannelControllerNodesByGroupID, ChannelControllerMoveTo)
CORVANE_NODE_FAMILY(AlarmOutputKind, AlarmOutputPtr, IAbstractAlarmOutput, CAlarmOutputGroup::NodeList,
                    CreateAlarmOutput, DeleteAlarmOutput, AttachAbsAlarmOutput, FindAlarmOutputNodeByAlarmOutputID,
                    FindGroupAndAlarmOutputNodeByID, FindGroupAndAlarmOutputNode,
                    FindGroupAndAlarmOutputNodeByIAbsAlarmOutputGUID, FindAlarmOutputNodesByGroupID, AlarmOutputMoveTo)

#undef CORVANE_NODE_FAMILY

}  // namespace corvane
