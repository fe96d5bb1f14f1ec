#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/ISystemConfig.h"
#include "logical/System/AlarmSoundList.h"
#include "logical/System/SystemParamStruct.h"

namespace corvane {

// The client's system options and custom alarm sounds, owned by the system
// manager. The options are kept twice: the record the setters change and
// the record table System holds. Save writes what changed and tells the
// observers which watched options did; nothing reaches the table or the
// observers before.
//
// Setters run on the GUI thread while the getters may run on any thread, so
// the record being edited is guarded.
class CSystemConfig : public ISystemConfig
{
public:
    CSystemConfig();
    ~CSystemConfig() override;
    CSystemConfig(const CSystemConfig&) = delete;
    CSystemConfig& operator=(const CSystemConfig&) = delete;

    // Loads the stored row over what the record holds (the defaults, unless
    // set since) and the custom sounds.
    void InitConfig();
    // Forgets the custom sounds; the options stay.
    void UninitConfig();
    // Writes the options and the custom sounds that changed, then notifies
    // the observers. False when a write failed: what it should have stored
    // then still counts as changed, and the next Save writes it again.
    bool Save();
    // Returns every option to its default and empties the tables; false
    // when they could not be emptied.
    bool Default();

    void AddToNotifyQueue(const ISystemConfigObserver::Param& param);
    // One notification pass; runs on the notify loop.
    void NotifyObserversEIT(const ISystemConfigObserver::Param& param);

    bool RegisterObserver(ISystemConfigObserver* observer) override;
    bool AsyncUnregisterObserver(ISystemConfigObserver* observer) override;
    bool SyncUnregisterObserver(ISystemConfigObserver* observer) override;

