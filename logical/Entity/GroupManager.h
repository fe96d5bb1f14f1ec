#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <shared_mutex>
#include <string>
#include <thread>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/BaseDBConn.h"
#include "logical/Entity/CameraChannelIndex.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/IGroupManagerObserver.h"

namespace corvane {

class IAbstractFerrantDeviceManager;
class IAbstractMarbDeviceManager;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;
struct GroupInfo;

// Owns every group: a map by ID (every walk over all groups goes through it,
// in ascending ID) and the display list (a group's sequence is its index
// there), under one reader/writer lock, and an index of the groups holding a
// camera of each device channel, which the camera collections keep in step.
// Changes of the group set are made on the GUI thread; look-ups come from any
// thread. Lock order: this manager, then a collection, then a node, then the
// channel index. The process-wide manager is
// Foundry::CSingleton<CGroupManager>::Instance().
class CGroupManager
{
public:
    using GroupPtr = Foundry::CScopedRefptr<CGroup>;
    using GroupList = std::vector<GroupPtr>;
    using CameraPtr = CGroup::CameraPtr;
    using CameraList = CCameraGroup::CameraList;
    using AlarmInputPtr = CGroup::AlarmInputPtr;
    using RegionPtr = CGroup::RegionPtr;
    using DoorPtr = CGroup::DoorPtr;
    using ChannelControllerPtr = CGroup::ChannelControllerPtr;
    using AlarmOutputPtr = CGroup::AlarmOutputPtr;
    static constexpr std::uint64_t kEnd = ~std::uint64_t(0);

    CGroupManager() = default;
    CGroupManager(const CGroupManager&) = delete;
    CGroupManager& operator=(const CGroupManager&) = delete;
    ~CGroupManager();

    // Loads the groups once, after the device-manager plug-ins are loaded.
    void InitManager();
    // Builds the groups from their stored rows on a worker, once, while the
    // start waits over its splash. InitManager takes them when the entity
    // database is still as it was read, and builds its own otherwise.
    void PrepareAhead();
    // Waits for that worker to end.
    void SettleAhead();
    // Writes positions back, gives every element back and drops all groups.
    void UninitManager();
    // Writes positions back and gives every element back; the groups stay,
    // empty in memory, until the next start.
    void DetachAllElements();

    // Null with code 210 when a group has the name, 200 at the group limit.
    GroupPtr CreateGroup(const std::string& name, bool isThirdParty, std::uint64_t position);
    // Deletes the group's nodes of every kind, then the group (code 211).
    bool DeleteGroup(std::uint32_t groupID);
    bool ChangeGroupOrder(std::uint32_t groupID, std::uint64_t position);

    GroupPtr FindGroupByID(std::uint32_t groupID) const;
    GroupPtr FindGroupByName(const std::string& name) const;
    GroupPtr FindGroupByNameAndIsThirdParty(const std::string& name, bool isThirdParty) const;
    // Whether a group other than excludedID has exactly that name.
    bool IsNameExisted(const std::string& name, std::uint32_t excludedID) const;
    // Runs take() unless a group other than groupID has the name, as one step
    // against creations and other renames; false, with code 210, when one has.
    bool TakeGroupName(const std::string& name, std::uint32_t groupID, const std::function<void()>& take);
    bool GetAllGroups(GroupList& groups) const;
    std::uint64_t GetCurrentGroupCount() const;

    // Totals over all groups.
    std::uint64_t GetCurrentCameraCount() const;
    std::uint64_t GetCurrentAlarmInputCount() const;
    std::uint64_t GetCurrentRegionInputCount() const;
    std::uint64_t GetCurrentDoorCount() const;
    std::uint64_t GetCurrentChannelControllerCount() const;
    std::uint64_t GetCurrentAlarmOutputCount() const;
    std::uint64_t GetMaxCameraCount() const;
    bool IsCameraMaxCount() const;
    bool IsAlarmInputMaxCount() const;
    bool IsRegionInputMaxCount() const;
    bool IsDoorMaxCount() const;
    bool IsChannelControllerMaxCount() const;
    bool IsAlarmOutputMaxCount() const;
    // "<name>_<number>", or the name alone for 0.
    static std::string CreatGroupBySize(std::uint32_t number, const std::string& name);

