#include "logical/Entity/GroupManager.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <utility>

#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraRowsAhead.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/EntityTransaction.h"
#include "logical/Entity/GroupElement.h"

namespace corvane {

namespace {

using EntitySessionUtil::EntityConn;

// Gives the groups from index first on their index as sequence.
void Renumber(const std::list<CGroupManager::GroupPtr>& groups, std::uint64_t first)
{
    std::uint64_t index = 0;
    for (const auto& group : groups) {
        if (index >= first)
            group->SetSequence(index);
        ++index;
    }
}

IGroupManagerObserver::Param GroupChange(IGroupManagerObserver::Kind kind, std::uint32_t groupID,
                                         std::uint64_t position)
{
    IGroupManagerObserver::Param param;
    param.kind = kind;
    param.groupID = groupID;
    param.position = position;
    return param;
}

}  // namespace

CGroupManager::~CGroupManager()
{
    SettleAhead();
}

void CGroupManager::SettleAhead()
{
    if (m_aheadWorker.joinable())
        m_aheadWorker.join();
}

void CGroupManager::InitManager()
{
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (m_bInitialised)
            return;
    }
    // The groups built ahead and the cameras read ahead, if any, are there by
    // now: their reads would wait for the transaction.
    SettleAhead();
    CCameraRowsAhead* ahead = Foundry::CSingleton<CCameraRowsAhead>::Instance();
    ahead->Settle();
    {
        CEntityTransaction transaction;
        std::optional<GroupList> groups = TakeAhead();
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (m_bInitialised) {
            Discard(groups.value_or(GroupList()));
            return;
        }
        if (!groups) {
            std::vector<GroupInfo> rows;
            GroupSession::Query(rows);
            groups = BuildGroups(rows);
        }
        AdoptNTS(*groups);
        m_bInitialised = true;
    }
    ahead->Drop();
}

void CGroupManager::PrepareAhead()
{
    {
        std::shared_lock<std::shared_mutex> lock(m_lock);
        if (m_bInitialised || m_aheadWorker.joinable() || m_aheadGroups)
            return;
    }
    CCameraRowsAhead* rows = Foundry::CSingleton<CCameraRowsAhead>::Instance();
    rows->Start();
    m_aheadWorker = std::thread([this, rows] {
        rows->Settle();
        BuildAhead();
    });
}

// A write between the two marks may or may not be in the groups, and a row
// the tree would refuse is refused, and logged, when the tree loads.
void CGroupManager::BuildAhead()
{
    const CBaseDBConn::WriteMark before = EntityConn().GetWriteMark();
    if (!CameraCollectionTraits::StoredRowsAllLoad())
        return;
    std::vector<GroupInfo> rows;
    GroupSession::Query(rows);
    GroupList groups = BuildGroups(rows);
    if (EntityConn().GetWriteMark() != before) {
        Discard(groups);
        return;
    }
    m_aheadGroups = std::move(groups);
    m_aheadMark = before;
}

std::optional<CGroupManager::GroupList> CGroupManager::TakeAhead()
{
    std::optional<GroupList> groups = std::exchange(m_aheadGroups, std::nullopt);
    if (!groups || EntityConn().GetWriteMark() == m_aheadMark)
        return groups;
    Discard(*groups);
    return std::nullopt;
}

CGroupManager::GroupList CGroupManager::BuildGroups(const std::vector<GroupInfo>& rows)
{
    GroupList groups;
    groups.reserve(rows.size());
    for (const GroupInfo& row : rows)
        groups.push_back(new CGroup(row.ID, row.Name, row.IsThirdParty != 0,
                                    static_cast<std::uint64_t>(static_cast<std::int64_t>(row.Sequence)), true));
    return groups;
}

void CGroupManager::AdoptNTS(const GroupList& groups)
{
    std::uint64_t counter = 0;
    for (const GroupPtr& group : groups) {
        if (m_mapGroups.emplace(group->GetID(), group).second)
            m_lstGroups.push_back(group);
        group->SetSequence(counter++);
    }
}

void CGroupManager::Discard(const GroupList& groups)
{
    for (const GroupPtr& group : groups)
        group->DetachAllElementsNTS();
}

