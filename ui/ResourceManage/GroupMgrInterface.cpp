#include "ui/ResourceManage/GroupMgrInterface.h"

#include <algorithm>

#include <QObject>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/AlarmInputNode.h"
#include "logical/Entity/AlarmOutputNode.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/ChannelControllerNode.h"
#include "logical/Entity/DoorNode.h"
#include "logical/Entity/Group.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/RegionNode.h"
#include "ui/Public/ClientObjects.h"

namespace group_mgr_facade {

using corvane::CGroup;
using corvane::CGroupManager;

// What the operations on one kind of resource node use of the group manager,
// of the node and of the controller's log writers. A kind without a log
// writer is not written to the manage log.
template <class Node, class Element>
struct ResourceKind
{
    using Ptr = Foundry::CScopedRefptr<Node>;
    using Record = decltype(std::declval<const Node&>().ToStruct());

    Ptr (CGroupManager::*create)(Element*, std::uint32_t, std::uint64_t);
    Ptr (CGroupManager::*find)(std::uint32_t) const;
    Ptr (CGroup::*findInGroup)(std::uint32_t) const;
    bool (CGroupManager::*remove)(std::uint32_t);
    bool (CGroupManager::*removeFromGroup)(std::uint32_t, std::uint32_t);
    bool (CGroupManager::*move)(std::uint32_t, std::uint32_t, std::uint32_t, std::uint64_t);
    std::string (Node::*name)() const;
    bool (CPublicClientController::*log)(std::int32_t, const Record&);
    const char* deleteTitle;
    const char* renameTitle;
};

enum ManageLogType : std::int32_t
{
    kGroupAdded = 100,
    kGroupRenamed = 101,
    kGroupRemoved = 102,
    kResourceAdded = 103,
    kResourceRenamed = 104,
    kResourceRemoved = 105,
};

const ResourceKind<corvane::CCamera, corvane::IAbstractChannel> kCameras{
    &CGroupManager::CreateCamera,
    &CGroupManager::FindCameraByID,
    &CGroup::FindCameraByID,
    &CGroupManager::DeleteCamera,
    &CGroupManager::DeleteCamera,
    &CGroupManager::CameraMoveTo,
    &corvane::CCamera::GetCameraName,
    &CPublicClientController::WriteEncodeCameraManageLog,
    QT_TRANSLATE_NOOP("QObject", "delete camera failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify camera failed!")};

const ResourceKind<corvane::CAlarmInputNode, corvane::IAbstractAlarmInput> kAlarmInputs{
    &CGroupManager::CreateAlarmInput,
    &CGroupManager::FindAlarmInputNodeByID,
    &CGroup::FindAlarmInputByID,
    &CGroupManager::DeleteAlarmInput,
    &CGroupManager::DeleteAlarmInput,
    &CGroupManager::AlarmInputMoveTo,
    &corvane::CAlarmInputNode::GetAlarmInputName,
    &CPublicClientController::WriteAlarmInputManageLog,
    QT_TRANSLATE_NOOP("QObject", "delete alarm input failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify alarm input failed!")};

const ResourceKind<corvane::CAlarmOutputNode, corvane::IAbstractAlarmOutput> kAlarmOutputs{
    &CGroupManager::CreateAlarmOutput,
    &CGroupManager::FindAlarmOutputNodeByAlarmOutputID,
    &CGroup::FindAlarmOutputByAlarmOutputID,
    &CGroupManager::DeleteAlarmOutput,
    &CGroupManager::DeleteAlarmOutput,
    &CGroupManager::AlarmOutputMoveTo,
    &corvane::CAlarmOutputNode::GetAlarmOutputName,
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "delete alarm output failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify alarm output failed!")};

const ResourceKind<corvane::CRegionNode, corvane::IAbstractRegion> kRegions{
    &CGroupManager::CreateRegion,
    &CGroupManager::FindRegionNodeByRegionID,
    &CGroup::FindRegionByRegionID,
    &CGroupManager::DeleteRegion,
    &CGroupManager::DeleteRegion,
    &CGroupManager::RegionNodeMoveTo,
    &corvane::CRegionNode::GetRegionName,
    &CPublicClientController::WriteRegionManageLog,
    QT_TRANSLATE_NOOP("QObject", "delete region failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify region failed!")};

