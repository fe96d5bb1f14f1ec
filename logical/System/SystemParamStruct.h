#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>

#include "logical/PublicInterface/ISystemConfig.h"

namespace corvane {

// The client's system options, one record; a new one holds the defaults,
// with the folders under the data directory.
struct SystemParamStruct
{
    // Longest folder or sound-file text the setters accept.
    static constexpr std::size_t kPathWidth = 260;
    // Length of an hh:mm:ss time text.
    static constexpr std::size_t kTimeTextLength = 8;

    SystemParamStruct();

    std::uint32_t LogRetentionTime = 30;  // days
    ISystemConfig::DisplayScale DisplayScale = ISystemConfig::kDisplayScaleFullScreen;
    std::uint32_t InstantPlaybackTime = 180;
    ISystemConfig::NetworkPerformance NetworkPerformance = ISystemConfig::kNetworkPerformanceBest;
    ISystemConfig::PlayPerformance PlayPerformance = ISystemConfig::kPlayPerformanceBalanced;
    bool EnableToolBar = true;
    bool EnableAutoLogin = false;
    ISystemConfig::PlaybackPriority PlaybackPriority = ISystemConfig::PlaybackPriority(1);
    bool EnableResumePreview = true;
    bool EnableAutoChangeStreamType = true;
    bool EnableAutoSyncTime = false;
    std::string SyncTime = "00:00:00";
    ISystemConfig::COMJoystick COMJoystick = ISystemConfig::kCOMJoystickNone;
    ISystemConfig::SnapshotPicType SnapshotPicType = ISystemConfig::kSnapshotJPEG;
    bool EnableHighlightShow = false;
    bool EnableATMOSD = true;
    bool EnableRuleShow = true;
    bool EnableFlipAlarmPic = false;
    bool EnableDisconnectMultiStreams = false;
    bool EnablePasswordSafeTip = true;
    ISystemConfig::PlaybackDefaultStreamType PlaybackDefaultStreamType = ISystemConfig::PlaybackDefaultStreamType(0);
    bool EnableWheelControlZoom = false;
    bool EnableWebService = false;
    ISystemConfig::ApplicationMaximizationType ApplicationMaximizationType = ISystemConfig::kApplicationMaximization;
    bool OnlyPlayVCAInVCAPlayBack = false;
    bool EnablePreviewAfterMinimized = false;
    bool EnablePlayBackFrameExtraction = true;
    std::int32_t TethraCMSPort = 7660;
    std::int32_t TethraAMSPort = 7300;
    std::uint16_t RemoteConfigurationNginxPort = 80;
    bool EnableDeviceAutoUpgrade = true;
    std::uint16_t UpgradeServerPort = 15100;
    bool InitiativePromptClientUpdate = true;
    std::string VideoSavedPath;
    std::string CaptureSavedPath;
    std::string ProfileSavedPath;
    std::string MotionSoundFile = "motion.wav";
    std::string VideoAbnormalSoundFile = "video_abnormal.wav";
    std::string AlarmInputSoundFile = "alarm_input.wav";
    std::string DeviceAbnormalSoundFile = "device_abnormal.wav";
    std::string OtherAlarmSoundFile = "other_alarm.wav";
    std::string AlarmPicSavePath;  // in memory only: never stored nor compared
    std::string IntelAlarmSoundFile = "intel_alarm.wav";
    std::string CIDAlarmSoundFile = "cid_alarm.wav";
    std::string ACSAlarmSoundFile = "acs_input.wav";
    std::string CallRingSoundFile = "call_ringtone1.wav";
    std::uint32_t RingOutTime = 40;          // seconds, 15 to 60
    std::uint32_t CallTimeWithIndoor = 120;  // seconds, 120 to 600
    std::uint32_t CallTimeWithOutdoor = 90;  // seconds, 90 to 120
    ISystemConfig::CardReaderType CardReaderType = ISystemConfig::CardReaderType(0);
    ISystemConfig::DownloadFileMode DownloadFileMode = ISystemConfig::kDownloadZeroG;
    bool EnableHardDecode = false;
    bool EnableAlarmVoice = false;
    ISystemConfig::StreamOffset StreamOffset = ISystemConfig::StreamOffset(0);
    bool EmailEmptyPromateError = false;
    ISystemConfig::SearchFileCameraMode SearchFileCameraMode = ISystemConfig::kSearchStorageServerAndLocalFile;
    bool EnableTemperatureInfor = true;
    bool EnableAutoSyncEvent = false;
    std::string SyncEventTime = "00:00:00";

private:
    template <class Record>
    static auto TieStored(Record& r)
    {
        return std::tie(
            r.LogRetentionTime, r.DisplayScale, r.InstantPlaybackTime, r.NetworkPerformance, r.PlayPerformance,
            r.EnableToolBar, r.EnableAutoLogin, r.PlaybackPriority, r.EnableResumePreview, r.EnableAutoChangeStreamType,
            r.EnableAutoSyncTime, r.SyncTime, r.COMJoystick, r.SnapshotPicType, r.EnableHighlightShow, r.EnableATMOSD,
            r.EnableRuleShow, r.EnableFlipAlarmPic, r.EnableDisconnectMultiStreams, r.VideoSavedPath,
            r.CaptureSavedPath, r.ProfileSavedPath, r.MotionSoundFile, r.VideoAbnormalSoundFile, r.AlarmInputSoundFile,
            r.DeviceAbnormalSoundFile, r.IntelAlarmSoundFile, r.OtherAlarmSoundFile, r.EnablePasswordSafeTip,
            r.PlaybackDefaultStreamType, r.EnableWheelControlZoom, r.EnableWebService, r.ApplicationMaximizationType,
            r.CallRingSoundFile, r.RingOutTime, r.CallTimeWithIndoor, r.CallTimeWithOutdoor, r.OnlyPlayVCAInVCAPlayBack,
            r.EnableHardDecode, r.DownloadFileMode, r.EnableAlarmVoice, r.StreamOffset, r.EmailEmptyPromateError,
            r.SearchFileCameraMode, r.EnablePreviewAfterMinimized, r.EnablePlayBackFrameExtraction, r.CardReaderType,
            r.CIDAlarmSoundFile, r.EnableTemperatureInfor, r.EnableAutoSyncEvent, r.SyncEventTime, r.TethraCMSPort,
            r.TethraAMSPort, r.RemoteConfigurationNginxPort, r.EnableDeviceAutoUpgrade, r.UpgradeServerPort,
            r.InitiativePromptClientUpdate, r.ACSAlarmSoundFile);
    }

public:
    // Every field that table System stores, in the order of its columns:
    // what a row holds, and so what two records are compared by.
    auto StoredFields() { return TieStored(*this); }
    auto StoredFields() const { return TieStored(*this); }

    bool operator==(const SystemParamStruct& other) const { return StoredFields() == other.StoredFields(); }
    bool operator!=(const SystemParamStruct& other) const { return !(*this == other); }
};

}  // namespace corvane