void CGroupManager::UninitManager()
{
    CEntityTransaction transaction;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (!m_bInitialised)
        return;
    m_lstGroups.clear();
    while (!m_mapGroups.empty()) {
        GroupPtr group = std::move(m_mapGroups.begin()->second);
        m_mapGroups.erase(m_mapGroups.begin());
        group->SaveElementsOrders();
        group->DetachAllElementsNTS();
        group->SaveSequence();
    }
    m_bInitialised = false;
}

void CGroupManager::DetachAllElements()
{
    CEntityTransaction transaction;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapGroups) {
        entry.second->SaveElementsOrders();
        entry.second->DetachAllElementsNTS();
    }
}

CGroupManager::GroupPtr CGroupManager::CreateGroup(const std::string& name, bool isThirdParty, std::uint64_t position)
{
    // The transaction comes before the manager's lock. Under that lock the
    // name and limit tests, the new ID (the table's largest plus one) and the
    // row are one step against other creations and renames.
    CEntityTransaction transaction;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (NameTakenNTS(name, CGroupElement::kNoGroupID)) {
        SetEntityError(EntityError::kGroupNameExists);
        return nullptr;
    }
    if (m_mapGroups.size() >= CustomLimits().GetMaxGroupCount()) {
        SetEntityError(EntityError::kGroupLimitReached);
        return nullptr;
    }
    GroupInfo row;
    row.ID = static_cast<std::uint32_t>(GroupSession::QueryMaxID()) + 1;
    row.Name = name;
    row.IsThirdParty = isThirdParty ? 1 : 0;
    GroupSession::Insert(row);

    const std::uint64_t placed = std::min<std::uint64_t>(position, m_lstGroups.size());
    GroupPtr group = new CGroup(row.ID, name, isThirdParty, placed, false);
    if (m_mapGroups.emplace(row.ID, group).second) {
        m_lstGroups.insert(std::next(m_lstGroups.begin(), static_cast<std::ptrdiff_t>(placed)), group);
        Renumber(m_lstGroups, placed + 1);
    }
    AddToNotifyQueue(GroupChange(IGroupManagerObserver::kGroupCreated, row.ID, placed));
    return group;
}

bool CGroupManager::DeleteGroup(std::uint32_t groupID)
{
    CEntityTransaction transaction;
    std::unique_lock<std::shared_mutex> lock(m_lock);
    auto found = m_mapGroups.find(groupID);
    if (found == m_mapGroups.end()) {
        SetEntityError(EntityError::kGroupNotFound);
        return false;
    }
    GroupPtr group = found->second;
    m_mapGroups.erase(found);
    auto at = std::find(m_lstGroups.begin(), m_lstGroups.end(), group);
    const auto index = static_cast<std::uint64_t>(std::distance(m_lstGroups.begin(), at));
    m_lstGroups.erase(at);
    lock.unlock();

    group->DeleteAllCameras(false);
    group->DeleteAllAlarmInputs(false);
    group->DeleteAllAlarmOutputs(false);
    group->DeleteAllRegions(false);
    group->DeleteAllDoors(false);
    group->DeleteAllChannelControllers(false);
    {
        std::shared_lock<std::shared_mutex> shared(m_lock);
        Renumber(m_lstGroups, index);
    }
    DestroyEntityLater(group.get());
    GroupSession::Remove(groupID);
    AddToNotifyQueue(GroupChange(IGroupManagerObserver::kGroupDeleted, groupID, kEnd));
    return true;
}

bool CGroupManager::ChangeGroupOrder(std::uint32_t groupID, std::uint64_t position)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    auto it = std::find_if(m_lstGroups.begin(), m_lstGroups.end(),
                           [groupID](const GroupPtr& group) { return group->GetID() == groupID; });
    if (it == m_lstGroups.end()) {
        SetEntityError(EntityError::kGroupNotFound);
        return false;
    }
    GroupPtr group = *it;
    if (group->GetSequence() == position)
        return true;
    m_lstGroups.erase(it);
    const std::uint64_t placed = std::min<std::uint64_t>(position, m_lstGroups.size());
    m_lstGroups.insert(std::next(m_lstGroups.begin(), static_cast<std::ptrdiff_t>(placed)), group);
    Renumber(m_lstGroups, 0);
    AddToNotifyQueue(GroupChange(IGroupManagerObserver::kGroupMoved, groupID, group->GetSequence()));
    return true;
}

