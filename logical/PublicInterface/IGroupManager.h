#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/AlarmOutputStruct.h"
#include "logical/PublicInterface/CameraListing.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/GroupStruct.h"
#include "logical/PublicInterface/RegionStruct.h"

namespace corvane {

class IAlarmInput;
class IAlarmOutput;
class ICamera;
class IChannelController;
class IDoor;
class IGroup;
class IGroupManagerObserver;
class IRegion;

// The resource tree as the plug-ins and the maker's libraries read it. For
// groups and each of the six node kinds it hands out value records, which the
// caller keeps, and copies, which the caller owns and gives back through the
// matching Destroy operation. An ID that matches nothing gives false (or null)
// and leaves the caller's record or list as it was. The order of the
// operations is fixed: plug-ins and the maker's libraries are compiled
// against it.
class IGroupManager
{
public:
    virtual ~IGroupManager() = default;

    virtual bool GetAllGroupStructs(std::vector<GroupStruct>& groups) const = 0;
    virtual bool GetGroupStructByID(GroupStruct& group, std::uint32_t groupID) const = 0;
    virtual IGroup* CreateGroupCopy(std::uint32_t groupID) const = 0;
    virtual bool CreataAllGroupCopys(std::vector<IGroup*>& groups) const = 0;
    virtual bool DestroyGroupCopy(IGroup* group) const = 0;

    // The cameras of that device only; its other nodes stay.
    virtual void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, std::uint32_t deviceID) const = 0;
    // Every node of that device, of all six kinds.
    virtual void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const = 0;

    virtual bool GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, std::uint32_t groupID) const = 0;
    virtual bool GetCameraStructByID(CameraStruct& camera, std::uint32_t cameraID) const = 0;
    // A cloud camera's copy is also an ISkyletCamera.
    virtual ICamera* CreateCameraCopy(std::uint32_t cameraID) const = 0;
    // Overwrites the list's pointers: copies still in it must be destroyed first.
    virtual bool CreateAllCameraCopys(std::vector<ICamera*>& cameras, std::uint32_t groupID) const = 0;
    virtual bool DestroyCameraCopy(ICamera* camera) const = 0;

    // With all false, alarm inputs of type 4 are left out.
    virtual bool GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& alarmInputs, std::uint32_t groupID,
                                               bool all) const = 0;
    virtual bool GetAlarmInputStructByID(AlarmInputStruct& alarmInput, std::uint32_t alarmInputID) const = 0;
    virtual IAlarmInput* CreateAlarmInputCopy(std::uint32_t alarmInputID) const = 0;
    virtual bool CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& alarmInputs, std::uint32_t groupID,
                                          bool all) const = 0;
    virtual bool DestroyAlarmInputCopy(IAlarmInput* alarmInput) const = 0;

    virtual bool GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, std::uint32_t groupID) const = 0;
    virtual bool GetRegionStructByRegionID(RegionStruct& region, std::uint32_t regionID) const = 0;
    virtual IRegion* CreateRegionCopy(std::uint32_t regionID) const = 0;
    virtual bool CreateAllRegionCopys(std::vector<IRegion*>& regions, std::uint32_t groupID) const = 0;
    virtual bool DestroyRegionCopy(IRegion* region) const = 0;

    virtual bool GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, std::uint32_t groupID) const = 0;
    virtual bool GetDoorStructByDoorID(DoorStruct& door, std::uint32_t doorID) const = 0;
    virtual IDoor* CreateDoorCopy(std::uint32_t doorID) const = 0;
    virtual bool CreateAllDoorCopys(std::vector<IDoor*>& doors, std::uint32_t groupID) const = 0;
    virtual bool DestroyDoorCopy(IDoor* door) const = 0;

    virtual bool GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                                      std::uint32_t groupID) const = 0;
    virtual bool GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                          std::uint32_t controllerID) const = 0;
    virtual IChannelController* CreateChannelControllerCopy(std::uint32_t controllerID) const = 0;
    virtual bool CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                                 std::uint32_t groupID) const = 0;
    virtual bool DestroyChannelControllerCopy(IChannelController* controller) const = 0;

    virtual bool GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& alarmOutputs,
                                                std::uint32_t groupID) const = 0;
    virtual bool GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& alarmOutput,
                                                     std::uint32_t alarmOutputID) const = 0;
    virtual IAlarmOutput* CreateAlarmOutputCopy(std::uint32_t alarmOutputID) const = 0;
    virtual bool CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& alarmOutputs, std::uint32_t groupID) const = 0;
    virtual bool DestroyAlarmOutputCopy(IAlarmOutput* alarmOutput) const = 0;

    // The contract of ICamera's three observer operations.
    virtual bool RegisterObserver(IGroupManagerObserver* observer) = 0;
    virtual bool AsyncUnregisterObserver(IGroupManagerObserver* observer) = 0;
    virtual bool SyncUnregisterObserver(IGroupManagerObserver* observer) = 0;

    // What GetCameraStructsByGroupID gives, cut to what a tree shows; a
    // manager that can list it without the whole records does so. Last, so
    // that the operations above keep their places.
    virtual bool GetCameraListingsByGroupID(std::vector<CameraListing>& cameras, std::uint32_t groupID) const
    {
        std::vector<CameraStruct> records;
        if (!GetCameraStructsByGroupID(records, groupID))
            return false;
        cameras.clear();
        cameras.reserve(records.size());
        for (const CameraStruct& record : records)
            cameras.push_back(ListingOf(record));
        return true;
    }
};

}  // namespace corvane
