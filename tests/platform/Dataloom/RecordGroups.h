#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "logical/PublicInterface/IGroup.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/PublicInterface/IGroupManagerObserver.h"
#include "logical/PublicInterface/IGroupObserver.h"

namespace dataloom_test {

// Groups of camera and zone records, and alarm-input records. The controller
// only passes the copies on, so each copy is a distinct address standing for
// its node; the copies given back are counted. A test that reads the copies
// makes real ones by overriding the camera copy operations. Group copies are
// real: a test tells their observers of a group's changes (TellGroup).
class CRecordGroups : public corvane::IGroupManager
{
public:
    struct Group
    {
        std::uint32_t id;
        std::vector<corvane::CameraStruct> cameras;
        std::vector<corvane::RegionStruct> regions;
        std::vector<corvane::DoorStruct> doors{};
    };

    explicit CRecordGroups(std::vector<Group> groups) : m_groups(std::move(groups)) {}

    void AddGroup(std::uint32_t groupID) { m_groups.push_back({groupID, {}, {}}); }

    // At position among the group's cameras, at the end by default.
    void AddCamera(std::uint32_t groupID, const corvane::CameraStruct& camera, std::size_t position = ~std::size_t(0))
    {
        for (Group& group : m_groups) {
            if (group.id == groupID)
                group.cameras.insert(group.cameras.begin() + std::min(position, group.cameras.size()), camera);
        }
    }

    // What the group tells its listeners of a change, as on the notify loop.
    void ReportToGroup(std::uint32_t groupID, corvane::IGroupObserver::Kind kind) const
    {
        corvane::IGroupObserver::Param param;
        param.groupID = groupID;
        param.kind = kind;
        for (const auto& copy : m_groupCopies) {
            if (copy->GetID() == groupID) {
                for (corvane::IGroupObserver* observer : copy->m_observers)
                    observer->UpdateGroupState(param);
            }
        }
    }
    // Copies of groups handed out and not yet given back.
    std::size_t GroupCopiesOut() const { return m_groupCopies.size(); }

    void AddRegion(std::uint32_t groupID, const corvane::RegionStruct& region)
    {
        for (Group& group : m_groups) {
            if (group.id == groupID)
                group.regions.push_back(region);
        }
    }

    void AddDoor(std::uint32_t groupID, const corvane::DoorStruct& door)
    {
        for (Group& group : m_groups) {
            if (group.id == groupID)
                group.doors.push_back(door);
        }
    }

    // Every observer of a copy of the param's group hears it, as on the notify loop.
    void TellGroup(const corvane::IGroupObserver::Param& param) const
    {
        for (const auto& copy : m_groupCopies) {
            if (copy->GetID() != param.groupID)
                continue;
            const std::vector<corvane::IGroupObserver*> observers = copy->m_observers;
            for (corvane::IGroupObserver* observer : observers)
                observer->UpdateGroupState(param);
        }
    }
    std::size_t GroupCopyCount() const { return m_groupCopies.size(); }

    // The camera's record goes, as when the operator deletes the camera.
    void RemoveCamera(std::uint32_t cameraID)
    {
        for (Group& group : m_groups) {
            auto& cameras = group.cameras;
            cameras.erase(
                std::remove_if(cameras.begin(), cameras.end(),
                               [cameraID](const corvane::CameraStruct& camera) { return camera.CameraID == cameraID; }),
                cameras.end());
        }
    }

    // What the camera's record says of it from now on.
    void SetCameraState(std::uint32_t cameraID, bool online, bool enabled)
    {
        for (Group& group : m_groups) {
            for (corvane::CameraStruct& camera : group.cameras) {
                if (camera.CameraID == cameraID) {
                    camera.Online = online;
                    camera.Enable = enabled;
                }
            }
        }
    }

    corvane::ICamera* CameraStandIn(std::uint32_t cameraID) const
    {
        return reinterpret_cast<corvane::ICamera*>(&m_standIns[cameraID]);
    }
    corvane::IRegion* RegionStandIn(std::uint32_t regionID) const
    {
        return reinterpret_cast<corvane::IRegion*>(&m_standIns[regionID]);
    }
    corvane::IAlarmInput* AlarmInputStandIn(std::uint32_t alarmInputID) const
    {
        return reinterpret_cast<corvane::IAlarmInput*>(&m_standIns[alarmInputID]);
    }

