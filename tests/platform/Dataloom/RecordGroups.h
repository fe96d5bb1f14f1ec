#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "logical/Entity/IGroupManagerObserver.h"
#include "logical/PublicInterface/IGroupManager.h"

namespace dataloom_test {

// Groups of camera and zone records, and alarm-input records. The controller
// only passes the copies on, so each copy is a distinct address standing for
// its node; the copies given back are counted. A test that reads the copies
// makes real ones by overriding the camera copy operations.
class CRecordGroups : public corvane::IGroupManager
{
public:
    struct Group
    {
        std::uint32_t id;
        std::vector<corvane::CameraStruct> cameras;
        std::vector<corvane::RegionStruct> regions;
    };

    explicit CRecordGroups(std::vector<Group> groups) : m_groups(std::move(groups)) {}

    void AddCamera(std::uint32_t groupID, const corvane::CameraStruct& camera)
    {
        for (Group& group : m_groups) {
            if (group.id == groupID)
                group.cameras.push_back(camera);
        }
    }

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
            groups.push_back({group.id, "Group " + std::to_string(group.id), false});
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

    // What the look-ups do not use.
    bool GetGroupStructByID(corvane::GroupStruct&, std::uint32_t) const override { return false; }
    corvane::IGroup* CreateGroupCopy(std::uint32_t) const override { return nullptr; }
    bool CreataAllGroupCopys(std::vector<corvane::IGroup*>&) const override { return false; }
    bool DestroyGroupCopy(corvane::IGroup*) const override { return false; }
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
    bool GetDoorStructsByGroupID(std::vector<corvane::DoorStruct>&, std::uint32_t) const override { return false; }
    bool GetDoorStructByDoorID(corvane::DoorStruct&, std::uint32_t) const override { return false; }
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
};

}  // namespace dataloom_test
