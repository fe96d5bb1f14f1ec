#pragma once

#include "logical/PublicInterface/ISystemConfig.h"

namespace dataloom_test {

// A system configuration whose tool-bar, wheel-zoom, snapshot-format,
// picture-scale and stream options a test sets; every other option answers
// its default.
class CSystemConfigStub : public corvane::ISystemConfig
{
public:
    bool toolBar = true;
    bool wheelZoom = false;
    SnapshotPicType pictureType = kSnapshotJPEG;
    DisplayScale displayScale = kDisplayScaleFullScreen;
    bool previewAfterMinimized = false;
    bool disconnectMultiStreams = false;

    std::uint32_t GetLogRetentionTime() const override { return {}; }
    DisplayScale GetDisplayScale() const override { return displayScale; }
    std::uint32_t GetInstantPlaybackTime() const override { return {}; }
    NetworkPerformance GetNetworkPerfor() const override { return {}; }
    PlayPerformance GetPlayPerfor() const override { return {}; }
    bool IsEnableToolBar() const override { return toolBar; }
    bool IsEnableAutoLogin() const override { return {}; }
    PlaybackPriority GetPlaybackPriority() const override { return {}; }
    bool IsResumePreview() const override { return {}; }
    bool IsAutoChangeStreamType() const override { return {}; }
    bool IsAutoSyncTime() const override { return {}; }
    std::string GetSyncTime() const override { return {}; }
    COMJoystick GetCOMJoystick() const override { return {}; }
    SnapshotPicType GetSnapshotPicType() const override { return pictureType; }
    bool IsEnableHighlightShow() const override { return {}; }
    bool IsEnableATMOSD() const override { return {}; }
    bool IsEnableRuleShow() const override { return {}; }
    bool IsEnableTemperatureInfor() const override { return {}; }
    bool IsEnableFlipAlarmPic() const override { return {}; }
    bool IsEnableDisconnectMultiStreams() const override { return disconnectMultiStreams; }
    bool IsEnablePasswordSafeTip() const override { return {}; }
    PlaybackDefaultStreamType GetPlaybackDefaultStreamType() const override { return {}; }
    bool IsEnableWheelControlZoom() const override { return wheelZoom; }
    bool IsEnableWebService() const override { return {}; }
    ApplicationMaximizationType GetApplicationMaximizationType() const override { return {}; }
    bool IsOnlyPlayVCAInVCAPlayBack() const override { return {}; }
    bool IsEnablePreviewAfterWindowMinimized() const override { return previewAfterMinimized; }
    bool IsEnablePlayBackFrameExtraction() const override { return {}; }
    std::int32_t GetDecodeType() const override { return {}; }
    DownloadFileMode GetDownloadFileMode() const override { return {}; }
    SearchFileCameraMode GetSearchFileCameraMode() const override { return {}; }
    bool IsEnableAlarmVoice() const override { return {}; }
    StreamOffset GetStreamOffset() const override { return {}; }
    bool IsEmailEmptyPromateError() const override { return {}; }
    std::int32_t GetTethraCMSPort() const override { return {}; }
    std::int32_t GetTethraAMSPort() const override { return {}; }
    std::uint16_t GetRemoteConfigurationNginxPort() const override { return {}; }
    std::uint16_t GetRuntimeNginxPort() const override { return {}; }
    bool IsEnableDeviceAutoUpgrade() const override { return {}; }
    std::uint16_t GetUpgradeServerPort() const override { return {}; }
    bool GetInitiativePromptClientUpdate() const override { return {}; }
    std::string GetVideoSavedPath() const override { return {}; }
    std::string GetCaptureSavedPath() const override { return {}; }
    std::string GetProfileSavedPath() const override { return {}; }
    std::string GetMotionSoundFile() const override { return {}; }
    std::string GetVideoAbnormalSoundFile() const override { return {}; }
    std::string GetAlarmInputSoundFile() const override { return {}; }
    std::string GetDeviceAbnormalSoundFile() const override { return {}; }
    std::string GetIntelAlarmSoundFile() const override { return {}; }
    std::string GetCIDAlarmSoundFile() const override { return {}; }
    std::string GetOtherAlarmSoundFile() const override { return {}; }
    std::string GetVideoIntercomCallRingFile() const override { return {}; }
    std::uint32_t GetVideoIntercomRingOutTime() const override { return {}; }
    std::uint32_t GetVideoIntercomMaxCallTimeWithIndoor() const override { return {}; }
    std::uint32_t GetVideoIntercomMaxCallTimeWithOutdoor() const override { return {}; }
    CardReaderType GetCardReaderType() const override { return {}; }
    bool IsAutoSyncEvent() const override { return {}; }
    std::string GetSyncEventTime() const override { return {}; }
    bool RegisterObserver(corvane::ISystemConfigObserver*) override { return {}; }
    bool AsyncUnregisterObserver(corvane::ISystemConfigObserver*) override { return {}; }
    bool SyncUnregisterObserver(corvane::ISystemConfigObserver*) override { return {}; }
    bool IsEnableHardDecode() const override { return {}; }
    std::int32_t GetRuntimeTethraCMSPort() const override { return {}; }
    std::int32_t GetRuntimeTethraAMSPort() const override { return {}; }
    std::string GetACSAlarmSoundFile() const override { return {}; }
};

}  // namespace dataloom_test