    bool GetAllGroupStructs(std::vector<corvane::GroupStruct>& groups) const override
    {
        for (const Group& group : m_groups)
            groups.push_back(StructOf(group.id));
        return true;
    }
    bool GetCameraStructsByGroupID(std::vector<corvane::CameraStruct>& cameras, std::uint32_t groupID) const override
    {
        const Group* group = Find(groupID);
        if (group)
            cameras = group->cameras;
        return group != nullptr;
    }
    bool GetRegionStructsByGroupID(std::vector<corvane::RegionStruct>& regions, std::uint32_t groupID) const override
    {
        const Group* group = Find(groupID);
        if (group)
            regions = group->regions;
        return group != nullptr;
    }
    bool GetCameraStructByID(corvane::CameraStruct& camera, std::uint32_t cameraID) const override
    {
        for (const Group& group : m_groups) {
            for (const corvane::CameraStruct& record : group.cameras) {
                if (record.CameraID == cameraID) {
                    camera = record;
                    return true;
                }
            }
        }
        return false;
    }
    corvane::ICamera* CreateCameraCopy(std::uint32_t cameraID) const override { return CameraStandIn(cameraID); }
    bool DestroyCameraCopy(corvane::ICamera* camera) const override
    {
        m_givenBack.push_back(camera);
        return true;
    }
    corvane::IRegion* CreateRegionCopy(std::uint32_t regionID) const override { return RegionStandIn(regionID); }
    bool DestroyRegionCopy(corvane::IRegion* region) const override
    {
        m_givenBack.push_back(region);
        return true;
    }

    bool GetGroupStructByID(corvane::GroupStruct& group, std::uint32_t groupID) const override
    {
        if (!Find(groupID))
            return false;
        group = StructOf(groupID);
        return true;
    }
    corvane::IGroup* CreateGroupCopy(std::uint32_t groupID) const override
    {
        if (!Find(groupID))
            return nullptr;
        m_groupCopies.push_back(std::make_unique<CGroupCopy>(StructOf(groupID)));
        return m_groupCopies.back().get();
    }
    bool DestroyGroupCopy(corvane::IGroup* group) const override
    {
        const auto found = std::find_if(m_groupCopies.begin(), m_groupCopies.end(),
                                        [group](const auto& copy) { return copy.get() == group; });
        if (found == m_groupCopies.end())
            return false;
        m_groupCopies.erase(found);
        return true;
    }

