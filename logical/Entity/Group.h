#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/AlarmInputGroup.h"
#include "logical/Entity/AlarmOutputGroup.h"
#include "logical/Entity/CameraGroup.h"
#include "logical/Entity/ChannelControllerGroup.h"
#include "logical/Entity/DoorGroup.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/GuardedName.h"
#include "logical/Entity/INodeCollectionHost.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/RegionGroup.h"
#include "logical/PublicInterface/GroupStruct.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace corvane {

// A named, ordered container of resource nodes: one collection per node
// kind, its own row of table Grouping, and observers that hear of renames and
// of every node added, removed or moved inside it. The group manager creates,
// orders and deletes groups; a deleted group refuses its changes with code 2
// while holders may still read it.
class CGroup : public CEntity, public INodeCollectionHost, public Foundry::CNonThreadSafe
{
public:
    using CameraPtr = CCameraGroup::CameraPtr;
    using AlarmInputPtr = CAlarmInputGroup::AlarmInputPtr;
    using RegionPtr = CRegionGroup::RegionPtr;
    using DoorPtr = CDoorGroup::NodePtr;
    using ChannelControllerPtr = CChannelControllerGroup::NodePtr;
    using AlarmOutputPtr = CAlarmOutputGroup::NodePtr;

    // With load set, the six collections read their rows at once.
    CGroup(std::uint32_t id, const std::string& name, bool isThirdParty, std::uint64_t sequence, bool load);
    ~CGroup() override;

    std::string GetName() const;
    bool IsThirdParty() const { return m_bIsThirdParty; }
    GroupStruct ToStruct() const;
    // Code 210 when another group has the name (letter case counts).
    bool SetName(const std::string& name);

    // All bits set once the group is deleted.
    std::uint64_t GetSequence() const;
    // In memory; SaveSequence writes it, deleted or not.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence() const;
    // Writes the positions of all nodes of the six kinds.
    bool SaveElementsOrders() const;
    // Gives every element back and empties the collections in memory; the
    // group manager calls it under its own lock.
    void DetachAllElementsNTS();
    void RemoveSMSID(std::uint32_t smsID);
    void RemoveStorageServerID(const std::string& storageServerGUID);

    // INodeCollectionHost
    std::uint32_t GetHostGroupID() const override { return GetID(); }
    std::string GetHostGroupName() const override { return GetName(); }
    void PostGroupChange(const IGroupObserver::Param& param) override { AddToNotifyQueue(param); }