    std::uint32_t GetLogRetentionTime() const override { return Get(&Record::LogRetentionTime); }
    DisplayScale GetDisplayScale() const override { return Get(&Record::DisplayScale); }
    std::uint32_t GetInstantPlaybackTime() const override { return Get(&Record::InstantPlaybackTime); }
    NetworkPerformance GetNetworkPerfor() const override { return Get(&Record::NetworkPerformance); }
    PlayPerformance GetPlayPerfor() const override { return Get(&Record::PlayPerformance); }
    bool IsEnableToolBar() const override { return Get(&Record::EnableToolBar); }
    bool IsEnableAutoLogin() const override { return Get(&Record::EnableAutoLogin); }
    PlaybackPriority GetPlaybackPriority() const override { return Get(&Record::PlaybackPriority); }
    bool IsResumePreview() const override { return Get(&Record::EnableResumePreview); }
    bool IsAutoChangeStreamType() const override { return Get(&Record::EnableAutoChangeStreamType); }
    bool IsAutoSyncTime() const override { return Get(&Record::EnableAutoSyncTime); }
    std::string GetSyncTime() const override { return Get(&Record::SyncTime); }
    COMJoystick GetCOMJoystick() const override { return Get(&Record::COMJoystick); }
    SnapshotPicType GetSnapshotPicType() const override { return Get(&Record::SnapshotPicType); }
    bool IsEnableHighlightShow() const override { return Get(&Record::EnableHighlightShow); }
    bool IsEnableATMOSD() const override { return Get(&Record::EnableATMOSD); }
    bool IsEnableRuleShow() const override { return Get(&Record::EnableRuleShow); }
    bool IsEnableTemperatureInfor() const override { return Get(&Record::EnableTemperatureInfor); }
    bool IsEnableFlipAlarmPic() const override { return Get(&Record::EnableFlipAlarmPic); }
    bool IsEnableDisconnectMultiStreams() const override { return Get(&Record::EnableDisconnectMultiStreams); }
    bool IsEnablePasswordSafeTip() const override { return Get(&Record::EnablePasswordSafeTip); }
    PlaybackDefaultStreamType GetPlaybackDefaultStreamType() const override
    {
        return Get(&Record::PlaybackDefaultStreamType);
    }
    bool IsEnableWheelControlZoom() const override { return Get(&Record::EnableWheelControlZoom); }
    bool IsEnableWebService() const override { return Get(&Record::EnableWebService); }
    ApplicationMaximizationType GetApplicationMaximizationType() const override
    {
        return Get(&Record::ApplicationMaximizationType);
    }
    bool IsOnlyPlayVCAInVCAPlayBack() const override { return Get(&Record::OnlyPlayVCAInVCAPlayBack); }
    bool IsEnablePreviewAfterWindowMinimized() const override { return Get(&Record::EnablePreviewAfterMinimized); }
    bool IsEnablePlayBackFrameExtraction() const override { return Get(&Record::EnablePlayBackFrameExtraction); }
    std::int32_t GetDecodeType() const override { return IsEnableHardDecode() ? 1 : 0; }
    DownloadFileMode GetDownloadFileMode() const override { return Get(&Record::DownloadFileMode); }
    SearchFileCameraMode GetSearchFileCameraMode() const override { return Get(&Record::SearchFileCameraMode); }
    bool IsEnableAlarmVoice() const override { return Get(&Record::EnableAlarmVoice); }
    StreamOffset GetStreamOffset() const override { return Get(&Record::StreamOffset); }
    bool IsEmailEmptyPromateError() const override { return Get(&Record::EmailEmptyPromateError); }
    std::int32_t GetTethraCMSPort() const override { return Get(&Record::TethraCMSPort); }
    std::int32_t GetTethraAMSPort() const override { return Get(&Record::TethraAMSPort); }
    std::uint16_t GetRemoteConfigurationNginxPort() const override
    {
        return Get(&Record::RemoteConfigurationNginxPort);
    }
    std::uint16_t GetRuntimeNginxPort() const override;
    bool IsEnableDeviceAutoUpgrade() const override { return Get(&Record::EnableDeviceAutoUpgrade); }
    std::uint16_t GetUpgradeServerPort() const override { return Get(&Record::UpgradeServerPort); }
    bool GetInitiativePromptClientUpdate() const override { return Get(&Record::InitiativePromptClientUpdate); }
    std::string GetVideoSavedPath() const override { return Get(&Record::VideoSavedPath); }
    std::string GetCaptureSavedPath() const override { return Get(&Record::CaptureSavedPath); }
    std::string GetProfileSavedPath() const override { return Get(&Record::ProfileSavedPath); }
    std::string GetMotionSoundFile() const override { return Get(&Record::MotionSoundFile); }
    std::string GetVideoAbnormalSoundFile() const override { return Get(&Record::VideoAbnormalSoundFile); }
    std::string GetAlarmInputSoundFile() const override { return Get(&Record::AlarmInputSoundFile); }
    std::string GetDeviceAbnormalSoundFile() const override { return Get(&Record::DeviceAbnormalSoundFile); }
    std::string GetIntelAlarmSoundFile() const override { return Get(&Record::IntelAlarmSoundFile); }
    std::string GetCIDAlarmSoundFile() const override { return Get(&Record::CIDAlarmSoundFile); }
    std::string GetOtherAlarmSoundFile() const override { return Get(&Record::OtherAlarmSoundFile); }
    std::string GetVideoIntercomCallRingFile() const override { return Get(&Record::CallRingSoundFile); }
    std::uint32_t GetVideoIntercomRingOutTime() const override { return Get(&Record::RingOutTime); }
    std::uint32_t GetVideoIntercomMaxCallTimeWithIndoor() const override { return Get(&Record::CallTimeWithIndoor); }
    std::uint32_t GetVideoIntercomMaxCallTimeWithOutdoor() const override { return Get(&Record::CallTimeWithOutdoor); }
    CardReaderType GetCardReaderType() const override { return Get(&Record::CardReaderType); }
    bool IsAutoSyncEvent() const override { return Get(&Record::EnableAutoSyncEvent); }
    std::string GetSyncEventTime() const override { return Get(&Record::SyncEventTime); }
    bool IsEnableHardDecode() const override { return Get(&Record::EnableHardDecode); }
    std::int32_t GetRuntimeTethraCMSPort() const override;
    std::int32_t GetRuntimeTethraAMSPort() const override;
    std::string GetACSAlarmSoundFile() const override { return Get(&Record::ACSAlarmSoundFile); }
    std::string GetAlarmPicSavePath() const { return Get(&Record::AlarmPicSavePath); }