    // Node operations across groups. A search visits the groups in ascending
    // ID and the first match wins; a not-found node is reported with its
    // kind's code (207, 208, 219, 223, 227, 227).
    CameraPtr CreateCamera(IAbstractChannel* element, std::uint32_t groupID, std::uint64_t position);
    bool DeleteCamera(std::uint32_t cameraID);
    bool DeleteCamera(std::uint32_t groupID, std::uint32_t cameraID);
    bool AttachChannel(std::uint32_t cameraID, IAbstractChannel* element);
    // By camera ID, as a search would find it, asking only the groups the
    // channel index names for that ID.
    CameraPtr FindCameraByID(std::uint32_t cameraID) const;
    bool FindGroupAndCameraByID(GroupPtr& group, CameraPtr& camera, std::uint32_t cameraID) const;
    // The group is handed back even when it does not hold the camera.
    bool FindGroupAndCamera(GroupPtr& group, CameraPtr& camera, std::uint32_t groupID, std::uint32_t cameraID) const;
    // The first camera of that stored channel, in ascending group ID and then
    // display order, as a search would find it, but asking only the groups
    // that the channel index names; false, and both references emptied, when
    // no group holds one.
    bool FindGroupAndCameraByIChannelGUID(GroupPtr& group, CameraPtr& camera, const std::string& channelGUID,
                                          const std::string& pluginID) const;
    bool FindGroupAndCameraByIChannelID(GroupPtr& group, CameraPtr& camera, std::uint32_t channelID,
                                        const std::string& pluginID) const;
    bool FindCamerasByGroupID(CameraList& cameras, std::uint32_t groupID) const;
    bool CameraMoveTo(std::uint32_t cameraID, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                      std::uint64_t position);

    AlarmInputPtr CreateAlarmInput(IAbstractAlarmInput* element, std::uint32_t groupID, std::uint64_t position);
    bool DeleteAlarmInput(std::uint32_t id);
    bool DeleteAlarmInput(std::uint32_t groupID, std::uint32_t id);
    bool AttachAbsAlarmInput(std::uint32_t id, IAbstractAlarmInput* element);
    AlarmInputPtr FindAlarmInputNodeByID(std::uint32_t id) const;
    bool FindGroupAndAlarmInputNodeByID(GroupPtr& group, AlarmInputPtr& node, std::uint32_t id) const;
    bool FindGroupAndAlarmInputNode(GroupPtr& group, AlarmInputPtr& node, std::uint32_t groupID,
                                    std::uint32_t id) const;
    bool FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(GroupPtr& group, AlarmInputPtr& node, const std::string& guid,
                                                        const std::string& pluginID) const;
    // With all false, inputs of type 4 are left out.
    bool FindAlarmInputNodesByGroupID(CAlarmInputGroup::AlarmInputList& nodes, std::uint32_t groupID, bool all) const;
    bool AlarmInputMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                          std::uint64_t position);

