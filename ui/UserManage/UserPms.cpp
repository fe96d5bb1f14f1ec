#include "ui/UserManage/UserPms.h"

#include <string>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/System/User.h"
#include "ui/ResourceManage/DeviceManager.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace userpms {

using corvane::Permission;

// A cascading server lists the devices behind it; Device::DeviceCategory has no name for it.
constexpr corvane::Device::DeviceCategory kCascadingServer = corvane::Device::DeviceCategory(4);

const std::vector<Permission::Type> kAdministratorTypes = {
    Permission::LiveView, Permission::PTZControl, Permission::Capture, Permission::LocalRecord,
    Permission::CameraConfig, Permission::RemotePlayback, Permission::DownloadRecord, Permission::RemoteRecord,
    Permission::TwoWayAudio, Permission::TimeSync, Permission::BackupLocalPicture, Permission::BackupLocalRecord,
    Permission::DeviceParamConfig, Permission::VoiceBroadcast, Permission::SendEmail, Permission::OperateVideoWall,
    Permission::BatchTimeSync, Permission::DeviceManage, Permission::GroupManage, Permission::SMSManage,
    Permission::AlarmHostControllerConfig, Permission::ThirdPartyDeviceManage, Permission::CloudDeviceManage,
    Permission::FerrantPanelManage, Permission::UpgradeServerManage, Permission::CloseSoftware,
    Permission::LocalParamConfig, Permission::EMapConfig, Permission::VideoWallConfig,
    Permission::ConfigFileImportExport, Permission::RecordSchedule, Permission::UserManage, Permission::EventConfig,
    Permission::CustomSplitConfig, Permission::AccessControllerConfig, Permission::FerrantPanelConfig,
};

const std::vector<Permission::Type> kOperatorTypes = {
    Permission::LiveView, Permission::PTZControl, Permission::Capture, Permission::LocalRecord,
    Permission::CameraConfig, Permission::RemotePlayback, Permission::DownloadRecord, Permission::RemoteRecord,
    Permission::TwoWayAudio, Permission::TimeSync, Permission::BackupLocalPicture, Permission::BackupLocalRecord,
    Permission::DeviceParamConfig, Permission::VoiceBroadcast, Permission::SendEmail, Permission::OperateVideoWall,
    Permission::BatchTimeSync, Permission::CloseSoftware, Permission::AccessControllerConfig,
    Permission::AlarmHostControllerConfig, Permission::FerrantPanelConfig,
};

constexpr std::int32_t kAccessControlSubPermissions = 10;
constexpr std::int32_t kAlarmHostSubPermissions = 2;

void AppendSubPermissions(Permission::Type type, std::int32_t count, std::vector<Permission>& permissions)
{
    for (std::int32_t number = 1; number <= count; ++number)
        permissions.push_back(UserPms::Record(type, number));
}

// The devices behind a cascading server that the manager knows, each handed back.
void AppendCascadedDevices(const corvane::IAbstractMarbDevice& server, corvane::IAbstractMarbDeviceManager* manager,
                           std::vector<Permission>& permissions)
{
    if (!manager)
        return;
    for (const std::string& guid : server.GetSlaveDeviceGUIDs()) {
        corvane::IAbstractMarbDevice* device = manager->CreateAbstractMarbDeviceCopy(guid);
        if (!device)
            continue;
        permissions.push_back(
            UserPms::Record(Permission::DeviceParamConfig, -1, device->GetPluginID(), device->GetDeviceGUID()));
        manager->DestroyAbstractMarbDeviceCopy(device);
    }
}

void AppendDevices(Permission::Type type, const UserPms::Resources& resources, std::vector<Permission>& permissions)
{
    for (corvane::IAbstractDevice* device : resources.devices) {
        const corvane::Device::DeviceCategory category = device->GetDeviceCategory();
        if (type == Permission::DeviceParamConfig && category == corvane::Device::CloudDevice) {
            permissions.push_back(UserPms::Record(type, std::int32_t(device->GetDeviceID()), device->GetPluginID()));
            continue;
        }
        const auto* marb = dynamic_cast<const corvane::IAbstractMarbDevice*>(device);
        if (!marb)
            continue;
        permissions.push_back(UserPms::Record(type, -1, marb->GetPluginID(), marb->GetDeviceGUID()));
        if (type == Permission::DeviceParamConfig && category == kCascadingServer)
            AppendCascadedDevices(*marb, resources.manager, permissions);
    }
}

}  // namespace userpms

std::vector<corvane::Permission::Type> UserPms::LoadDefaultPermisTypes(corvane::UserRole::Type role)
{
    switch (role) {
        case corvane::UserRole::SuperUser:
        case corvane::UserRole::Administrator:
            return userpms::kAdministratorTypes;
        case corvane::UserRole::Operator:
            return userpms::kOperatorTypes;
    }
    return {};
}

corvane::Permission UserPms::Record(corvane::Permission::Type type, std::int32_t iParam, std::string pluginID,
                                    std::string deviceGUID)
{
    corvane::Permission permission;
    permission.type = type;
    permission.IParam = iParam;
    permission.SParam = std::move(pluginID);
    permission.DeviceGUID = std::move(deviceGUID);
    return permission;
}

UserPms::Resources UserPms::CurrentResources()
{
    Resources resources;
    CorvaGUIToolkit::CUiSingleton<CGroupMgr>::Instance()->GetAllCameraID(resources.cameraIDs);
    CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance()->GetAllDevice(resources.devices);
    resources.manager = corvane::CInterfaceSet::Instance()->GetIAbstractMarbDeviceManager();
    return resources;
}

void UserPms::LoadSuperAdminPermissions(std::vector<corvane::Permission>& permissions)
{
    permissions.clear();
    const Resources resources = CurrentResources();
    if (!resources.manager)
        return;
    for (const corvane::Permission::Type type : LoadDefaultPermisTypes(corvane::UserRole::SuperUser))
        ExpandPermissionType(type, resources, permissions);
}

std::vector<corvane::Permission> UserPms::HeldPermissions(const corvane::CUser& user)
{
    std::vector<corvane::Permission> permissions;
    if (user.GetRole() == corvane::UserRole::SuperUser)
        LoadSuperAdminPermissions(permissions);
    else
        user.GetAllPermissions(permissions);
    return permissions;
}

void UserPms::ExpandPermissionType(corvane::Permission::Type type, const Resources& resources,
                                   std::vector<corvane::Permission>& permissions)
{
    using corvane::Permission;
    if (type >= Permission::kFirstCameraRight && type < Permission::DeviceParamConfig) {
        for (const unsigned int cameraID : resources.cameraIDs)
            permissions.push_back(UserPms::Record(type, std::int32_t(cameraID)));
    } else if (type == Permission::DeviceParamConfig || type == Permission::VoiceBroadcast) {
        userpms::AppendDevices(type, resources, permissions);
    } else if (type == Permission::AccessControllerConfig) {
        userpms::AppendSubPermissions(type, userpms::kAccessControlSubPermissions, permissions);
    } else if (type == Permission::AlarmHostControllerConfig) {
        userpms::AppendSubPermissions(type, userpms::kAlarmHostSubPermissions, permissions);
    } else {
        permissions.push_back(UserPms::Record(type, -1));
    }
}
