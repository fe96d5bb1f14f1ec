#include "logical/Entity/Group.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/EntityTransaction.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

namespace {
constexpr std::uint64_t kNoSequence = ~std::uint64_t(0);
}

CGroup::CGroup(std::uint32_t id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load)
    : CEntity(id), m_name(name), m_bIsThirdParty(isThirdParty), m_nSequence(sequence)
{
    if (!load)
        return;
    m_cameras.LoadFromDB();
    m_alarmInputs.LoadFromDB();
    m_regions.LoadFromDB();
    m_doors.LoadFromDB();
    m_channelControllers.LoadFromDB();
    m_alarmOutputs.LoadFromDB();
}

CGroup::~CGroup() = default;

std::string CGroup::GetName() const
{
    return m_name.Get();
}

GroupStruct CGroup::ToStruct() const
{
    GroupStruct group;
    group.ID = GetID();
    group.Name = GetName();
    group.IsThirdParty = m_bIsThirdParty;
    return group;
}

bool CGroup::SetName(const std::string& name)
{
    if (!IsValid()) {
        SetEntityError(EntityError::kGroupDeleted);
        return false;
    }
    // One rename or creation at a time, so that the row ends with the name
    // kept in memory; the transaction comes before the manager's lock.
    CEntityTransaction transaction;
    bool renamed = false;
    if (!Foundry::CSingleton<CGroupManager>::Instance()->TakeGroupName(name, GetID(),
                                                                       [&] { renamed = m_name.Set(name); }))
        return false;
    if (!renamed)
        return true;
    GroupSession::UpdateName(name, GetID());
    IGroupObserver::Param param;
    param.groupID = GetID();
    param.kind = IGroupObserver::kNameChanged;
    param.name = name;
    AddToNotifyQueue(param);
    return true;
}

std::uint64_t CGroup::GetSequence() const
{
    return IsValid() ? m_nSequence.load() : kNoSequence;
}

bool CGroup::SetSequence(std::uint64_t sequence)
{
    if (!IsValid()) {
        SetEntityError(EntityError::kGroupDeleted);
        return false;
    }
    m_nSequence = sequence;
    return true;
}

void CGroup::SaveSequence() const
{
    GroupSession::UpdateSequence(m_nSequence.load(), GetID());
}

bool CGroup::SaveElementsOrders() const
{
    return IfValid(false, [this] {
        m_cameras.SaveOrders();
        m_alarmInputs.SaveOrders();
        m_regions.SaveOrders();
        m_doors.SaveOrders();
        m_channelControllers.SaveOrders();
        m_alarmOutputs.SaveOrders();
        return true;
    });
}

void CGroup::DetachAllElementsNTS()
{
    m_cameras.DetachAllChannels();
    m_alarmInputs.DetachAllAbstractAlarmInputs();
    m_regions.DetachAllAbstractRegions();
    m_doors.DetachAllAbstractDoors();
    m_channelControllers.DetachAllAbstractControllers();
    m_alarmOutputs.DetachAllAbstractAlarmOutputs();
}

void CGroup::RemoveSMSID(std::uint32_t smsID)
{
    if (IsValid())
        m_cameras.RemoveSMSID(smsID);
}

void CGroup::RemoveStorageServerID(const std::string& storageServerGUID)
{
    if (IsValid())
        m_cameras.RemoveStorageServerID(storageServerGUID);
}

template <class Result, class Call>
Result CGroup::IfValid(Result refused, Call&& call) const
{
    if (!IsValid()) {
        SetEntityError(EntityError::kGroupDeleted);
        return refused;
    }
    return call();
}

template <class Call>
bool CGroup::InTransaction(bool transaction, Call&& call)
{
    return IfValid(false, [&] {
        if (transaction)
            GroupSession::Begin();
        const bool done = call();
        const bool committed = !transaction || GroupSession::Commit();
        return done && committed;
    });
}

// Cameras.

CGroup::CameraPtr CGroup::CreateCamera(IAbstractChannel* element, std::uint64_t position)
{
    return IfValid(CameraPtr(), [&] { return m_cameras.CreateCamera(element, position); });
}

Foundry::CScopedRefptr<CSkyletCamera> CGroup::CreateCamera(IAbstractSkyletChannel* element, std::uint64_t position)
{
    return IfValid(Foundry::CScopedRefptr<CSkyletCamera>(), [&] { return m_cameras.CreateCamera(element, position); });
}