    // Setters change the record being edited only. Those returning bool give
    // false, with the option unchanged, for a value they refuse: a folder or
    // sound file over 260 characters, a time text that is not 8 characters
    // long, or a video-intercom time out of its range.
    bool SetLogRetentionTime(std::uint32_t days) { return Set(&Record::LogRetentionTime, days); }
    bool SetDisplayScale(DisplayScale scale) { return Set(&Record::DisplayScale, scale); }
    bool SetInstantPlaybackTime(std::uint32_t span) { return Set(&Record::InstantPlaybackTime, span); }
    bool SetNetworkPerfor(NetworkPerformance performance) { return Set(&Record::NetworkPerformance, performance); }
    bool SetPlayPerfor(PlayPerformance performance) { return Set(&Record::PlayPerformance, performance); }
    bool SetEnableToolBar(bool enable) { return Set(&Record::EnableToolBar, enable); }
    bool SetEnableAutoLogin(bool enable) { return Set(&Record::EnableAutoLogin, enable); }
    bool SetPlaybackPriority(PlaybackPriority priority) { return Set(&Record::PlaybackPriority, priority); }
    bool SetResumePreview(bool enable) { return Set(&Record::EnableResumePreview, enable); }
    bool SetAutoChangeStreamType(bool enable) { return Set(&Record::EnableAutoChangeStreamType, enable); }
    bool SetAutoSyncTime(bool enable) { return Set(&Record::EnableAutoSyncTime, enable); }
    bool SetSyncTime(const std::string& time) { return SetTimeText(&Record::SyncTime, time); }
    bool SetCOMJoystick(COMJoystick port) { return Set(&Record::COMJoystick, port); }
    bool SetSnapshotPicType(SnapshotPicType type) { return Set(&Record::SnapshotPicType, type); }
    bool SetEnableHighlightShow(bool enable) { return Set(&Record::EnableHighlightShow, enable); }
    bool SetEnableATMOSD(bool enable) { return Set(&Record::EnableATMOSD, enable); }
    bool SetEnableRuleShow(bool enable) { return Set(&Record::EnableRuleShow, enable); }
    bool SetEnableFlipAlarmPic(bool enable) { return Set(&Record::EnableFlipAlarmPic, enable); }
    bool SetEnableDisconnectMultiStreams(bool enable) { return Set(&Record::EnableDisconnectMultiStreams, enable); }
    bool SetEnablePasswordSafeTip(bool enable) { return Set(&Record::EnablePasswordSafeTip, enable); }
    bool SetPlaybackDefaultStreamType(PlaybackDefaultStreamType type)
    {
        return Set(&Record::PlaybackDefaultStreamType, type);
    }
    bool SetEnableWheelControlZoom(bool enable) { return Set(&Record::EnableWheelControlZoom, enable); }
    bool SetEnableWebService(bool enable) { return Set(&Record::EnableWebService, enable); }
    bool SetApplicationMaximizationType(ApplicationMaximizationType type)
    {
        return Set(&Record::ApplicationMaximizationType, type);
    }
    bool SetOnlyPlayVCAInVCAPlayBack(bool enable) { return Set(&Record::OnlyPlayVCAInVCAPlayBack, enable); }
    bool SetEnablePreviewAfterMinimized(bool enable) { return Set(&Record::EnablePreviewAfterMinimized, enable); }
    bool SetEnablePlayBackFrameExtraction(bool enable) { return Set(&Record::EnablePlayBackFrameExtraction, enable); }
    void SetTethraCMSPort(std::int32_t port) { Set(&Record::TethraCMSPort, port); }
    void SetTethraAMSPort(std::int32_t port) { Set(&Record::TethraAMSPort, port); }
    void SetRemoteConfigurationNginxPort(std::uint16_t port) { Set(&Record::RemoteConfigurationNginxPort, port); }
    void SetEnableDeviceAutoUpgrade(bool enable) { Set(&Record::EnableDeviceAutoUpgrade, enable); }
    void SetUpgradeServerPort(std::uint16_t port) { Set(&Record::UpgradeServerPort, port); }
    void SetInitiativePromptClientUpdate(bool enable) { Set(&Record::InitiativePromptClientUpdate, enable); }
    bool SetVideoSavedPath(const std::string& path) { return SetPath(&Record::VideoSavedPath, path); }
    bool SetCaptureSavedPath(const std::string& path) { return SetPath(&Record::CaptureSavedPath, path); }
    bool SetProfileSavedPath(const std::string& path) { return SetPath(&Record::ProfileSavedPath, path); }
    bool SetMotionSoundFile(const std::string& file) { return SetPath(&Record::MotionSoundFile, file); }
    bool SetVideoAbnormalSoundFile(const std::string& file) { return SetPath(&Record::VideoAbnormalSoundFile, file); }
    bool SetAlarmInputSoundFile(const std::string& file) { return SetPath(&Record::AlarmInputSoundFile, file); }
    bool SetDeviceAbnormalSoundFile(const std::string& file) { return SetPath(&Record::DeviceAbnormalSoundFile, file); }
    bool SetOtherAlarmSoundFile(const std::string& file) { return SetPath(&Record::OtherAlarmSoundFile, file); }
    bool SetAlarmPicSavePath(const std::string& path) { return SetPath(&Record::AlarmPicSavePath, path); }
    bool SetIntelAlarmSoundFile(const std::string& file) { return SetPath(&Record::IntelAlarmSoundFile, file); }
    bool SetCIDAlarmSoundFile(const std::string& file) { return SetPath(&Record::CIDAlarmSoundFile, file); }
    bool SetACSAlarmSoundFile(const std::string& file) { return SetPath(&Record::ACSAlarmSoundFile, file); }
    bool SetVideoIntercomCallRingFile(const std::string& file) { return SetPath(&Record::CallRingSoundFile, file); }
    bool SetVideoIntercomRingOutTime(std::uint32_t seconds)
    {
        return SetInRange(&Record::RingOutTime, seconds, 15, 60);
    }
    bool SetVideoIntercomMaxCallTimeWithIndoor(std::uint32_t seconds)
    {
        return SetInRange(&Record::CallTimeWithIndoor, seconds, 120, 600);
    }
    bool SetVideoIntercomMaxCallTimeWithOutdoor(std::uint32_t seconds)
    {
        return SetInRange(&Record::CallTimeWithOutdoor, seconds, 90, 120);
    }
    bool SetCardReaderType(CardReaderType type) { return Set(&Record::CardReaderType, type); }
    bool SetDowmloadFileMode(DownloadFileMode mode) { return Set(&Record::DownloadFileMode, mode); }
    bool SetEnableHardDecode(bool enable) { return Set(&Record::EnableHardDecode, enable); }
    bool SetEnableAlarmVoice(bool enable) { return Set(&Record::EnableAlarmVoice, enable); }
    bool SetStreamOffset(StreamOffset offset) { return Set(&Record::StreamOffset, offset); }
    bool SetEmailEmptyPromateError(bool enable) { return Set(&Record::EmailEmptyPromateError, enable); }
    bool SetSearchFileCameraMode(SearchFileCameraMode mode) { return Set(&Record::SearchFileCameraMode, mode); }
    bool SetEnableTemperatureInfor(bool enable) { return Set(&Record::EnableTemperatureInfor, enable); }
    bool SetAutoSyncEvent(bool enable) { return Set(&Record::EnableAutoSyncEvent, enable); }
    bool SetSyncEventTime(const std::string& time) { return SetTimeText(&Record::SyncEventTime, time); }