    bool RegisterObserver(IGroupObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(IGroupObserver* observer) { return m_observers.AsyncUnregisterObserver(observer); }
    bool SyncUnregisterObserver(IGroupObserver* observer) { return m_observers.SyncUnregisterObserver(observer); }
    void AddToNotifyQueue(const IGroupObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const IGroupObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

    // The per-kind operations: changes and full listings of cameras and alarm
    // inputs refuse with code 2 on a deleted group; look-ups and counts answer.
    CameraPtr CreateCamera(IAbstractChannel* element, std::uint64_t position);
    Foundry::CScopedRefptr<CSkyletCamera> CreateCamera(IAbstractSkyletChannel* element, std::uint64_t position);
    bool CreateCameras(std::vector<std::uint32_t>& ids, const std::vector<IAbstractChannel*>& elements);
    bool CreateCamerasByChanOrder(std::vector<IAbstractChannel*>& notCreated,
                                  const std::vector<IAbstractChannel*>& channels);
    bool DeleteCamera(std::uint32_t id);
    bool DeleteCameraByChannelGUID(const std::string& channelGUID, const std::string& pluginID);
    // With transaction set, the deletions are written in one transaction.
    bool DeleteAllCameras(bool transaction);
    bool GetAllCameras(CCameraGroup::CameraList& cameras) const;
    bool AttachCamera(const CameraPtr& camera, std::uint64_t position);
    CameraPtr DetachCamera(std::uint32_t id);
    bool ChangeCameraOrder(std::uint32_t id, std::uint64_t position);
    CameraPtr FindCameraByID(std::uint32_t id) const { return m_cameras.FindCameraByID(id); }
    CameraPtr FindCameraByIChannelGUID(const std::string& channelGUID, const std::string& pluginID) const
    {
        return m_cameras.FindCameraByIChannelGUID(channelGUID, pluginID);
    }
    CameraPtr FindCameraByIChannelID(std::uint32_t channelID, const std::string& pluginID) const
    {
        return m_cameras.FindCameraByIChannelID(channelID, pluginID);
    }
    std::uint64_t GetCurrentCameraCount() const { return m_cameras.GetCurrentCameraCount(); }

    AlarmInputPtr CreateAlarmInput(IAbstractAlarmInput* element, std::uint64_t position);
    bool CreateAlarmInputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmInput*>& elements);
    bool CreateAlarmInputByOrder(std::vector<IAbstractAlarmInput*>& matched,
                                 const std::vector<IAbstractAlarmInput*>& elements);
    bool DeleteAlarmInput(std::uint32_t id);
    bool DeleteAllAlarmInputs(bool transaction);
    // With all false, inputs of type 4 are left out.
    bool GetAllAlarmInputs(CAlarmInputGroup::AlarmInputList& nodes, bool all) const;
    bool AttachAlarmInputNode(const AlarmInputPtr& node, std::uint64_t position);
    AlarmInputPtr DetachAlarmInputNode(std::uint32_t id);
    bool ChangeAlarmInputNodeOrder(std::uint32_t id, std::uint64_t position);
    AlarmInputPtr FindAlarmInputByID(std::uint32_t id) const { return m_alarmInputs.FindAlarmInputByID(id); }
    AlarmInputPtr FindAlarmInputByAbsIAlarmInputGUID(const std::string& guid, const std::string& pluginID) const
    {
        return m_alarmInputs.FindAlarmInputByAbsIAlarmInputGUID(guid, pluginID);
    }
    AlarmInputPtr FindAlarmInputNodeByAbsAlarmInputGUID(const std::string& guid) const
    {
        return m_alarmInputs.FindAlarmInputNodeByAbsAlarmInputGUID(guid);
    }
    std::uint64_t GetCurrentAlarmInputCount() const { return m_alarmInputs.GetCurrentAlarmInputCount(); }

    RegionPtr CreateRegion(IAbstractRegion* element, std::uint64_t position);
    bool CreateRegions(std::vector<std::uint32_t>& ids, const std::vector<IAbstractRegion*>& elements);
    bool DeleteRegion(std::uint32_t id);
    bool DeleteAllRegions(bool transaction);
    bool AttachRegionNode(const RegionPtr& node, std::uint64_t position);
    RegionPtr DetachRegionNode(std::uint32_t id);
    bool ChangeRegionNodeOrder(std::uint32_t id, std::uint64_t position);
    bool GetAllRegions(CRegionGroup::RegionList& nodes) const { return m_regions.GetAllRegions(nodes); }
    RegionPtr FindRegionByRegionID(std::uint32_t id) const { return m_regions.FindRegionByRegionID(id); }
    RegionPtr FindRegionByAbsRegionGUID(const std::string& guid) const
    {
        return m_regions.FindRegionByAbstractRegionGUID(guid);
    }
    RegionPtr FindRegionByAbsRegionGUID(const std::string& guid, const std::string& pluginID) const
    {
        return m_regions.FindRegionByAbstractRegionGUID(guid, pluginID);
    }
    std::uint64_t GetCurrentRegionCount() const { return m_regions.GetCurrentRegionCount(); }

    DoorPtr CreateDoor(IAbstractACSDoor* element, std::uint64_t position);
    bool CreateDoors(std::vector<std::uint32_t>& ids, const std::vector<IAbstractACSDoor*>& elements);
    bool DeleteDoor(std::uint32_t id);
    bool DeleteAllDoors(bool transaction);
    bool AttachDoorNode(const DoorPtr& node, std::uint64_t position);
    DoorPtr DetachDoorNode(std::uint32_t id);
    bool ChangeDoorNodeOrder(std::uint32_t id, std::uint64_t position);
    bool GetAllDoors(CDoorGroup::NodeList& nodes) const { return m_doors.GetAllDoors(nodes); }
    DoorPtr FindDoorByDoorID(std::uint32_t id) const { return m_doors.FindDoorByDoorID(id); }
    DoorPtr FindDoorByAbsDoorGUID(const std::string& guid) const { return m_doors.FindDoorByAbstractDoorGUID(guid); }
    DoorPtr FindDoorByAbsDoorGUID(const std::string& guid, const std::string& pluginID) const
    {
        return m_doors.FindDoorByAbstractDoorGUID(guid, pluginID);
    }
    std::uint64_t GetCurrentDoorCount() const { return m_doors.GetCurrentDoorCount(); }

    ChannelControllerPtr CreateChannelController(IAbstractController* element, std::uint64_t position);
    bool CreateChannelControllers(std::vector<std::uint32_t>& ids, const std::vector<IAbstractController*>& elements);
    bool DeleteChannelController(std::uint32_t id);
    bool DeleteAllChannelControllers(bool transaction);
    bool AttachChannelControllerNode(const ChannelControllerPtr& node, std::uint64_t position);
    ChannelControllerPtr DetachChannelControllerNode(std::uint32_t id);
    bool ChangeChannelControllerNodeOrder(std::uint32_t id, std::uint64_t position);
    bool GetAllChannelControllers(CChannelControllerGroup::NodeList& nodes) const
    {
        return m_channelControllers.GetAllChannelControllers(nodes);
    }
    ChannelControllerPtr FindChannelControllerByChannelControllerID(std::uint32_t id) const
    {
        return m_channelControllers.FindChannelControllerByChannelControllerID(id);
    }
    ChannelControllerPtr FindChannelControllerByAbsControllerGUID(const std::string& guid) const
    {
        return m_channelControllers.FindChannelControllerByAbstractControllerGUID(guid);
    }
    ChannelControllerPtr FindChannelControllerByAbsControllerGUID(const std::string& guid,
                                                                  const std::string& pluginID) const
    {
        return m_channelControllers.FindChannelControllerByAbstractControllerGUID(guid, pluginID);
    }
    std::uint64_t GetCurrentChannelControllerCount() const
    {
        return m_channelControllers.GetCurrentChannelControllerCount();
    }

    AlarmOutputPtr CreateAlarmOutput(IAbstractAlarmOutput* element, std::uint64_t position);
    bool CreateAlarmOutputs(std::vector<std::uint32_t>& ids, const std::vector<IAbstractAlarmOutput*>& elements);
    bool DeleteAlarmOutput(std::uint32_t id);
    bool DeleteAllAlarmOutputs(bool transaction);
    bool AttachAlarmOutputNode(const AlarmOutputPtr& node, std::uint64_t position);
    AlarmOutputPtr DetachAlarmOutputNode(std::uint32_t id);
    bool ChangeAlarmOutputNodeOrder(std::uint32_t id, std::uint64_t position);
    bool GetAllAlarmOutputs(CAlarmOutputGroup::NodeList& nodes) const
    {
        return m_alarmOutputs.GetAllAlarmOutputs(nodes);
    }
    AlarmOutputPtr FindAlarmOutputByAlarmOutputID(std::uint32_t id) const
    {
        return m_alarmOutputs.FindAlarmOutputByAlarmOutputID(id);
    }
    AlarmOutputPtr FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid) const
    {
        return m_alarmOutputs.FindAlarmOutputByAbstractAlarmOutputGUID(guid);
    }
    AlarmOutputPtr FindAlarmOutputByAbsAlarmOutputGUID(const std::string& guid, const std::string& pluginID) const
    {
        return m_alarmOutputs.FindAlarmOutputByAbstractAlarmOutputGUID(guid, pluginID);
    }
    std::uint64_t GetCurrentAlarmOutputCount() const { return m_alarmOutputs.GetCurrentAlarmOutputCount(); }

private:
    // call() when the group is valid; else code 2 and refused.
    template <class Result, class Call>
    Result IfValid(Result refused, Call&& call) const;
    // call() bracketed in one entity transaction when transaction is set;
    // false when call() fails or the transaction does not commit.
    template <class Call>
    bool InTransaction(bool transaction, Call&& call);

    CGuardedName m_name;
    const bool m_bIsThirdParty;
    std::atomic<std::uint64_t> m_nSequence;
    CCameraGroup m_cameras{this};
    CAlarmInputGroup m_alarmInputs{this};
    CRegionGroup m_regions{this};
    CDoorGroup m_doors{this};
    CChannelControllerGroup m_channelControllers{this};
    CAlarmOutputGroup m_alarmOutputs{this};
    // Last, so it goes first: no notification reaches a half-destroyed group.
    CObserverableWrap<CGroup, IGroupObserver> m_observers{this, &IGroupObserver::UpdateGroupState};
};

}  // namespace corvane