bool CGroup::CreateCameras(std::vector<std::uint32_t>& ids, const std::vector<IAbstractChannel*>& elements)
{
    return IfValid(false, [&] { return m_cameras.CreateCameras(ids, elements); });
}

bool CGroup::CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& notCreated,
                                      const std::vector<IAbstractChannel*>& channels)
{
    return IfValid(false, [&] { return m_cameras.CreateCamerasByChanOrder(notCreated, channels); });
}

bool CGroup::DeleteCamera(std::uint32_t id)
{
    return IfValid(false, [&] { return m_cameras.DeleteCamera(id); });
}

bool CGroup::DeleteCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID)
{
    return IfValid(false, [&] { return m_cameras.DeleteCameraByChannelGUID(channelGUID, pluginID); });
}

bool CGroup::DeleteAllCameras(bool transaction)
{
    return InTransaction(transaction, [this] { return m_cameras.DeleteAllCameras(); });
}

bool CGroup::GetAllCameras(CCameraGroup::CameraList& cameras) const
{
    return IfValid(false, [&] { return m_cameras.GetAllCameras(cameras); });
}

bool CGroup::AttachCamera(const CameraPtr& camera, std::uint64_t position)
{
    return IfValid(false, [&] { return m_cameras.AttachCamera(camera, position); });
}

CGroup::CameraPtr CGroup::DetachCamera(std::uint32_t id)
{
    return IfValid(CameraPtr(), [&] { return m_cameras.DetachCamera(id); });
}

bool CGroup::ChangeCameraOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_cameras.ChangeCameraOrder(id, position); });
}

// Alarm inputs.

CGroup::AlarmInputPtr CGroup::CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position)
{
    return IfValid(AlarmInputPtr(), [&] { return m_alarmInputs.CreateAlarmInput(element, position); });
}

bool CGroup::CreateAlarmInputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmInput*>& elements)
{
    return IfValid(false, [&] { return m_alarmInputs.CreateAlarmInputs(ids, elements); });
}

bool CGroup::CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& matched,
                                     const std::vector<IAbstractAlarmInput*>& elements)
{
    return IfValid(false, [&] { return m_alarmInputs.CreateAlarmInputByOrder(matched, elements); });
}

bool CGroup::DeleteAlarmInput(std::uint32_t id)
{
    return IfValid(false, [&] { return m_alarmInputs.DeleteAlarmInput(id); });
}

bool CGroup::DeleteAllAlarmInputs(bool transaction)
{
    return InTransaction(transaction, [this] { return m_alarmInputs.DeleteAllAlarmInputs(); });
}

bool CGroup::GetAllAlarmInputs(CAlarmInputGroup::AlarmInputList& nodes, bool all) const
{
    return IfValid(false, [&] { return m_alarmInputs.GetAllAlarmInputs(nodes, all); });
}

bool CGroup::AttachAlarmInputNode(const AlarmInputPtr& node, std::uint64_t position)
{
    return IfValid(false, [&] { return m_alarmInputs.AttachAlarmInputNode(node, position); });
}

CGroup::AlarmInputPtr CGroup::DetachAlarmInputNode(std::uint32_t id)
{
    return IfValid(AlarmInputPtr(), [&] { return m_alarmInputs.DetachAlarmInputNode(id); });
}

bool CGroup::ChangeAlarmInputNodeOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_alarmInputs.ChangeAlarmInputNodeOrder(id, position); });
}

// Regions.

CGroup::RegionPtr CGroup::CreateRegion(IAbstractRegion* element, std::uint64_t position)
{
    return IfValid(RegionPtr(), [&] { return m_regions.CreateRegion(element, position); });
}

bool CGroup::CreateRegions(std::vector<std::uint32_t>& ids, const std::vector<IAbstractRegion*>& elements)
{
    return IfValid(false, [&] { return m_regions.CreateRegions(ids, elements); });
}

bool CGroup::DeleteRegion(std::uint32_t id)
{
    return IfValid(false, [&] { return m_regions.DeleteRegion(id); });
}

bool CGroup::DeleteAllRegions(bool transaction)
{
    return InTransaction(transaction, [this] { return m_regions.DeleteAllRegions(); });
}

bool CGroup::AttachRegionNode(const RegionPtr& node, std::uint64_t position)
{
    return IfValid(false, [&] { return m_regions.AttachRegionNode(node, position); });
}

CGroup::RegionPtr CGroup::DetachRegionNode(std::uint32_t id)
{
    return IfValid(RegionPtr(), [&] { return m_regions.DetachRegionNode(id); });
}