const ResourceKind<corvane::CDoorNode, corvane::IAbstractACSDoor> kDoors{
    &CGroupManager::CreateDoor,
    &CGroupManager::FindDoorNodeByDoorID,
    &CGroup::FindDoorByDoorID,
    &CGroupManager::DeleteDoor,
    &CGroupManager::DeleteDoor,
    &CGroupManager::DoorMoveTo,
    &corvane::CDoorNode::GetDoorName,
    &CPublicClientController::WriteDoorManageLog,
    QT_TRANSLATE_NOOP("QObject", "delete door failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify door failed!")};

const ResourceKind<corvane::CChannelControllerNode, corvane::IAbstractController> kChannelControllers{
    &CGroupManager::CreateChannelController,
    &CGroupManager::FindChannelControllerNodeByChannelControllerID,
    &CGroup::FindChannelControllerByChannelControllerID,
    &CGroupManager::DeleteChannelController,
    &CGroupManager::DeleteChannelController,
    &CGroupManager::ChannelControllerMoveTo,
    &corvane::CChannelControllerNode::GetChannelControllerName,
    &CPublicClientController::WriteChannelControllerManageLog,
    QT_TRANSLATE_NOOP("QObject", "delete channel controller failed!"),
    QT_TRANSLATE_NOOP("QObject", "modify channel controller failed!")};

CGroupManager& Groups()
{
    return *Foundry::CSingleton<CGroupManager>::Instance();
}

// Calls the controller's log writer; nothing without a controller.
template <class Writer, class Record>
void WriteManageLog(Writer writer, ManageLogType type, const Record& record)
{
    if (CPublicClientController* controller = Corvane::PublicController())
        (controller->*writer)(type, record);
}

// Shows the group manager's last error for the object named.
void ReportFailure(const std::string& name, const char* title)
{
    CPublicClientController* controller = Corvane::PublicController();
    const QString errorText = controller ? controller->GetErrorInfo() : QString();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        errorText, CorvaGUIToolkit::ConvertToUnicode(name), title[0] ? QObject::tr(title) : QString(), nullptr);
}

template <class Kind, class Record>
void WriteResourceLog(const Kind& kind, ManageLogType type, const Record& record)
{
    if (kind.log)
        WriteManageLog(kind.log, type, record);
}

template <class Kind, class Element>
typename Kind::Ptr CreateResource(const Kind& kind, Element* element, unsigned int groupID, unsigned long position)
{
    typename Kind::Ptr node = (Groups().*kind.create)(element, groupID, position);
    if (node)
        WriteResourceLog(kind, kResourceAdded, node->ToStruct());
    return node;
}

// The record is taken before the node goes, for the log entry.
template <class Kind, class Remove>
bool RemoveResource(const Kind& kind, const typename Kind::Ptr& node, Remove&& remove)
{
    const auto record = node->ToStruct();
    const bool removed = remove();
    if (removed)
        WriteResourceLog(kind, kResourceRemoved, record);
    else
        ReportFailure(((*node).*kind.name)(), kind.deleteTitle);
    return removed;
}

template <class Kind>
bool DeleteResource(const Kind& kind, unsigned int id)
{
    const typename Kind::Ptr node = (Groups().*kind.find)(id);
    if (!node)
        return false;
    return RemoveResource(kind, node, [&] { return (Groups().*kind.remove)(id); });
}

template <class Kind>
bool DeleteResourceFromGroup(const Kind& kind, unsigned int groupID, unsigned int id)
{
    const CGroupManager::GroupPtr group = Groups().FindGroupByID(groupID);
    const typename Kind::Ptr node = group ? ((*group).*kind.findInGroup)(id) : typename Kind::Ptr();
    if (!node)
        return false;
    return RemoveResource(kind, node, [&] { return (Groups().*kind.removeFromGroup)(groupID, id); });
}

template <class Kind>
bool RenameResource(const Kind& kind, unsigned int id, const QString& name)
{
    const typename Kind::Ptr node = (Groups().*kind.find)(id);
    if (!node)
        return false;
    const bool renamed = node->SetNickName(CorvaGUIToolkit::ConvertFromUnicode(name));
    if (renamed)
        WriteResourceLog(kind, kResourceRenamed, node->ToStruct());
    else
        ReportFailure(((*node).*kind.name)(), kind.renameTitle);
    return renamed;
}

template <class Kind>
bool MoveResource(const Kind& kind, unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                  unsigned long position)
{
    return (Groups().*kind.move)(id, fromGroupID, toGroupID, position);
}

}  // namespace group_mgr_facade

namespace gmfacade = group_mgr_facade;

