#include "Dataloom/UserPermission.h"

namespace {

using corvane::Permission;

struct RightPair
{
    Permission::Type permission;
    UserPermission::Type userPermission;
};

// Every right both numberings know.
const RightPair kRights[] = {
    {Permission::LiveView, UserPermission::LiveView},
    {Permission::PTZControl, UserPermission::PTZControl},
    {Permission::Capture, UserPermission::Capture},
    {Permission::LocalRecord, UserPermission::LocalRecord},
    {Permission::CameraConfig, UserPermission::CameraConfig},
    {Permission::RemotePlayback, UserPermission::RemotePlayback},
    {Permission::DownloadRecord, UserPermission::DownloadRecord},
    {Permission::RemoteRecord, UserPermission::RemoteRecord},
    {Permission::TwoWayAudio, UserPermission::TwoWayAudio},
    {Permission::TimeSync, UserPermission::TimeSync},
    {Permission::BackupLocalPicture, UserPermission::BackupLocalPicture},
    {Permission::BackupLocalRecord, UserPermission::BackupLocalRecord},
    {Permission::DeviceParamConfig, UserPermission::DeviceParamConfig},
    {Permission::VoiceBroadcast, UserPermission::VoiceBroadcast},
    {Permission::SendEmail, UserPermission::SendEmail},
    {Permission::OperateVideoWall, UserPermission::OperateVideoWall},
    {Permission::OpenPage, UserPermission::OpenPage},
    {Permission::BatchTimeSync, UserPermission::BatchTimeSync},
    {Permission::DeviceManage, UserPermission::DeviceManage},
    {Permission::GroupManage, UserPermission::GroupManage},
    {Permission::SMSManage, UserPermission::SMSManage},
    {Permission::ThirdPartyDeviceManage, UserPermission::ThirdPartyDeviceManage},
    {Permission::CloudDeviceManage, UserPermission::CloudDeviceManage},
    {Permission::FerrantPanelManage, UserPermission::FerrantPanelManage},
    {Permission::UpgradeServerManage, UserPermission::UpgradeServerManage},
    {Permission::CloseSoftware, UserPermission::CloseSoftware},
    {Permission::LocalParamConfig, UserPermission::LocalParamConfig},
    {Permission::EMapConfig, UserPermission::EMapConfig},
    {Permission::VideoWallConfig, UserPermission::VideoWallConfig},
    {Permission::ConfigFileImportExport, UserPermission::ConfigFileImportExport},
    {Permission::RecordSchedule, UserPermission::RecordSchedule},
    {Permission::UserManage, UserPermission::UserManage},
    {Permission::EventConfig, UserPermission::EventConfig},
    {Permission::CustomSplitConfig, UserPermission::CustomSplitConfig},
    {Permission::ShutdownReboot, UserPermission::ShutdownReboot},
    {Permission::FormatDisk, UserPermission::FormatDisk},
    {Permission::AccessControllerConfig, UserPermission::AccessControllerConfig},
    {Permission::AlarmHostControllerConfig, UserPermission::AlarmHostControllerConfig},
    {Permission::FerrantPanelConfig, UserPermission::FerrantPanelConfig},
};

}  // namespace

UserPermission::Type CUserPermission::PermissionCorvaneToUserPms(Permission::Type type)
{
    for (const RightPair& right : kRights) {
        if (right.permission == type)
            return right.userPermission;
    }
    return UserPermission::NoPermission;
}

bool CUserPermission::UserPmsToPermissionCorvane(UserPermission::Type type, Permission::Type& permission)
{
    for (const RightPair& right : kRights) {
        if (right.userPermission == type) {
            permission = right.permission;
            return true;
        }
    }
    return false;
}