    // The ports in use, process-wide, never stored; 0 until set.
    void SetRuntimeNginxPort(std::uint16_t port) const;
    void SetRuntimeTethraCMSPort(std::int32_t port);
    void SetRuntimeTethraAMSPort(std::int32_t port);

    // Custom alarm sounds; see CAlarmSoundList. Saved with the options.
    void GetAllAlarmSound(std::vector<SelfAlarmSound>& sounds) const { m_alarmSounds.GetAll(sounds); }
    bool NewAlarmSound(unsigned int& id, const std::string& name, const std::string& file)
    {
        return m_alarmSounds.New(id, name, file);
    }
    std::uint32_t GetMaxSoundID() const { return m_alarmSounds.GetMaxID(); }
    bool GetAlarmSound(unsigned int id, SelfAlarmSound& sound) const { return m_alarmSounds.Get(id, sound); }
    bool SetAlarmSoundName(unsigned int id, const std::string& name) { return m_alarmSounds.SetName(id, name); }
    bool SetAlarmSoundPath(unsigned int id, const std::string& file) { return m_alarmSounds.SetPath(id, file); }
    bool RemoveAlarmSound(unsigned int id) { return m_alarmSounds.Remove(id); }
    bool ExistSameName(const std::string& name) const { return m_alarmSounds.ExistSameName(name); }
    bool IsAlarmSoundChanged() const { return m_alarmSounds.IsChanged(); }

