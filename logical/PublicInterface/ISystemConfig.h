#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/ISystemConfigObserver.h"

namespace corvane {

// The read side of the client's system options, for plug-ins and the code
// all over the client that reads them. Text getters return copies.
class ISystemConfig
{
public:
    // Enumerations pass through the record and the table unchanged; those
    // without named values are given their meaning by the options dialog and
    // the code that reads them.
    enum DisplayScale : std::int32_t
    {
        kDisplayScaleFullScreen = 0,
        kDisplayScale4To3 = 1,
        kDisplayScale16To9 = 2,
        kDisplayScaleOriginal = 3,
    };
    // Sets the device SDK's connect time-outs (CRemoteUtil::SetNetWorkTimeOut).
    enum NetworkPerformance : std::int32_t
    {
        kNetworkPerformanceBest = 0,  // local network: short connect time-out
        kNetworkPerformanceBetter = 1,
        kNetworkPerformanceNormal = 2,  // wide-area network
    };
    enum PlayPerformance : std::int32_t
    {
        kPlayPerformanceShortestDelay = 0,
        kPlayPerformanceBalanced = 1,
        kPlayPerformanceFluent = 2,
    };
    enum PlaybackPriority : std::int32_t
    {
    };
    // The joystick's serial port.
    enum COMJoystick : std::int32_t
    {
        kCOMJoystickNone = 0,
        kCOMJoystickCOM1 = 1,
        kCOMJoystickCOM2 = 2,
        kCOMJoystickCOM3 = 3,
        kCOMJoystickCOM4 = 4,
    };
    enum SnapshotPicType : std::int32_t
    {
        kSnapshotJPEG = 0,
        kSnapshotBMP = 1,
    };
    enum PlaybackDefaultStreamType : std::int32_t
    {
    };
    enum ApplicationMaximizationType : std::int32_t
    {
        kApplicationMaximization = 0,
        kApplicationFullScreen = 1,
    };
    enum CardReaderType : std::int32_t
    {
    };
    enum DownloadFileMode : std::int32_t
    {
        kDownloadZeroG = 0,
        kDownloadOneG = 1,
        kDownloadTwoG = 2,
        kDownloadFourG = 3,
    };
    enum StreamOffset : std::int32_t
    {
    };
    // Where file search looks.
    enum SearchFileCameraMode : std::int32_t
    {
        kSearchStorageServerAndLocalFile = 0,
        kSearchStorageServer = 1,
        kSearchLocalFile = 2,
    };

    virtual ~ISystemConfig() = default;

    virtual std::uint32_t GetLogRetentionTime() const = 0;  // days
    virtual DisplayScale GetDisplayScale() const = 0;
    virtual std::uint32_t GetInstantPlaybackTime() const = 0;
    virtual NetworkPerformance GetNetworkPerfor() const = 0;
    virtual PlayPerformance GetPlayPerfor() const = 0;
    virtual bool IsEnableToolBar() const = 0;
    virtual bool IsEnableAutoLogin() const = 0;
    virtual PlaybackPriority GetPlaybackPriority() const = 0;
    virtual bool IsResumePreview() const = 0;
    virtual bool IsAutoChangeStreamType() const = 0;
    virtual bool IsAutoSyncTime() const = 0;
    virtual std::string GetSyncTime() const = 0;  // hh:mm:ss
    virtual COMJoystick GetCOMJoystick() const = 0;
    virtual SnapshotPicType GetSnapshotPicType() const = 0;
    virtual bool IsEnableHighlightShow() const = 0;
    virtual bool IsEnableATMOSD() const = 0;
    virtual bool IsEnableRuleShow() const = 0;
    virtual bool IsEnableTemperatureInfor() const = 0;
    virtual bool IsEnableFlipAlarmPic() const = 0;
    virtual bool IsEnableDisconnectMultiStreams() const = 0;
    virtual bool IsEnablePasswordSafeTip() const = 0;
    virtual PlaybackDefaultStreamType GetPlaybackDefaultStreamType() const = 0;
    virtual bool IsEnableWheelControlZoom() const = 0;
    virtual bool IsEnableWebService() const = 0;
    virtual ApplicationMaximizationType GetApplicationMaximizationType() const = 0;
    virtual bool IsOnlyPlayVCAInVCAPlayBack() const = 0;
    virtual bool IsEnablePreviewAfterWindowMinimized() const = 0;
    virtual bool IsEnablePlayBackFrameExtraction() const = 0;
    // 1 with hardware decoding, else 0.
    virtual std::int32_t GetDecodeType() const = 0;
    virtual DownloadFileMode GetDownloadFileMode() const = 0;
    virtual SearchFileCameraMode GetSearchFileCameraMode() const = 0;
    virtual bool IsEnableAlarmVoice() const = 0;
    virtual StreamOffset GetStreamOffset() const = 0;
    virtual bool IsEmailEmptyPromateError() const = 0;
    virtual std::int32_t GetTethraCMSPort() const = 0;
    virtual std::int32_t GetTethraAMSPort() const = 0;
    virtual std::uint16_t GetRemoteConfigurationNginxPort() const = 0;
    virtual std::uint16_t GetRuntimeNginxPort() const = 0;
    virtual bool IsEnableDeviceAutoUpgrade() const = 0;
    virtual std::uint16_t GetUpgradeServerPort() const = 0;
    virtual bool GetInitiativePromptClientUpdate() const = 0;
    virtual std::string GetVideoSavedPath() const = 0;
    virtual std::string GetCaptureSavedPath() const = 0;
    virtual std::string GetProfileSavedPath() const = 0;
    virtual std::string GetMotionSoundFile() const = 0;
    virtual std::string GetVideoAbnormalSoundFile() const = 0;
    virtual std::string GetAlarmInputSoundFile() const = 0;
    virtual std::string GetDeviceAbnormalSoundFile() const = 0;
    virtual std::string GetIntelAlarmSoundFile() const = 0;
    virtual std::string GetCIDAlarmSoundFile() const = 0;
    virtual std::string GetOtherAlarmSoundFile() const = 0;
    virtual std::string GetVideoIntercomCallRingFile() const = 0;
    virtual std::uint32_t GetVideoIntercomRingOutTime() const = 0;             // seconds
    virtual std::uint32_t GetVideoIntercomMaxCallTimeWithIndoor() const = 0;   // seconds
    virtual std::uint32_t GetVideoIntercomMaxCallTimeWithOutdoor() const = 0;  // seconds
    virtual CardReaderType GetCardReaderType() const = 0;
    virtual bool IsAutoSyncEvent() const = 0;
    virtual std::string GetSyncEventTime() const = 0;  // hh:mm:ss

    // Notifications run on the notify loop, newest registration first.
    // False for null.
    virtual bool RegisterObserver(ISystemConfigObserver* observer) = 0;
    // Never waits; safe inside a notification. False for null.
    virtual bool AsyncUnregisterObserver(ISystemConfigObserver* observer) = 0;
    // Waits for a running notification pass to end; always true.
    virtual bool SyncUnregisterObserver(ISystemConfigObserver* observer) = 0;

    virtual bool IsEnableHardDecode() const = 0;
    virtual std::int32_t GetRuntimeTethraCMSPort() const = 0;
    virtual std::int32_t GetRuntimeTethraAMSPort() const = 0;
    virtual std::string GetACSAlarmSoundFile() const = 0;
};

}  // namespace corvane
