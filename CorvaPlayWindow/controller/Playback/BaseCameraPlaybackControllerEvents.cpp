// The camera playback controller's notices: the library's thread only copies
// a notice into a record and hands it on, or keeps it while the playback is
// released; the record is handled here on the GUI
// thread, where the operation logs of playback, snapshots and clips are
// written.
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include <mutex>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/Device/StreamKeyCheck.h"
#include "CorvaPlayWindow/controller/Playback/AbstractCameraPlaybackDelegate.h"
#include "CorvaPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "KPX/Utils.h"
#include "Rewindcore/PlaybackCamera.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

// The operation-log kinds of playback.
constexpr std::int32_t kLogStartPlayback = 802;
constexpr std::int32_t kLogStopPlayback = 803;
constexpr std::int32_t kLogStartPlaybackClip = 807;
constexpr std::int32_t kLogStopPlaybackClip = 808;
// A channel whose stream key the operator types in (cloud channels).
constexpr std::int32_t kKeyInputChannelType = 4;
constexpr int kRestorePauseDelayMs = 200;

CPublicClientController* EventClient()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

// The error box of a failure the library reported with its error code.
void ShowEventError(const CPlaybackRemoteEvent& event, const QString& title, QWidget* parent)
{
    CPublicClientController* client = EventClient();
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowLastErrorInfo(
        client ? client->GetErrorInfoByCode(event.GetErrorModule(), event.GetErrorCode()) : QString(),
        CorvaGUIToolkit::ConvertToUnicode(event.GetCameraStruct().CameraName), title, parent);
}

}  // namespace

void CBaseCameraPlaybackController::CReleasedNotices::Start()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bGathering = true;
}

bool CBaseCameraPlaybackController::CReleasedNotices::Add(const CPlaybackRemoteEvent& event)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_bGathering)
        m_vecEvents.push_back(event);
    return m_bGathering;
}

std::vector<CPlaybackRemoteEvent> CBaseCameraPlaybackController::CReleasedNotices::Take()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bGathering = false;
    return std::move(m_vecEvents);
}

// The stop tells its notices before it returns (a clip being recorded is
// saved then); nobody but the logs hears them any more, and once
// SyncUnregisterObserver returns no notice of the library runs for this
// controller. Records queued earlier go with the object.
void CBaseCameraPlaybackController::ReleasePlayback()
{
    if (!m_pPlayback)
        return;
    disconnect(this, &CBaseCameraPlaybackController::SignalPlaybackEvent, nullptr, nullptr);
    m_released.Start();
    Clear();
    m_pPlayback->SyncUnregisterObserver(this);
    CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback.get());
    m_pPlayback.reset();
    for (const CPlaybackRemoteEvent& event : m_released.Take())
        WriteReleasedLogs(event);
    WriteCameraPlaybackLog(kLogStopPlayback);
}

void CBaseCameraPlaybackController::WriteReleasedLogs(const CPlaybackRemoteEvent& event)
{
    switch (event.GetObservableState()) {
        case CPlaybackRemoteEvent::PlaybackStopped:
        case CPlaybackRemoteEvent::PlaybackFinished:
        case CPlaybackRemoteEvent::PlaybackFailed:
            WriteCameraPlaybackLog(kLogStopPlayback);
            break;
        case CPlaybackRemoteEvent::ClipsSaved:
            WriteClipLogs(event);
            break;
        default:
            break;
    }
}

void CBaseCameraPlaybackController::UpdatePlaybackState(const Rewindcore::CPlaybackObserver::Param& param)
{
    const CPlaybackRemoteEvent event(param);
    if (!m_released.Add(event))
        m_notices.Post(event);
}