    // What the look-ups do not use.
    bool CreataAllGroupCopys(std::vector<corvane::IGroup*>&) const override { return false; }
    void DeleteAllLogicalResourcesByDevice(corvane::Device::DeviceCategory, std::uint32_t) const override {}
    void DeleteAllLogicalResourcesByDevice(const std::string&) const override {}
    bool CreateAllCameraCopys(std::vector<corvane::ICamera*>&, std::uint32_t) const override { return false; }
    bool GetAlarmInputStructsByGroupID(std::vector<corvane::AlarmInputStruct>&, std::uint32_t, bool) const override
    {
        return false;
    }
    // Alarm inputs are looked up by ID only, outside the groups.
    bool GetAlarmInputStructByID(corvane::AlarmInputStruct& alarmInput, std::uint32_t alarmInputID) const override
    {
        for (const corvane::AlarmInputStruct& record : m_alarmInputs) {
            if (record.AlarmInputID == alarmInputID) {
                alarmInput = record;
                return true;
            }
        }
        return false;
    }
    corvane::IAlarmInput* CreateAlarmInputCopy(std::uint32_t alarmInputID) const override
    {
        return AlarmInputStandIn(alarmInputID);
    }
    bool CreateAllAlarmInputCopys(std::vector<corvane::IAlarmInput*>&, std::uint32_t, bool) const override
    {
        return false;
    }
    bool DestroyAlarmInputCopy(corvane::IAlarmInput* alarmInput) const override
    {
        m_givenBack.push_back(alarmInput);
        return true;
    }
    bool GetRegionStructByRegionID(corvane::RegionStruct&, std::uint32_t) const override { return false; }
    bool CreateAllRegionCopys(std::vector<corvane::IRegion*>&, std::uint32_t) const override { return false; }
    bool GetDoorStructsByGroupID(std::vector<corvane::DoorStruct>& doors, std::uint32_t groupID) const override
    {
        for (const Group& group : m_groups) {
            if (group.id == groupID) {
                doors = group.doors;
                return true;
            }
        }
        return false;
    }
    bool GetDoorStructByDoorID(corvane::DoorStruct& door, std::uint32_t doorID) const override
    {
        for (const Group& group : m_groups) {
            for (const corvane::DoorStruct& kept : group.doors) {
                if (kept.ID == doorID) {
                    door = kept;
                    return true;
                }
            }
        }
        return false;
    }
    corvane::IDoor* CreateDoorCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllDoorCopys(std::vector<corvane::IDoor*>&, std::uint32_t) const override { return false; }
    bool DestroyDoorCopy(corvane::IDoor*) const override { return false; }
    bool GetChannelControllerStructsByGroupID(std::vector<corvane::ChannelControllerStruct>&,
                                              std::uint32_t) const override
    {
        return false;
    }
    bool GetChannelControllerStructByControllerID(corvane::ChannelControllerStruct&, std::uint32_t) const override
    {
        return false;
    }
    corvane::IChannelController* CreateChannelControllerCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllChannelControllerCopys(std::vector<corvane::IChannelController*>&, std::uint32_t) const override
    {
        return false;
    }
    bool DestroyChannelControllerCopy(corvane::IChannelController*) const override { return false; }
    bool GetAlarmOutputStructsByGroupID(std::vector<corvane::AlarmOutputStruct>&, std::uint32_t) const override
    {
        return false;
    }
    bool GetAlarmOutputStructByAlarmOutputID(corvane::AlarmOutputStruct&, std::uint32_t) const override
    {
        return false;
    }
    corvane::IAlarmOutput* CreateAlarmOutputCopy(std::uint32_t) const override { return nullptr; }
    bool CreateAllAlarmOutputCopys(std::vector<corvane::IAlarmOutput*>&, std::uint32_t) const override { return false; }
    bool DestroyAlarmOutputCopy(corvane::IAlarmOutput*) const override { return false; }
    // Only the last observer is kept, for a test to tell it of changes.
    bool RegisterObserver(corvane::IGroupManagerObserver* observer) override
    {
        m_pObserver = observer;
        return true;
    }
    bool AsyncUnregisterObserver(corvane::IGroupManagerObserver* observer) override
    {
        return SyncUnregisterObserver(observer);
    }
    bool SyncUnregisterObserver(corvane::IGroupManagerObserver* observer) override
    {
        if (observer != m_pObserver)
            return false;
        m_pObserver = nullptr;
        return true;
    }

    mutable std::vector<const void*> m_givenBack;
    std::vector<corvane::AlarmInputStruct> m_alarmInputs;
    corvane::IGroupManagerObserver* m_pObserver = nullptr;

private:
    class CGroupCopy final : public corvane::IGroup
    {
    public:
        explicit CGroupCopy(corvane::GroupStruct group) : m_group(std::move(group)) {}
        std::uint32_t GetID() const override { return m_group.ID; }
        std::string GetName() const override { return m_group.Name; }
        bool IsThirdParty() const override { return m_group.IsThirdParty; }
        corvane::GroupStruct ToStruct() const override { return m_group; }
        bool RegisterObserver(corvane::IGroupObserver* observer) override
        {
            m_observers.push_back(observer);
            return true;
        }
        bool AsyncUnregisterObserver(corvane::IGroupObserver* observer) override
        {
            return SyncUnregisterObserver(observer);
        }
        bool SyncUnregisterObserver(corvane::IGroupObserver* observer) override
        {
            m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
            return true;
        }

        const corvane::GroupStruct m_group;
        std::vector<corvane::IGroupObserver*> m_observers;
    };

    static corvane::GroupStruct StructOf(std::uint32_t groupID)
    {
        return {groupID, "Group " + std::to_string(groupID), false};
    }

    const Group* Find(std::uint32_t groupID) const
    {
        for (const Group& group : m_groups) {
            if (group.id == groupID)
                return &group;
        }
        return nullptr;
    }

    std::vector<Group> m_groups;
    mutable std::map<std::uint32_t, int> m_standIns;
    mutable std::vector<std::unique_ptr<CGroupCopy>> m_groupCopies;
};

}  // namespace dataloom_test