    RegionPtr CreateRegion(IAbstractRegion* element, std::uint32_t groupID, std::uint64_t position);
    bool DeleteRegion(std::uint32_t id);
    bool DeleteRegion(std::uint32_t groupID, std::uint32_t id);
    bool AttachAbsRegion(std::uint32_t id, IAbstractRegion* element);
    RegionPtr FindRegionNodeByRegionID(std::uint32_t id) const;
    bool FindGroupAndRegionNodeByID(GroupPtr& group, RegionPtr& node, std::uint32_t id) const;
    bool FindGroupAndRegionNode(GroupPtr& group, RegionPtr& node, std::uint32_t groupID, std::uint32_t id) const;
    bool FindGroupAndRegionNodeByIAbsRegionGUID(GroupPtr& group, RegionPtr& node, const std::string& guid,
                                                const std::string& pluginID) const;
    bool FindRegionNodesByGroupID(CRegionGroup::RegionList& nodes, std::uint32_t groupID) const;
    bool RegionNodeMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                          std::uint64_t position);

    DoorPtr CreateDoor(IAbstractACSDoor* element, std::uint32_t groupID, std::uint64_t position);
    bool DeleteDoor(std::uint32_t id);
    bool DeleteDoor(std::uint32_t groupID, std::uint32_t id);
    bool AttachAbsDoor(std::uint32_t id, IAbstractACSDoor* element);
    DoorPtr FindDoorNodeByDoorID(std::uint32_t id) const;
    bool FindGroupAndDoorNodeByID(GroupPtr& group, DoorPtr& node, std::uint32_t id) const;
    bool FindGroupAndDoorNode(GroupPtr& group, DoorPtr& node, std::uint32_t groupID, std::uint32_t id) const;
    bool FindGroupAndDoorNodeByIAbsDoorGUID(GroupPtr& group, DoorPtr& node, const std::string& guid,
                                            const std::string& pluginID) const;
    bool FindDoorNodesByGroupID(CDoorGroup::NodeList& nodes, std::uint32_t groupID) const;
    bool DoorMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID, std::uint64_t position);

    ChannelControllerPtr CreateChannelController(IAbstractController* element, std::uint32_t groupID,
                                                 std::uint64_t position);
    bool DeleteChannelController(std::uint32_t id);
    bool DeleteChannelController(std::uint32_t groupID, std::uint32_t id);
    bool AttachAbsController(std::uint32_t id, IAbstractController* element);
    ChannelControllerPtr FindChannelControllerNodeByChannelControllerID(std::uint32_t id) const;
    bool FindGroupAndChannelControllerNodeByID(GroupPtr& group, ChannelControllerPtr& node, std::uint32_t id) const;
    bool FindGroupAndChannelControllerNode(GroupPtr& group, ChannelControllerPtr& node, std::uint32_t groupID,
                                           std::uint32_t id) const;
    bool FindGroupAndChannelControllerNodeByIAbsControllerGUID(GroupPtr& group, ChannelControllerPtr& node,
                                                               const std::string& guid,
                                                               const std::string& pluginID) const;
    bool FindChannelControllerNodesByGroupID(CChannelControllerGroup::NodeList& nodes, std::uint32_t groupID) const;
    bool ChannelControllerMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                                 std::uint64_t position);

    AlarmOutputPtr CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint32_t groupID, std::uint64_t position);
    bool DeleteAlarmOutput(std::uint32_t id);
    bool DeleteAlarmOutput(std::uint32_t groupID, std::uint32_t id);
    bool AttachAbsAlarmOutput(std::uint32_t id, IAbstractAlarmOutput* element);
    AlarmOutputPtr FindAlarmOutputNodeByAlarmOutputID(std::uint32_t id) const;
    bool FindGroupAndAlarmOutputNodeByID(GroupPtr& group, AlarmOutputPtr& node, std::uint32_t id) const;
    bool FindGroupAndAlarmOutputNode(GroupPtr& group, AlarmOutputPtr& node, std::uint32_t groupID,
                                     std::uint32_t id) const;
    bool FindGroupAndAlarmOutputNodeByIAbsAlarmOutputGUID(GroupPtr& group, AlarmOutputPtr& node,
                                                          const std::string& guid, const std::string& pluginID) const;
    bool FindAlarmOutputNodesByGroupID(CAlarmOutputGroup::NodeList& nodes, std::uint32_t groupID) const;
    bool AlarmOutputMoveTo(std::uint32_t id, std::uint32_t sourceGroupID, std::uint32_t targetGroupID,
                           std::uint64_t position);

    // Device imports: every element of one device becomes a node of the group
    // named after the device, found or created; one import-result record
    // reaches the observers. True when the import ran to its end.
    // The entry picks the import by the kind of the plug-in's device manager;
    // flag chooses between the manager's two channel listings.
    bool ImportDevice2Group(std::uint32_t deviceID, const std::string& deviceGUID, const std::string& pluginID,
                            Device::DeviceCategory category, bool flag);
    bool ImportMarbDevice2Group(IAbstractMarbDeviceManager* manager, const std::string& deviceGUID,
                                const std::string& pluginID, bool flag);
    bool ImportSkylet2Group(IAbstractSkyletManager* manager, std::uint32_t deviceID, const std::string& pluginID,
                            bool flag);
    bool ImportTransportThirdPartyDevice2Group(IAbstractTransportThirdPartyDeviceManager* manager,
                                               std::uint32_t deviceID, const std::string& pluginID);
    bool ImportFerrant2Group(IAbstractFerrantDeviceManager* manager, std::uint32_t deviceID,
                             const std::string& pluginID);
    // Every cloud device of the account, into the group named after it.
    bool ImportSkyletAccount2Group(std::uint32_t accountID, const std::string& pluginID);

    // Everything of one device, in every group, in one transaction. An empty
    // GUID is refused: it would name every node without an element.
    void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID);
    // The cameras of that category and device ID; the other kinds stay.
    void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, std::uint32_t deviceID);
    // The other cameras of the camera's device (same device ID, device GUID
    // and plug-in ID), in group-ID and display order.
    bool FindCamerasOfSameDevice(CameraList& cameras, std::uint32_t cameraID) const;
    void RemoveSMSID(std::uint32_t smsID);
    void RemoveStorageServerID(const std::string& storageServerGUID);

    bool RegisterObserver(IGroupManagerObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(IGroupManagerObserver* observer)
    {
        return m_observers.AsyncUnregisterObserver(observer);
    }
    bool SyncUnregisterObserver(IGroupManagerObserver* observer)
    {
        return m_observers.SyncUnregisterObserver(observer);
    }
    void AddToNotifyQueue(const IGroupManagerObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const IGroupManagerObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    template <class Kind>
    friend class CNodeKindOperations;
    friend struct CameraCollectionTraits;

    // The first group, in ascending ID, for which found(group) is true;
    // called under the shared lock.
    template <class Found>
    GroupPtr FindGroupNTS(Found&& found) const;
    bool NameTakenNTS(const std::string& name, std::uint32_t excludedID) const;
    template <class Count>
    std::uint64_t Total(Count&& count) const;
    // Calls visit(group) on every group in ascending ID under the shared
    // lock, inside one entity transaction.
    template <class Visit>
    void ForEachGroupInTransaction(Visit&& visit);
    // The first camera search(group) finds in the groups nextGroup(from)
    // names, lowest ID from `from` on, under the shared lock; a group whose
    // only camera of the key the index names is not searched.
    template <class NextGroup, class Search>
    bool FindIndexedCamera(GroupPtr& group, CameraPtr& camera, NextGroup&& nextGroup, Search&& search) const;

    // One group per row, with its nodes, in the rows' order; not yet shared.
    static GroupList BuildGroups(const std::vector<GroupInfo>& rows);
    // Hands the groups their IDs and places; called under the exclusive lock.
    void AdoptNTS(const GroupList& groups);
    // Gives the nodes of groups that are never shared back to the channel index.
    static void Discard(const GroupList& groups);
    void BuildAhead();
    // The groups built ahead while the database is as they were read, once;
    // called after the worker ended, inside the loading transaction.
    std::optional<GroupList> TakeAhead();

    std::map<std::uint32_t, GroupPtr> m_mapGroups;
    std::list<GroupPtr> m_lstGroups;
    mutable std::shared_mutex m_lock;
    // Written by the camera collections, under their own locks.
    CCameraChannelIndex m_cameraChannels;
    bool m_bInitialised = false;
    // Written by the worker, read once it has ended.
    std::thread m_aheadWorker;
    std::optional<GroupList> m_aheadGroups;
    CBaseDBConn::WriteMark m_aheadMark{};
    CObserverableWrap<CGroupManager, IGroupManagerObserver> m_observers{
        this, &IGroupManagerObserver::UpdateGroupManagerState};
};

}  // namespace corvane