void CBaseCameraPlaybackController::OnPlaybackEvent(CorvaPlayWindow::CPlaybackRemoteEvent eventPlayback)
{
    using State = CPlaybackRemoteEvent;
    bool toDelegate = true;
    switch (eventPlayback.GetObservableState()) {
        case State::PlaybackAboutToStart:
            OnAboutToStart(eventPlayback);
            break;
        case State::PlaybackStarted:
            UpdateStartPlayState();
            emit SignalPlaybackStarted();
            emit SignalPlayStateChanged();
            RestoreAfterStart(false);
            break;
        case State::PlaybackRestarting:
            UpdateAboutToStartPlay();
            break;
        case State::PlaybackSwitchFile:
            UpdateStartPlayState();
            emit SignalSwitchFile();
            RestoreAfterStart(true);
            break;
        case State::PlaybackFailed:
            ShowEventError(eventPlayback, tr("Playback failed!"), ParentWindow());
            OnStopped(eventPlayback);
            break;
        case State::PlaybackStopped:
        case State::PlaybackFinished:
            OnStopped(eventPlayback);
            break;
        case State::PlaybackManualPause:
            UpdateManualPauseState();
            emit SignalPlayStateChanged();
            break;
        case State::PlaybackAutoPause:
            UpdateAutoPauseState();
            if (m_bSynchronize)
                emit SignalSyncPause();
            emit SignalPlayStateChanged();
            break;
        case State::PlaybackCancelPause:
            UpdateStartPlayState();
            emit SignalCancelPause();
            emit SignalPlayStateChanged();
            break;
        case State::PlaybackSpeedChanged:
            emit SignalPlaySpeedChanged(GetPlaybackSpeed());
            UpdatePlaySpeedState();
            break;
        case State::PlaybackFrame:
            UpdateFrameState();
            emit SignalPlayStateChanged();
            break;
        case State::PlaybackNormal:
            UpdateStartPlayState();
            emit SignalPlayStateChanged();
            break;
        case State::ClipsStarted:
        case State::ClipsStopped: {
            const bool recording = eventPlayback.GetObservableState() == State::ClipsStarted;
            if (m_pMenu)
                m_pMenu->SetRecordState(recording);
            emit SignalRecordChanged(recording);
            if (recording)
                m_tmRecordStart = std::time(nullptr);
            break;
        }
        case State::ClipsSaved:
            OnClipSaved(eventPlayback);
            break;
        case State::ClipsStartFailed:
        case State::ClipsWriteFailed:
            ShowEventError(eventPlayback, tr("Clipping failed."), ParentWindow());
            break;
        case State::SoundOpened:
        case State::SoundClosed:
            if (m_pMenu)
                m_pMenu->SetSoundState(eventPlayback.GetObservableState() == State::SoundOpened);
            break;
        case State::PictureSizeChanged:
            emit SignalPictureSizeChanged();
            break;
        case State::SnapshotTaken:
            // Snapshot and CustomSnapshot log the picture under its final name.
            break;
        case State::StreamEncrypted:
            toDelegate = OnStreamEncrypted(eventPlayback);
            break;
        case State::TemperatureDisplayOff:
        case State::TemperatureDisplayOn:
            if (m_pMenu)
                m_pMenu->SetTemperatureState(eventPlayback.GetObservableState() == State::TemperatureDisplayOn);
            break;
        case State::SkyletStreamKeyWanted:
            emit SignalSkyletStreamKeyInput();
            break;
        default:
            break;
    }
    if (toDelegate && m_pDelegate)
        m_pDelegate->UpdatePlaybackEvent(eventPlayback);
}

void CBaseCameraPlaybackController::OnAboutToStart(const CPlaybackRemoteEvent& event)
{
    UpdateAboutToStartPlay();
    CPlaybackAbilityManager* abilities = CPlaybackAbilityManager::Instance();
    if (event.IsReversePlay())
        abilities->AddReversePlayback(m_pPlayback.get());
    else
        abilities->RemReversePlayback(m_pPlayback.get());
    WriteCameraPlaybackLog(kLogStartPlayback);
}

void CBaseCameraPlaybackController::OnStopped(const CPlaybackRemoteEvent& event)
{
    if (event.IsReversePlay())
        CPlaybackAbilityManager::Instance()->RemReversePlayback(m_pPlayback.get());
    UpdateStopState();
    emit SignalPlaybackStopped();
    emit SignalPlayStateChanged();
    WriteCameraPlaybackLog(kLogStopPlayback);
}