template <class Found>
CGroupManager::GroupPtr CGroupManager::FindGroupNTS(Found&& found) const
{
    for (const auto& entry : m_mapGroups) {
        if (found(*entry.second))
            return entry.second;
    }
    return nullptr;
}

CGroupManager::GroupPtr CGroupManager::FindGroupByID(std::uint32_t groupID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    auto it = m_mapGroups.find(groupID);
    return it == m_mapGroups.end() ? nullptr : it->second;
}

CGroupManager::GroupPtr CGroupManager::FindGroupByName(const std::string& name) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FindGroupNTS([&name](const CGroup& group) { return group.GetName() == name; });
}

CGroupManager::GroupPtr CGroupManager::FindGroupByNameAndIsThirdParty(const std::string& name, bool isThirdParty) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return FindGroupNTS(
        [&](const CGroup& group) { return group.IsThirdParty() == isThirdParty && group.GetName() == name; });
}

bool CGroupManager::IsNameExisted(const std::string& name, std::uint32_t excludedID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return NameTakenNTS(name, excludedID);
}

bool CGroupManager::NameTakenNTS(const std::string& name, std::uint32_t excludedID) const
{
    return static_cast<bool>(
        FindGroupNTS([&](const CGroup& group) { return group.GetID() != excludedID && group.GetName() == name; }));
}

bool CGroupManager::TakeGroupName(const std::string& name, std::uint32_t groupID, const std::function<void()>& take)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (NameTakenNTS(name, groupID)) {
        SetEntityError(EntityError::kGroupNameExists);
        return false;
    }
    take();
    return true;
}

bool CGroupManager::GetAllGroups(GroupList& groups) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    groups.assign(m_lstGroups.begin(), m_lstGroups.end());
    return true;
}

std::uint64_t CGroupManager::GetCurrentGroupCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_mapGroups.size();
}

template <class Count>
std::uint64_t CGroupManager::Total(Count&& count) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    std::uint64_t total = 0;
    for (const auto& entry : m_mapGroups)
        total += count(*entry.second);
    return total;
}

std::uint64_t CGroupManager::GetCurrentCameraCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentCameraCount(); });
}

std::uint64_t CGroupManager::GetCurrentAlarmInputCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentAlarmInputCount(); });
}

std::uint64_t CGroupManager::GetCurrentRegionInputCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentRegionCount(); });
}

std::uint64_t CGroupManager::GetCurrentDoorCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentDoorCount(); });
}

std::uint64_t CGroupManager::GetCurrentChannelControllerCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentChannelControllerCount(); });
}

std::uint64_t CGroupManager::GetCurrentAlarmOutputCount() const
{
    return Total([](const CGroup& group) { return group.GetCurrentAlarmOutputCount(); });
}

std::uint64_t CGroupManager::GetMaxCameraCount() const
{
    return CustomLimits().GetMaxCameraCount();
}

bool CGroupManager::IsCameraMaxCount() const
{
    return GetCurrentCameraCount() >= CustomLimits().GetMaxCameraCount();
}

bool CGroupManager::IsAlarmInputMaxCount() const
{
    return GetCurrentAlarmInputCount() >= CustomLimits().GetMaxAlarmInputCount();
}

bool CGroupManager::IsRegionInputMaxCount() const
{
    return GetCurrentRegionInputCount() >= CustomLimits().GetMaxRegionCount();
}

bool CGroupManager::IsDoorMaxCount() const
{
    return GetCurrentDoorCount() >= CustomLimits().GetMaxDoorCount();
}

bool CGroupManager::IsChannelControllerMaxCount() const
{
    return GetCurrentChannelControllerCount() >= CustomLimits().GetMaxChannelControllerCount();
}

bool CGroupManager::IsAlarmOutputMaxCount() const
{
    return GetCurrentAlarmOutputCount() >= CustomLimits().GetMaxAlarmOutputCount();
}

std::string CGroupManager::CreatGroupBySize(std::uint32_t number, const std::string& name)
{
    return number == 0 ? name : name + "_" + std::to_string(number);
}

