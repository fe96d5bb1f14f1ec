#pragma once

#include <cstdint>
#include <string>

namespace corvane {

// One right of a local account. A right is asked for and matched exactly on
// type, IParam, SParam and DeviceGUID:
// - camera rights (1 to 14): IParam the camera's ID, both texts empty;
// - device rights (100, 101): IParam -1 with the plug-in ID and the device
//   GUID for the maker's own devices, or the device's numeric ID with the
//   plug-in ID and an empty GUID for cloud and other makers' devices;
// - sub-permissions (412, 420): IParam the sub-permission number;
// - the other client rights: IParam -1, both texts empty.
struct Permission
{
    enum Type : std::int32_t
    {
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
        DeviceParamConfig = 100,
        VoiceBroadcast = 101,
        SendEmail = 200,
        OperateVideoWall = 201,
        // Opening a page of the main window; the data controller grants it to
        // every logged-in account, and each page checks its own rights.
        OpenPage = 202,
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
        // The recorder edition's own disk and power rights.
        ShutdownReboot = 410,
        FormatDisk = 411,
        AccessControllerConfig = 412,
        AlarmHostControllerConfig = 420,
        FerrantPanelConfig = 421,
    };

    // The IParam of an AccessControllerConfig right.
    enum AccessControllerSubPermission : std::int32_t
    {
        Organisation = 1,
        Personnel = 2,
        PlanTemplate = 3,
        AccessGroup = 4,
        VoiceTalk = 5,
        InformationQuery = 6,
        AdvancedConfig = 7,
        DoorOperation = 8,
        AttendanceConfig = 9,
        AttendanceStatistics = 10,
    };

    // The IParam of an AlarmHostControllerConfig right.
    enum AlarmHostSubPermission : std::int32_t
    {
        VisualAlarmHostView = 1,
        CurrentAlarmHandling = 2,
    };

    // The ranges of the camera and the device rights.
    static constexpr Type kFirstCameraRight = LiveView;
    static constexpr Type kLastCameraRight = BackupLocalRecord;
    static constexpr Type kFirstDeviceRight = DeviceParamConfig;
    static constexpr Type kLastDeviceRight = VoiceBroadcast;

    Type type = LiveView;
    std::int32_t IParam = -1;
    // Carried along for the pages but never stored or compared; a record read
    // from the table gets the table's default.
    std::int32_t Reserved = -1;
    std::string SParam;
    std::string DeviceGUID;
};

}  // namespace corvane
