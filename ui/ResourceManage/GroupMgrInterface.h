#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "libFoundry/ScopedRefptr.h"
#include "logical/PublicInterface/DeviceCategory.h"

namespace corvane {
class CAlarmInputNode;
class CAlarmOutputNode;
class CCamera;
class CChannelControllerNode;
class CDoorNode;
class CGroup;
class CRegionNode;
class IAbstractACSDoor;
class IAbstractAlarmInput;
class IAbstractAlarmOutput;
class IAbstractChannel;
class IAbstractController;
class IAbstractRegion;
}  // namespace corvane

// The one road by which the pages change resource groups and the resources in
// them. Each call goes to the process-wide group manager; a change that
// succeeds is written to the manage log, a refused group change and a refused
// resource deletion or rename are shown to the operator with the group
// manager's last error. Adding, moving and importing leave the telling to the
// caller. Holds no state: every user keeps an instance of its own. GUI thread.
class CGroupMgrInterface
{
public:
    using GroupPtr = Foundry::CScopedRefptr<corvane::CGroup>;
    using CameraPtr = Foundry::CScopedRefptr<corvane::CCamera>;
    using AlarmInputPtr = Foundry::CScopedRefptr<corvane::CAlarmInputNode>;
    using AlarmOutputPtr = Foundry::CScopedRefptr<corvane::CAlarmOutputNode>;
    using RegionPtr = Foundry::CScopedRefptr<corvane::CRegionNode>;
    using DoorPtr = Foundry::CScopedRefptr<corvane::CDoorNode>;
    using ChannelControllerPtr = Foundry::CScopedRefptr<corvane::CChannelControllerNode>;
    // A group ID that stands for every group.
    static constexpr unsigned int kAnyGroup = 0xFFFFFFFFu;

    CGroupMgrInterface() = default;

    // Pass the largest position to append.
    GroupPtr CreateGroup(const QString& name, bool isThirdParty, unsigned long position);
    bool DeleteGroup(unsigned int groupID);
    bool ModifyGoupName(unsigned int groupID, const QString& name);
    bool ChangeGroupOrder(unsigned int groupID, unsigned int position);
    // Moves the groups, in the order given, to just before the anchor group,
    // or to the end when there is none (kAnyGroup, an unknown group); stops
    // at the first group that is not (any more) in the order.
    void MoveGroupsBefore(const std::vector<unsigned int>& groupIDs, unsigned int anchorID);
    // groupID is left as it was when no group has the name.
    bool FindGroupByName(const QString& name, unsigned int& groupID) const;
    // The outcome reaches the group manager's observers later.
    void ImportDeviceToGroup(unsigned int groupID, std::string deviceGUID, const std::string& pluginID,
                             corvane::Device::DeviceCategory category, bool flag);
    // In the group named, or in any group for kAnyGroup.
    CameraPtr FindCameraByID(unsigned int cameraID, unsigned int groupID);

    CameraPtr CreateCamera(corvane::IAbstractChannel* channel, unsigned int groupID, unsigned long position);
    bool DeleteCamera(unsigned int cameraID);
    bool DeleteCamera(unsigned int groupID, unsigned int cameraID);
    bool ModifyCameraName(unsigned int cameraID, const QString& name);
    bool CameraMoveTo(unsigned int cameraID, unsigned int fromGroupID, unsigned int toGroupID, unsigned long position);

    AlarmInputPtr CreateAlarmInput(corvane::IAbstractAlarmInput* element, unsigned int groupID, unsigned long position);
    bool DeleteAlarmInput(unsigned int id);
    bool DeleteAlarmInput(unsigned int groupID, unsigned int id);
    bool ModifyAlarmInputName(unsigned int id, const QString& name);
    bool AlarmInputMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID, unsigned long position);

    AlarmOutputPtr CreateAlarmOutput(corvane::IAbstractAlarmOutput* element, unsigned int groupID,
                                     unsigned long position);
    bool DeleteAlarmOutput(unsigned int id);
    bool DeleteAlarmOutput(unsigned int groupID, unsigned int id);
    bool ModifyAlarmOutputName(unsigned int id, const QString& name);
    bool AlarmOutputMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID, unsigned long position);

    RegionPtr CreateRegion(corvane::IAbstractRegion* element, unsigned int groupID, unsigned long position);
    bool DeleteRegion(unsigned int id);
    bool DeleteRegion(unsigned int groupID, unsigned int id);
    bool ModifyRegionName(unsigned int id, const QString& name);
    bool RegionNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID, unsigned long position);

    DoorPtr CreateACSDoor(corvane::IAbstractACSDoor* element, unsigned int groupID, unsigned long position);
    bool DeleteACSDoor(unsigned int id);
    bool DeleteACSDoor(unsigned int groupID, unsigned int id);
    bool ModifyACSDoorName(unsigned int id, const QString& name);
    bool ACSDoorNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID, unsigned long position);

    ChannelControllerPtr CreateChannelController(corvane::IAbstractController* element, unsigned int groupID,
                                                 unsigned long position);
    bool DeleteChannelController(unsigned int id);
    bool DeleteChannelController(unsigned int groupID, unsigned int id);
    bool ModifyChannelControllerName(unsigned int id, const QString& name);
    bool ChannelControllerNodeMoveTo(unsigned int id, unsigned int fromGroupID, unsigned int toGroupID,
                                     unsigned long position);
};