    // Whether an alarm class's sound file differs from the stored one.
    bool IsMotionSoundFileChanged() const { return IsSavedDifferent(&Record::MotionSoundFile); }
    bool IsVideoAbnormalSoundChanged() const { return IsSavedDifferent(&Record::VideoAbnormalSoundFile); }
    bool IsAlarmInputSoundFileChanged() const { return IsSavedDifferent(&Record::AlarmInputSoundFile); }
    bool IsDeviceAbnormalSoundFileChanged() const { return IsSavedDifferent(&Record::DeviceAbnormalSoundFile); }
    bool IsIntelAlarmSoundFileChanged() const { return IsSavedDifferent(&Record::IntelAlarmSoundFile); }
    bool IsCIDAlarmSoundFileChanged() const { return IsSavedDifferent(&Record::CIDAlarmSoundFile); }
    bool IsOtherAlarmSoundFileChanged() const { return IsSavedDifferent(&Record::OtherAlarmSoundFile); }
    bool IsACSAlarmSoundFileChanged() const { return IsSavedDifferent(&Record::ACSAlarmSoundFile); }
    // Drops unsaved edits of the alarm classes' sound files and of the
    // custom sounds; no other option is touched.
    void RestoreSoundParam();

private:
    using Record = SystemParamStruct;

    template <class T>
    T Get(T Record::*field) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_current.*field;
    }
    template <class T>
    bool Set(T Record::*field, T value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_current.*field = std::move(value);
        return true;
    }
    bool SetPath(std::string SystemParamStruct::*field, const std::string& path);
    bool SetTimeText(std::string SystemParamStruct::*field, const std::string& time);
    bool SetInRange(std::uint32_t SystemParamStruct::*field, std::uint32_t value, std::uint32_t lowest,
                    std::uint32_t highest);
    bool IsSavedDifferent(std::string SystemParamStruct::*field) const;
    SystemParamStruct Current() const;

    bool SaveOptions();
    // Posts one notification per watched option that differs between the records.
    void NotifyChanges(const SystemParamStruct& before, const SystemParamStruct& after);

    mutable std::mutex m_mutex;  // guards m_current
    SystemParamStruct m_current;
    SystemParamStruct m_saved;  // as table System holds it; GUI thread only
    CAlarmSoundList m_alarmSounds;
    CObserverableWrap<CSystemConfig, ISystemConfigObserver> m_observers;
};

}  // namespace corvane