// A start and its stop are logged once each; a stop the controller never
// saw start (its start notice was dropped with a deleted controller) is not.
void CBaseCameraPlaybackController::WriteCameraPlaybackLog(int logType)
{
    const bool start = logType == kLogStartPlayback;
    if (!start && !m_bPlaybackLogOpen)
        return;
    m_bPlaybackLogOpen = start;
    if (EventClient())
        EventClient()->WritePlaybackLog(logType, m_struCamera);
}

void CBaseCameraPlaybackController::OnClipSaved(const CPlaybackRemoteEvent& event)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        CorvaGUIToolkit::ConvertToUnicode(event.GetVideoFilePath()), ParentWindow(), true, false, false);
    WriteClipLogs(event);
}

// The clip's start stamped when its recording began, its stop now.
void CBaseCameraPlaybackController::WriteClipLogs(const CPlaybackRemoteEvent& event)
{
    if (CPublicClientController* client = EventClient()) {
        const corvane::CameraStruct camera = event.GetCameraStruct();
        const std::string video = event.GetVideoFilePath();
        const std::string picture = event.GetPictureFilePath();
        client->WriteVideoLog(kLogStartPlaybackClip, m_tmRecordStart, camera, video, picture,
                              event.GetVideoFileBeginTime(), event.GetVideoFileEndTime());
        client->WriteVideoLog(kLogStopPlaybackClip, std::time(nullptr), camera, video, picture,
                              event.GetVideoFileBeginTime(), event.GetVideoFileEndTime());
    }
    m_tmRecordStart = std::time(nullptr);
}

// The saved status of a revert, else the sound of a start that turned the
// playback round: once, and only forward, since reverse playback has none.
void CBaseCameraPlaybackController::RestoreAfterStart(bool switchedFile)
{
    if (!m_bRevertPending) {
        if (m_bSoundCarryOver && m_bCarriedSoundOpen && !m_pPlayback->IsReversePlaybacking()) {
            OpenSound();
            SetVolume(m_uCarriedVolume);
        }
        m_bSoundCarryOver = false;
        return;
    }
    const PlaybackStatus saved = m_struSavedStatus;
    if (switchedFile)
        Normal();
    if (saved.iSpeed != 0 && SpeedChangeAllowed())
        m_pPlayback->SetPlaySpeed(saved.iSpeed);
    if (saved.bPause) {
        if (!switchedFile)
            KPX_Sleep(kRestorePauseDelayMs);
        Pause(true);
    }
    if (saved.bFrame)
        Frame();
    if (saved.bSynchronize && !m_bSynchronize) {
        m_bSynchronize = true;
        UpdateStartSyncState();
        emit SignalPlayStateChanged();
    }
    if (saved.bClips)
        StartClips();
    if (saved.bOpenSound) {
        OpenSound();
        SetVolume(saved.uVolume);
    }
    m_bRevertPending = false;
}

// False when the record must not go on to the delegate: the device has
// rejected the key the operator set.
bool CBaseCameraPlaybackController::OnStreamEncrypted(const CPlaybackRemoteEvent& event)
{
    const corvane::CameraStruct camera = event.GetCameraStruct();
    const QString name = CorvaGUIToolkit::ConvertToUnicode(camera.CameraName);
    if (camera.StreamKey.empty()) {
        if (camera.ChannelType == kKeyInputChannelType) {
            ShowNotice(name + " " + tr("The video is encrypted. Input the stream key to view the video."));
            constexpr int kStreamKeyErrorModule = 19;
            constexpr int kStreamKeyErrorCode = 104;
            emit SignalSkyletPlayException(kStreamKeyErrorModule, kStreamKeyErrorCode);
        } else {
            ShowNotice(name + " " +
                       tr(" stream is encrypted.  Please go to the Modify Camera interface to set the Encryption Key "
                          "and restart playback."));
        }
        return true;
    }
    if (!GetCheckInfo(m_pCamera))
        return true;
    const QString cameraName = m_pCamera ? CorvaGUIToolkit::ConvertToUnicode(m_pCamera->GetCameraName()) : name;
    ShowNotice(cameraName + " " +
               tr("Invalid encryption key. Go to camera interface to modify encryption key and restart playback."));
    return false;
}

bool CBaseCameraPlaybackController::GetCheckInfo(const corvane::ICamera* camera) const
{
    return IsStreamKeyRejected(camera);
}

}  // namespace CorvaPlayWindow
