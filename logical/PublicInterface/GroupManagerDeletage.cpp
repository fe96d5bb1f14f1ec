#include "logical/PublicInterface/GroupManagerDeletage.h"

#include "libFoundry/Log.h"
#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/SkyletCamera.h"
#include "logical/PublicInterface/AlarmInputDelegate.h"
#include "logical/PublicInterface/AlarmOutputNodeDelegate.h"
#include "logical/PublicInterface/CameraDelegate.h"
#include "logical/PublicInterface/ChannelControllerNodeDelegate.h"
#include "logical/PublicInterface/DelegateLists.h"
#include "logical/PublicInterface/DoorNodeDelegate.h"
#include "logical/PublicInterface/GroupDelegate.h"
#include "logical/PublicInterface/RegionDelegate.h"
#include "logical/PublicInterface/SkyletCameraDelegate.h"

namespace corvane {

namespace {

CGroupManager& GroupManagerTree()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

template <class Node>
using NodeList = std::vector<Foundry::CScopedRefptr<Node>>;

// The copy class of each kind; only a camera's depends on its node.
IGroup* MakeCopy(const CGroupManager::GroupPtr& group)
{
    return new CGroupDelegate(group);
}

// A camera of the cloud category is copied as a cloud camera only when its
// node is one: a plain node must never be taken for a cloud node.
ICamera* MakeCopy(const CGroupManager::CameraPtr& camera)
{
    if (camera->GetDeviceCategoty() != Device::CloudDevice)
        return new CCameraDelegate(camera);
    if (auto* cloud = dynamic_cast<CSkyletCamera*>(camera.get()))
        return new CSkyletCameraDelegate(Foundry::CScopedRefptr<CSkyletCamera>(cloud));
    FOUNDRY_LOG_WARN("Vexl", "Camera %u reports a cloud device but is not a cloud camera; it is copied as a camera.",
                     camera->GetID());
    return new CCameraDelegate(camera);
}

IAlarmInput* MakeCopy(const CGroupManager::AlarmInputPtr& node)
{
    return new CAlarmInputDelegate(node);
}

IRegion* MakeCopy(const CGroupManager::RegionPtr& node)
{
    return new CRegionDelegate(node);
}

IDoor* MakeCopy(const CGroupManager::DoorPtr& node)
{
    return new CDoorNodeDelegate(node);
}

IChannelController* MakeCopy(const CGroupManager::ChannelControllerPtr& node)
{
    return new CChannelControllerNodeDelegate(node);
}

IAlarmOutput* MakeCopy(const CGroupManager::AlarmOutputPtr& node)
{
    return new CAlarmOutputNodeDelegate(node);
}

// False, and the record untouched, for no node.
template <class Record, class NodePtr>
bool FillRecord(Record& record, const NodePtr& node)
{
    if (!node)
        return false;
    record = node->ToStruct();
    return true;
}

template <class NodePtr>
auto CopyOf(const NodePtr& node) -> decltype(MakeCopy(node))
{
    return node ? MakeCopy(node) : nullptr;
}

// Copies of the nodes list(nodes) finds, each of its kind's copy class.
template <class Node, class Copy, class List>
bool ListNodeCopies(std::vector<Copy*>& copies, List&& list)
{
    return ListCopiesWith<Node>(copies, std::forward<List>(list), [](const auto& node) { return MakeCopy(node); });
}

// Deleting the copy releases its reference to the node.
template <class Copy>
bool DestroyCopy(Copy* copy)
{
    delete copy;
    return true;
}

}  // namespace

bool CGroupManagerDeletage::GetAllGroupStructs(std::vector<GroupStruct>& groups) const
{
    return ListRecords<CGroup>(groups, [](auto& nodes) { return GroupManagerTree().GetAllGroups(nodes); });
}

bool CGroupManagerDeletage::GetGroupStructByID(GroupStruct& group, std::uint32_t groupID) const
{
    return FillRecord(group, GroupManagerTree().FindGroupByID(groupID));
}

IGroup* CGroupManagerDeletage::CreateGroupCopy(std::uint32_t groupID) const
{
    return CopyOf(GroupManagerTree().FindGroupByID(groupID));
}

bool CGroupManagerDeletage::CreataAllGroupCopys(std::vector<IGroup*>& groups) const
{
    return ListNodeCopies<CGroup>(groups, [](auto& nodes) { return GroupManagerTree().GetAllGroups(nodes); });
}

bool CGroupManagerDeletage::DestroyGroupCopy(IGroup* group) const
{
    return DestroyCopy(group);
}

void CGroupManagerDeletage::DeleteAllLogicalResourcesByDevice(Device::DeviceCategory category,
                                                              std::uint32_t deviceID) const
{
    GroupManagerTree().DeleteAllLogicalResourcesByDevice(category, deviceID);
}

void CGroupManagerDeletage::DeleteAllLogicalResourcesByDevice(const std::string& deviceGUID) const
{
    GroupManagerTree().DeleteAllLogicalResourcesByDevice(deviceGUID);
}

bool CGroupManagerDeletage::GetCameraStructsByGroupID(std::vector<CameraStruct>& cameras, std::uint32_t groupID) const
{
    return ListRecords<CCamera>(
        cameras, [groupID](auto& nodes) { return GroupManagerTree().FindCamerasByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetCameraListingsByGroupID(std::vector<CameraListing>& cameras,
                                                       std::uint32_t groupID) const
{
    return ListRecordsWith<CCamera>(
        cameras, [groupID](auto& nodes) { return GroupManagerTree().FindCamerasByGroupID(nodes, groupID); },
        [](const CCamera& camera) { return camera.ToListing(); });
}

bool CGroupManagerDeletage::GetCameraStructByID(CameraStruct& camera, std::uint32_t cameraID) const
{
    return FillRecord(camera, GroupManagerTree().FindCameraByID(cameraID));
}

ICamera* CGroupManagerDeletage::CreateCameraCopy(std::uint32_t cameraID) const
{
    return CopyOf(GroupManagerTree().FindCameraByID(cameraID));
}

bool CGroupManagerDeletage::CreateAllCameraCopys(std::vector<ICamera*>& cameras, std::uint32_t groupID) const
{
    return ListNodeCopies<CCamera>(
        cameras, [groupID](auto& nodes) { return GroupManagerTree().FindCamerasByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::DestroyCameraCopy(ICamera* camera) const
{
    return DestroyCopy(camera);
}

bool CGroupManagerDeletage::GetAlarmInputStructsByGroupID(std::vector<AlarmInputStruct>& alarmInputs,
                                                          std::uint32_t groupID, bool all) const
{
    return ListRecords<CAlarmInputNode>(alarmInputs, [groupID, all](auto& nodes) {
        return GroupManagerTree().FindAlarmInputNodesByGroupID(nodes, groupID, all);
    });
}

bool CGroupManagerDeletage::GetAlarmInputStructByID(AlarmInputStruct& alarmInput, std::uint32_t alarmInputID) const
{
    return FillRecord(alarmInput, GroupManagerTree().FindAlarmInputNodeByID(alarmInputID));
}

IAlarmInput* CGroupManagerDeletage::CreateAlarmInputCopy(std::uint32_t alarmInputID) const
{
    return CopyOf(GroupManagerTree().FindAlarmInputNodeByID(alarmInputID));
}

bool CGroupManagerDeletage::CreateAllAlarmInputCopys(std::vector<IAlarmInput*>& alarmInputs, std::uint32_t groupID,
                                                     bool all) const
{
    return ListNodeCopies<CAlarmInputNode>(alarmInputs, [groupID, all](auto& nodes) {
        return GroupManagerTree().FindAlarmInputNodesByGroupID(nodes, groupID, all);
    });
}

bool CGroupManagerDeletage::DestroyAlarmInputCopy(IAlarmInput* alarmInput) const
{
    return DestroyCopy(alarmInput);
}

bool CGroupManagerDeletage::GetRegionStructsByGroupID(std::vector<RegionStruct>& regions, std::uint32_t groupID) const
{
    return ListRecords<CRegionNode>(
        regions, [groupID](auto& nodes) { return GroupManagerTree().FindRegionNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetRegionStructByRegionID(RegionStruct& region, std::uint32_t regionID) const
{
    return FillRecord(region, GroupManagerTree().FindRegionNodeByRegionID(regionID));
}

IRegion* CGroupManagerDeletage::CreateRegionCopy(std::uint32_t regionID) const
{
    return CopyOf(GroupManagerTree().FindRegionNodeByRegionID(regionID));
}

bool CGroupManagerDeletage::CreateAllRegionCopys(std::vector<IRegion*>& regions, std::uint32_t groupID) const
{
    return ListNodeCopies<CRegionNode>(
        regions, [groupID](auto& nodes) { return GroupManagerTree().FindRegionNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::DestroyRegionCopy(IRegion* region) const
{
    return DestroyCopy(region);
}

bool CGroupManagerDeletage::GetDoorStructsByGroupID(std::vector<DoorStruct>& doors, std::uint32_t groupID) const
{
    return ListRecords<CDoorNode>(
        doors, [groupID](auto& nodes) { return GroupManagerTree().FindDoorNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::GetDoorStructByDoorID(DoorStruct& door, std::uint32_t doorID) const
{
    return FillRecord(door, GroupManagerTree().FindDoorNodeByDoorID(doorID));
}

IDoor* CGroupManagerDeletage::CreateDoorCopy(std::uint32_t doorID) const
{
    return CopyOf(GroupManagerTree().FindDoorNodeByDoorID(doorID));
}

bool CGroupManagerDeletage::CreateAllDoorCopys(std::vector<IDoor*>& doors, std::uint32_t groupID) const
{
    return ListNodeCopies<CDoorNode>(
        doors, [groupID](auto& nodes) { return GroupManagerTree().FindDoorNodesByGroupID(nodes, groupID); });
}

bool CGroupManagerDeletage::DestroyDoorCopy(IDoor* door) const
{
    return DestroyCopy(door);
}

bool CGroupManagerDeletage::GetChannelControllerStructsByGroupID(std::vector<ChannelControllerStruct>& controllers,
                                                                 std::uint32_t groupID) const
{
    return ListRecords<CChannelControllerNode>(controllers, [groupID](auto& nodes) {
        return GroupManagerTree().FindChannelControllerNodesByGroupID(nodes, groupID);
    });
}

bool CGroupManagerDeletage::GetChannelControllerStructByControllerID(ChannelControllerStruct& controller,
                                                                     std::uint32_t controllerID) const
{
    return FillRecord(controller, GroupManagerTree().FindChannelControllerNodeByChannelControllerID(controllerID));
}

IChannelController* CGroupManagerDeletage::CreateChannelControllerCopy(std::uint32_t controllerID) const
{
    return CopyOf(GroupManagerTree().FindChannelControllerNodeByChannelControllerID(controllerID));
}

bool CGroupManagerDeletage::CreateAllChannelControllerCopys(std::vector<IChannelController*>& controllers,
                                                            std::uint32_t groupID) const
{
    return ListNodeCopies<CChannelControllerNode>(controllers, [groupID](auto& nodes) {
        return GroupManagerTree().FindChannelControllerNodesByGroupID(nodes, groupID);
    });
}

bool CGroupManagerDeletage::DestroyChannelControllerCopy(IChannelController* controller) const
{
    return DestroyCopy(controller);
}

bool CGroupManagerDeletage::GetAlarmOutputStructsByGroupID(std::vector<AlarmOutputStruct>& alarmOutputs,
                                                           std::uint32_t groupID) const
{
    return ListRecords<CAlarmOutputNode>(alarmOutputs, [groupID](auto& nodes) {
        return GroupManagerTree().FindAlarmOutputNodesByGroupID(nodes, groupID);
    });
}

bool CGroupManagerDeletage::GetAlarmOutputStructByAlarmOutputID(AlarmOutputStruct& alarmOutput,
                                                                std::uint32_t alarmOutputID) const
{
    return FillRecord(alarmOutput, GroupManagerTree().FindAlarmOutputNodeByAlarmOutputID(alarmOutputID));
}

IAlarmOutput* CGroupManagerDeletage::CreateAlarmOutputCopy(std::uint32_t alarmOutputID) const
{
    return CopyOf(GroupManagerTree().FindAlarmOutputNodeByAlarmOutputID(alarmOutputID));
}

bool CGroupManagerDeletage::CreateAllAlarmOutputCopys(std::vector<IAlarmOutput*>& alarmOutputs,
                                                      std::uint32_t groupID) const
{
    return ListNodeCopies<CAlarmOutputNode>(alarmOutputs, [groupID](auto& nodes) {
        return GroupManagerTree().FindAlarmOutputNodesByGroupID(nodes, groupID);
    });
}

bool CGroupManagerDeletage::DestroyAlarmOutputCopy(IAlarmOutput* alarmOutput) const
{
    return DestroyCopy(alarmOutput);
}

bool CGroupManagerDeletage::RegisterObserver(IGroupManagerObserver* observer)
{
    return GroupManagerTree().RegisterObserver(observer);
}

bool CGroupManagerDeletage::AsyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return GroupManagerTree().AsyncUnregisterObserver(observer);
}

bool CGroupManagerDeletage::SyncUnregisterObserver(IGroupManagerObserver* observer)
{
    return GroupManagerTree().SyncUnregisterObserver(observer);
}

}  // namespace corvane