// Device-wide removal and look-ups.

template <class Visit>
void CGroupManager::ForEachGroupInTransaction(Visit&& visit)
{
    CEntityTransaction transaction;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapGroups) {
        GroupPtr group = entry.second;
        visit(*group);
    }
}

namespace {

// Deletes, through del, every node of the list that belongs to the device.
template <class NodeList, class Delete>
void DeleteNodesOfDevice(const NodeList& nodes, const std::string& deviceGUID, Delete&& del)
{
    for (const auto& node : nodes) {
        if (node->GetDeviceGUID() == deviceGUID)
            del(node->GetID());
    }
}

}  // namespace

void CGroupManager::DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID)
{
    if (deviceGUID.empty()) {
        FOUNDRY_LOG_ERROR("Entity", "No device GUID was given: nothing is removed.");
        return;
    }
    ForEachGroupInTransaction([&deviceGUID](CGroup& group) {
        CameraList cameras;
        group.GetAllCameras(cameras);
        DeleteNodesOfDevice(cameras, deviceGUID, [&group](std::uint32_t id) { group.DeleteCamera(id); });
        CAlarmInputGroup::AlarmInputList alarmInputs;
        group.GetAllAlarmInputs(alarmInputs, true);
        DeleteNodesOfDevice(alarmInputs, deviceGUID, [&group](std::uint32_t id) { group.DeleteAlarmInput(id); });
        CRegionGroup::RegionList regions;
        group.GetAllRegions(regions);
        DeleteNodesOfDevice(regions, deviceGUID, [&group](std::uint32_t id) { group.DeleteRegion(id); });
        CDoorGroup::NodeList doors;
        group.GetAllDoors(doors);
        DeleteNodesOfDevice(doors, deviceGUID, [&group](std::uint32_t id) { group.DeleteDoor(id); });
        CChannelControllerGroup::NodeList controllers;
        group.GetAllChannelControllers(controllers);
        DeleteNodesOfDevice(controllers, deviceGUID, [&group](std::uint32_t id) { group.DeleteChannelController(id); });
        CAlarmOutputGroup::NodeList alarmOutputs;
        group.GetAllAlarmOutputs(alarmOutputs);
        DeleteNodesOfDevice(alarmOutputs, deviceGUID, [&group](std::uint32_t id) { group.DeleteAlarmOutput(id); });
    });
}

void CGroupManager::DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, std::uint32_t deviceID)
{
    ForEachGroupInTransaction([category, deviceID](CGroup& group) {
        CameraList cameras;
        group.GetAllCameras(cameras);
        for (const CameraPtr& camera : cameras) {
            if (camera->GetDeviceCategoty() == category && camera->GetDeviceID() == static_cast<std::int32_t>(deviceID))
                group.DeleteCamera(camera->GetID());
        }
    });
}

bool CGroupManager::FindCamerasOfSameDevice(CameraList& cameras, std::uint32_t cameraID) const
{
    CameraList partners;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    CameraPtr reference;
    FindGroupNTS([&](const CGroup& group) { return static_cast<bool>(reference = group.FindCameraByID(cameraID)); });
    if (reference) {
        const std::int32_t deviceID = reference->GetDeviceID();
        const std::string deviceGUID = reference->GetDeviceGUID();
        const std::string pluginID = reference->GetPluginID();
        for (const auto& entry : m_mapGroups) {
            CameraList groupCameras;
            entry.second->GetAllCameras(groupCameras);
            for (const CameraPtr& camera : groupCameras) {
                if (camera != reference && camera->GetDeviceID() == deviceID && camera->GetDeviceGUID() == deviceGUID &&
                    camera->GetPluginID() == pluginID)
                    partners.push_back(camera);
            }
        }
    }
    cameras.swap(partners);
    return true;
}

void CGroupManager::RemoveSMSID(std::uint32_t smsID)
{
    ForEachGroupInTransaction([smsID](CGroup& group) { group.RemoveSMSID(smsID); });
}

void CGroupManager::RemoveStorageServerID(const std::string& storageServerGUID)
{
    ForEachGroupInTransaction([&storageServerGUID](CGroup& group) { group.RemoveStorageServerID(storageServerGUID); });
}

}  // namespace corvane
