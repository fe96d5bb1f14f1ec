#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/PublicInterface/IGroupManager.h"

namespace corvane {

// The group-manager interface over the process-wide group manager. It holds
// nothing, so any number of instances may exist side by side; every copy it
// makes holds one reference to its node or group and is deleted by the
// matching Destroy operation.
class CGroupManagerDeletage final : public IGroupManager
{
public:
    CGroupManagerDeletage() = default;
    ~CGroupManagerDeletage() override = default;

    bool GetAllGroupStructs(std::vector<GroupStruct>& groups) const override;
    bool GetGroupStructByID(GroupStruct& group, std::uint32_t groupID) const override;
    IGroup* CreateGroupCopy(std::uint32_t groupID) const override;
    bool CreataAllGroupCopys(std::vector<IGroup*>& groups) const override;
    bool DestroyGroupCopy(IGroup* group) const override;

    void DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category, std::uint32_t deviceID) const override;
    void DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const override;

    bool GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, std::uint32_t groupID) const override;
    bool GetCameraListingsByGroupID(std::vector<CameraListing>& cameras, std::uint32_t groupID) const override;
    bool GetCameraStructByID(CameraStruct& camera, std::uint32_t cameraID) const override;
    ICamera* CreateCameraCopy(std::uint32_t cameraID) const override;
    bool CreateAllCameraCopys(std::vector<ICamera*>& cameras, std::uint32_t groupID) const override;
    bool DestroyCameraCopy(ICamera* camera) const override;

    bool GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& alarmInputs, std::uint32_t groupID,
                                       bool all) const override;
    bool GetAlarmInputStructByID(AlarmInputStruct& alarmInput, std::uint32_t alarmInputID) const override;
    IAlarmInput* CreateAlarmInputCopy(std::uint32_t alarmInputID) const override;
    bool CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& alarmInputs, std::uint32_t groupID,
                                  bool all) const override;
    bool DestroyAlarmInputCopy(IAlarmInput* alarmInput) const override;

    bool GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, std::uint32_t groupID) const override;
    bool GetRegionStructByRegionID(RegionStruct& region, std::uint32_t regionID) const override;
    IRegion* CreateRegionCopy(std::uint32_t regionID) const override;
    bool CreateAllRegionCopys(std::vector<IRegion*>& regions, std::uint32_t groupID) const override;
    bool DestroyRegionCopy(IRegion* region) const override;

    bool GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, std::uint32_t groupID) const override;
    bool GetDoorStructByDoorID(DoorStruct& door, std::uint32_t doorID) const override;
    IDoor* CreateDoorCopy(std::uint32_t doorID) const override;
    bool CreateAllDoorCopys(std::vector<IDoor*>& doors, std::uint32_t groupID) const override;
    bool DestroyDoorCopy(IDoor* door) const override;

    bool GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                              std::uint32_t groupID) const override;
    bool GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                  std::uint32_t controllerID) const override;
    IChannelController* CreateChannelControllerCopy(std::uint32_t controllerID) const override;
    bool CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                         std::uint32_t groupID) const override;
    bool DestroyChannelControllerCopy(IChannelController* controller) const override;

    bool GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& alarmOutputs,
                                        std::uint32_t groupID) const override;
    bool GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& alarmOutput,
                                             std::uint32_t alarmOutputID) const override;
    IAlarmOutput* CreateAlarmOutputCopy(std::uint32_t alarmOutputID) const override;
    bool CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& alarmOutputs, std::uint32_t groupID) const override;
    bool DestroyAlarmOutputCopy(IAlarmOutput* alarmOutput) const override;

    bool RegisterObserver(IGroupManagerObserver* observer) override;
    bool AsyncUnregisterObserver(IGroupManagerObserver* observer) override;
    bool SyncUnregisterObserver(IGroupManagerObserver* observer) override;
};

}  // namespace corvane