CGroupMgrInterface::GroupPtr CGroupMgrInterface::CreateGroup(const QString& name, bool isThirdParty,
                                                             unsigned long position)
{
    const std::string groupName = CorvaGUIToolkit::ConvertFromUnicode(name);
    GroupPtr group = gmfacade::Groups().CreateGroup(groupName, isThirdParty, position);
    if (group)
        gmfacade::WriteManageLog(&CPublicClientController::WriteGroupManageLog, gmfacade::kGroupAdded, groupName);
    else
        gmfacade::ReportFailure(std::string(), QT_TRANSLATE_NOOP("QObject", "create group failed!"));
    return group;
}

bool CGroupMgrInterface::DeleteGroup(unsigned int groupID)
{
    const GroupPtr group = gmfacade::Groups().FindGroupByID(groupID);
    if (!group)
        return false;
    const std::string groupName = group->GetName();
    const bool deleted = gmfacade::Groups().DeleteGroup(groupID);
    if (deleted)
        gmfacade::WriteManageLog(&CPublicClientController::WriteGroupManageLog, gmfacade::kGroupRemoved, groupName);
    else
        gmfacade::ReportFailure(groupName, QT_TRANSLATE_NOOP("QObject", "delete group failed!"));
    return deleted;
}

bool CGroupMgrInterface::ModifyGoupName(unsigned int groupID, const QString& name)
{
    const GroupPtr group = gmfacade::Groups().FindGroupByID(groupID);
    if (!group)
        return false;
    const std::string oldName = group->GetName();
    const bool renamed = group->SetName(CorvaGUIToolkit::ConvertFromUnicode(name));
    if (renamed)
        gmfacade::WriteManageLog(&CPublicClientController::WriteGroupManageLog, gmfacade::kGroupRenamed, oldName);
    else
        gmfacade::ReportFailure(oldName, QT_TRANSLATE_NOOP("QObject", "modify group failed!"));
    return renamed;
}

bool CGroupMgrInterface::ChangeGroupOrder(unsigned int groupID, unsigned int position)
{
    const bool changed = gmfacade::Groups().ChangeGroupOrder(groupID, position);
    if (!changed)
        gmfacade::ReportFailure(std::string(), "");
    return changed;
}

void CGroupMgrInterface::MoveGroupsBefore(const std::vector<unsigned int>& groupIDs, unsigned int anchorID)
{
    // Each position is taken in the order as the moves before it left it: a
    // group above the anchor lands at the anchor's place less one, counted
    // without the group itself.
    for (unsigned int id : groupIDs) {
        corvane::CGroupManager::GroupList groups;
        gmfacade::Groups().GetAllGroups(groups);
        const auto at = [&groups](unsigned int wanted) {
            return static_cast<unsigned int>(
                std::find_if(groups.begin(), groups.end(), [wanted](const GroupPtr& g) { return g->GetID() == wanted; }) -
                groups.begin());
        };
        const unsigned int dragged = at(id);
        if (dragged == groups.size())
            return;
        const unsigned int anchor = at(anchorID);
        ChangeGroupOrder(id, dragged < anchor ? anchor - 1 : anchor);
    }
}

bool CGroupMgrInterface::FindGroupByName(const QString& name, unsigned int& groupID) const
{
    const GroupPtr group = gmfacade::Groups().FindGroupByName(CorvaGUIToolkit::ConvertFromUnicode(name));
    if (!group)
        return false;
    groupID = group->GetID();
    return true;
}

void CGroupMgrInterface::ImportDeviceToGroup(unsigned int groupID, std::string deviceGUID, const std::string& pluginID,
                                             corvane::Device::DeviceCategory category, bool flag)
{
    gmfacade::Groups().ImportDevice2Group(groupID, deviceGUID, pluginID, category, flag);
}

CGroupMgrInterface::CameraPtr CGroupMgrInterface::FindCameraByID(unsigned int cameraID, unsigned int groupID)
{
    if (groupID == kAnyGroup)
        return gmfacade::Groups().FindCameraByID(cameraID);
    const GroupPtr group = gmfacade::Groups().FindGroupByID(groupID);
    return group ? group->FindCameraByID(cameraID) : CameraPtr();
}

CGroupMgrInterface::CameraPtr CGroupMgrInterface::CreateCamera(corvane::IAbstractChannel* channel, unsigned int groupID,
                                                               unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kCameras, channel, groupID, position);
}

bool CGroupMgrInterface::DeleteCamera(unsigned int cameraID)
{
    return gmfacade::DeleteResource(gmfacade::kCameras, cameraID);
}

bool CGroupMgrInterface::DeleteCamera(unsigned int groupID, unsigned int cameraID)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kCameras, groupID, cameraID);
}