bool CGroup::ChangeRegionNodeOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_regions.ChangeRegionNodeOrder(id, position); });
}

// Doors.

CGroup::DoorPtr CGroup::CreateDoor(IAbstractACSDoor* element, std::uint64_t position)
{
    return IfValid(DoorPtr(), [&] { return m_doors.CreateDoor(element, position); });
}

bool CGroup::CreateDoors(std::vector<std::uint32_t>& ids, const std::vector<IAbstractACSDoor*>& elements)
{
    return IfValid(false, [&] { return m_doors.CreateDoors(ids, elements); });
}

bool CGroup::DeleteDoor(std::uint32_t id)
{
    return IfValid(false, [&] { return m_doors.DeleteDoor(id); });
}

bool CGroup::DeleteAllDoors(bool transaction)
{
    return InTransaction(transaction, [this] { return m_doors.DeleteAllDoors(); });
}

bool CGroup::AttachDoorNode(const DoorPtr& node, std::uint64_t position)
{
    return IfValid(false, [&] { return m_doors.AttachDoorNode(node, position); });
}

CGroup::DoorPtr CGroup::DetachDoorNode(std::uint32_t id)
{
    return IfValid(DoorPtr(), [&] { return m_doors.DetachDoorNode(id); });
}

bool CGroup::ChangeDoorNodeOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_doors.ChangeDoorNodeOrder(id, position); });
}

// Channel controllers.

CGroup::ChannelControllerPtr CGroup::CreateChannelController(IAbstractController* element, std::uint64_t position)
{
    return IfValid(ChannelControllerPtr(),
                   [&] { return m_channelControllers.CreateChannelController(element, position); });
}

bool CGroup::CreateChannelControllers(std::vector<std::uint32_t>& ids,
                                      const std::vector<IAbstractController*>& elements)
{
    return IfValid(false, [&] { return m_channelControllers.CreateChannelControllers(ids, elements); });
}

bool CGroup::DeleteChannelController(std::uint32_t id)
{
    return IfValid(false, [&] { return m_channelControllers.DeleteChannelController(id); });
}

bool CGroup::DeleteAllChannelControllers(bool transaction)
{
    return InTransaction(transaction, [this] { return m_channelControllers.DeleteAllChannelControllers(); });
}

bool CGroup::AttachChannelControllerNode(const ChannelControllerPtr& node, std::uint64_t position)
{
    return IfValid(false, [&] { return m_channelControllers.AttachChannelControllerNode(node, position); });
}

CGroup::ChannelControllerPtr CGroup::DetachChannelControllerNode(std::uint32_t id)
{
    return IfValid(ChannelControllerPtr(), [&] { return m_channelControllers.DetachChannelControllerNode(id); });
}

bool CGroup::ChangeChannelControllerNodeOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_channelControllers.ChangeChannelControllerNodeOrder(id, position); });
}

// Alarm outputs.

CGroup::AlarmOutputPtr CGroup::CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position)
{
    return IfValid(AlarmOutputPtr(), [&] { return m_alarmOutputs.CreateAlarmOutput(element, position); });
}

bool CGroup::CreateAlarmOutputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmOutput*>& elements)
{
    return IfValid(false, [&] { return m_alarmOutputs.CreateAlarmOutputs(ids, elements); });
}

bool CGroup::DeleteAlarmOutput(std::uint32_t id)
{
    return IfValid(false, [&] { return m_alarmOutputs.DeleteAlarmOutput(id); });
}

bool CGroup::DeleteAllAlarmOutputs(bool transaction)
{
    return InTransaction(transaction, [this] { return m_alarmOutputs.DeleteAllAlarmOutputs(); });
}

bool CGroup::AttachAlarmOutputNode(const AlarmOutputPtr& node, std::uint64_t position)
{
    return IfValid(false, [&] { return m_alarmOutputs.AttachAlarmOutputNode(node, position); });
}

CGroup::AlarmOutputPtr CGroup::DetachAlarmOutputNode(std::uint32_t id)
{
    return IfValid(AlarmOutputPtr(), [&] { return m_alarmOutputs.DetachAlarmOutputNode(id); });
}

bool CGroup::ChangeAlarmOutputNodeOrder(std::uint32_t id, std::uint64_t position)
{
    return IfValid(false, [&] { return m_alarmOutputs.ChangeAlarmOutputNodeOrder(id, position); });
}

}  // namespace corvane
