#pragma once

#include <cstdint>

#include "logical/PublicInterface/Permission.h"

// The rights as the data controller numbers them in its checks. They are the
// numbers of corvane::Permission::Type except for the two device rights,
// which move up by one.
namespace UserPermission {

enum Type : std::int32_t
{
    NoPermission = 0,
    LiveView = 1,
    PTZControl = 2,
    Capture = 3,
    LocalRecord = 4,
    CameraConfig = 5,
    RemotePlayback = 7,
    DownloadRecord = 8,
    RemoteRecord = 9,
    TwoWayAudio = 10,
    TimeSync = 12,
    BackupLocalPicture = 13,
    BackupLocalRecord = 14,
    DeviceParamConfig = 101,
    VoiceBroadcast = 102,
    SendEmail = 200,
    OperateVideoWall = 201,
    // Opening a page; no user right stands for it: every logged-in account holds it.
    OpenPage = 202,
    // The recorder edition's log search; no user right stands for it: every
    // logged-in account holds it.
    StornixLogSearch = 203,
    BatchTimeSync = 204,
    DeviceManage = 300,
    GroupManage = 301,
    SMSManage = 302,
    ThirdPartyDeviceManage = 307,
    CloudDeviceManage = 311,
    FerrantPanelManage = 312,
    UpgradeServerManage = 313,
    CloseSoftware = 400,
    LocalParamConfig = 401,
    EMapConfig = 402,
    VideoWallConfig = 403,
    ConfigFileImportExport = 404,
    RecordSchedule = 406,
    UserManage = 407,
    EventConfig = 408,
    CustomSplitConfig = 409,
    ShutdownReboot = 410,
    FormatDisk = 411,
    AccessControllerConfig = 412,
    AlarmHostControllerConfig = 420,
    FerrantPanelConfig = 421,
};

}  // namespace UserPermission

namespace Dataloom {

// What a right check does when the user lacks the right.
enum ShowNoPrivilegeWay : std::int32_t
{
    NoPrivilegeSilent = 0,  // only answers
    NoPrivilegeNotice = 1,  // also tells the operator with a notice
};

}  // namespace Dataloom

// Conversion between the account pages' permission types and the data
// controller's numbering.
class CUserPermission
{
public:
    // NoPermission for 0 and for every number that is no right.
    static UserPermission::Type PermissionCorvaneToUserPms(corvane::Permission::Type type);
    // The inverse; false for a number that is no right.
    static bool UserPmsToPermissionCorvane(UserPermission::Type type, corvane::Permission::Type& permission);
};