bool CGroupMgrInterface::ModifyCameraName(unsigned int cameraID, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kCameras, cameraID, name);
}

bool CGroupMgrInterface::CameraMoveTo(unsigned int cameraID, unsigned int fromGroupID, unsigned int toGroupID,
                                      unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kCameras, cameraID, fromGroupID, toGroupID, position);
}

CGroupMgrInterface::AlarmInputPtr CGroupMgrInterface::CreateAlarmInput(corvane::IAbstractAlarmInput* element,
                                                                       unsigned int groupID, unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kAlarmInputs, element, groupID, position);
}

bool CGroupMgrInterface::DeleteAlarmInput(unsigned int id)
{
    return gmfacade::DeleteResource(gmfacade::kAlarmInputs, id);
}

bool CGroupMgrInterface::DeleteAlarmInput(unsigned int groupID, unsigned int id)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kAlarmInputs, groupID, id);
}

bool CGroupMgrInterface::ModifyAlarmInputName(unsigned int id, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kAlarmInputs, id, name);
}

bool CGroupMgrInterface::AlarmInputMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                          unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kAlarmInputs, id, fromGroupID, toGroupID, position);
}

CGroupMgrInterface::AlarmOutputPtr CGroupMgrInterface::CreateAlarmOutput(corvane::IAbstractAlarmOutput* element,
                                                                         unsigned int groupID, unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kAlarmOutputs, element, groupID, position);
}

bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int id)
{
    return gmfacade::DeleteResource(gmfacade::kAlarmOutputs, id);
}

bool CGroupMgrInterface::DeleteAlarmOutput(unsigned int groupID, unsigned int id)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kAlarmOutputs, groupID, id);
}

bool CGroupMgrInterface::ModifyAlarmOutputName(unsigned int id, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kAlarmOutputs, id, name);
}

bool CGroupMgrInterface::AlarmOutputMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                           unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kAlarmOutputs, id, fromGroupID, toGroupID, position);
}

CGroupMgrInterface::RegionPtr CGroupMgrInterface::CreateRegion(corvane::IAbstractRegion* element, unsigned int groupID,
                                                               unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kRegions, element, groupID, position);
}

bool CGroupMgrInterface::DeleteRegion(unsigned int id)
{
    return gmfacade::DeleteResource(gmfacade::kRegions, id);
}

bool CGroupMgrInterface::DeleteRegion(unsigned int groupID, unsigned int id)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kRegions, groupID, id);
}

bool CGroupMgrInterface::ModifyRegionName(unsigned int id, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kRegions, id, name);
}

bool CGroupMgrInterface::RegionNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                          unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kRegions, id, fromGroupID, toGroupID, position);
}

CGroupMgrInterface::DoorPtr CGroupMgrInterface::CreateACSDoor(corvane::IAbstractACSDoor* element, unsigned int groupID,
                                                              unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kDoors, element, groupID, position);
}

bool CGroupMgrInterface::DeleteACSDoor(unsigned int id)
{
    return gmfacade::DeleteResource(gmfacade::kDoors, id);
}

bool CGroupMgrInterface::DeleteACSDoor(unsigned int groupID, unsigned int id)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kDoors, groupID, id);
}

bool CGroupMgrInterface::ModifyACSDoorName(unsigned int id, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kDoors, id, name);
}

bool CGroupMgrInterface::ACSDoorNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                           unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kDoors, id, fromGroupID, toGroupID, position);
}

CGroupMgrInterface::ChannelControllerPtr CGroupMgrInterface::CreateChannelController(
    corvane::IAbstractController* element, unsigned int groupID, unsigned long position)
{
    return gmfacade::CreateResource(gmfacade::kChannelControllers, element, groupID, position);
}

bool CGroupMgrInterface::DeleteChannelController(unsigned int id)
{
    return gmfacade::DeleteResource(gmfacade::kChannelControllers, id);
}

bool CGroupMgrInterface::DeleteChannelController(unsigned int groupID, unsigned int id)
{
    return gmfacade::DeleteResourceFromGroup(gmfacade::kChannelControllers, groupID, id);
}

bool CGroupMgrInterface::ModifyChannelControllerName(unsigned int id, const QString& name)
{
    return gmfacade::RenameResource(gmfacade::kChannelControllers, id, name);
}

bool CGroupMgrInterface::ChannelControllerNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                                     unsigned long position)
{
    return gmfacade::MoveResource(gmfacade::kChannelControllers, id, fromGroupID, toGroupID, position);
}
