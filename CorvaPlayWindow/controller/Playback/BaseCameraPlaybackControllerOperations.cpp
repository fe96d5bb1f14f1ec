// The camera playback controller's operations on a running playback: pause,
// speed, frames, synchronous playback, snapshots, clips, sound, picture,
// second windows, smart-search playback and saving and re-applying a status.
// A refused right starts nothing and logs nothing; a failure of the library
// shows its error box and leaves the state as it was.
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include <QWidget>

#include "CorvaGUIToolkit/BaseDialog.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/controller/LiveView/CustomCaptureDialog.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Rewindcore/PlaybackCamera.h"

namespace CorvaPlayWindow {

namespace {

constexpr std::int32_t kLogSnapshot = 806;

CPublicClientController* OperationClient()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

CSystemStatusMonitor* StatusMonitor()
{
    return CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance();
}

void ShowSnapshotNotice(const QString& path, QWidget* parent)
{
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowSnapshotAtScreenRightBottom(path, parent);
}

void WriteSnapshotOperationLog(const corvane::CameraStruct& camera, const std::string& path)
{
    if (CPublicClientController* client = OperationClient())
        client->WriteSnapshotLog(kLogSnapshot, camera, path);
}

}  // namespace

bool CBaseCameraPlaybackController::Pause(bool manual)
{
    if (!m_pPlayback)
        return false;
    if (!Playing() || m_pPlayback->IsFrame()) {
        qWarning("CBaseCameraPlaybackController::Pause");
        return false;
    }
    if (!m_pPlayback->Pause(manual)) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    if (manual)
        UpdateManualPauseState();
    else
        UpdateStartPlayState();
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::IsPause() const
{
    return m_pPlayback && m_pPlayback->IsPause();
}

bool CBaseCameraPlaybackController::IsFrame() const
{
    return m_pPlayback && m_pPlayback->IsFrame();
}

bool CBaseCameraPlaybackController::Fast()
{
    if (!SpeedChangeAllowed())
        return false;
    if (!m_pPlayback->Fast()) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Slow()
{
    if (!SpeedChangeAllowed())
        return false;
    if (!m_pPlayback->Slow()) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::CanChangeSpeed() const
{
    return SpeedChangeAllowed();
}

bool CBaseCameraPlaybackController::SetSpeedTo(int level)
{
    return SpeedChangeAllowed() && m_pPlayback->SetPlaySpeed(level) != 0;
}

int CBaseCameraPlaybackController::GetPlaybackSpeed() const
{
    return m_pPlayback ? m_pPlayback->GetPlaybackSpeed() : 0;
}

bool CBaseCameraPlaybackController::Frame()
{
    if (!Playing() || m_pPlayback->IsPause())
        return false;
    if (!m_pPlayback->Frame()) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    UpdateFrameState();
    emit SignalPlayStateChanged();
    return true;
}

bool CBaseCameraPlaybackController::Normal()
{
    if (!Playing())
        return false;
    if (!m_pPlayback->Normal()) {
        ShowErrorBox(QT_TR_NOOP("Playback failed!"));
        return false;
    }
    UpdateStartPlayState();
    emit SignalPlayStateChanged();
    return true;
}

void CBaseCameraPlaybackController::Synchronize(bool synchronize)
{
    if (synchronize == m_bSynchronize)
        return;
    m_bSynchronize = synchronize;
    if (synchronize)
        UpdateStartSyncState();
    else
        UpdateStopSyncState();
    emit SignalPlayStateChanged();
}

bool CBaseCameraPlaybackController::RefreshPlay() const
{
    return m_pPlayback && m_pPlayback->RefreshPlay();
}

bool CBaseCameraPlaybackController::GetPTZInfo(Avlink::PTZInfo& info) const
{
    return m_pPlayback && m_pPlayback->GetPTZInfo(info);
}

int CBaseCameraPlaybackController::GetStreamHandle() const
{
    return m_pPlayback ? m_pPlayback->GetStreamHandle() : 0;
}

std::string CBaseCameraPlaybackController::GetLastSnapshotPath() const
{
    return m_pPlayback ? m_pPlayback->GetLastSnapshotPath() : std::string();
}

bool CBaseCameraPlaybackController::IsClips() const
{
    return m_pPlayback && m_pPlayback->IsClips();
}

bool CBaseCameraPlaybackController::IsOpenSound() const
{
    return m_pPlayback && m_pPlayback->IsOpenSound();
}

unsigned short CBaseCameraPlaybackController::GetVolume() const
{
    return m_pPlayback ? m_pPlayback->GetVolume() : 0;
}

void CBaseCameraPlaybackController::StopClips()
{
    if (m_pPlayback)
        m_pPlayback->StopClips();
}

void CBaseCameraPlaybackController::CloseSound()
{
    if (m_pPlayback)
        m_pPlayback->CloseSound();
}

bool CBaseCameraPlaybackController::IsSoundEnable() const
{
    return GetMappedValue(SoundEnable).toBool();
}

// The right, the disk and the picture: the steps a plain and a custom
// snapshot share. The library names the file.
bool CBaseCameraPlaybackController::TakeSnapshot()
{
    if (!CheckSnapshot(m_struCamera, ParentWindow(), true))
        return false;
    if (!StatusMonitor()->IsSnapshotSpaceEnough()) {
        ShowDiskNotice();
        return false;
    }
    if (!Playing())
        return false;
    if (!m_pPlayback->Snapshot()) {
        ShowErrorBox(QT_TR_NOOP("Snapshot failed!"));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::Snapshot()
{
    if (!TakeSnapshot())
        return false;
    const std::string path = m_pPlayback->GetLastSnapshotPath();
    ShowSnapshotNotice(CorvaGUIToolkit::ConvertToUnicode(path), ParentWindow());
    WriteSnapshotOperationLog(m_struCamera, path);
    return true;
}

bool CBaseCameraPlaybackController::CustomSnapshot()
{
    if (!TakeSnapshot())
        return false;
    CCustomCaptureDialog dialog(ParentWindow());
    dialog.SetTitle(tr("Custom Snap Name"));
    dialog.SetSnapshotToName(CorvaGUIToolkit::ConvertToUnicode(m_pPlayback->GetLastSnapshotPath()));
    if (dialog.exec() != QDialog::Accepted || !m_pPlayback)
        return false;
    const QString newPath = dialog.GetNewPath();
    m_pPlayback->SetLastSnapshotPath(CorvaGUIToolkit::ConvertFromUnicode(newPath));
    ShowSnapshotNotice(newPath, ParentWindow());
    WriteSnapshotOperationLog(m_struCamera, CorvaGUIToolkit::ConvertFromUnicode(newPath));
    return true;
}

bool CBaseCameraPlaybackController::StartClips()
{
    if (!CheckRecord(m_struCamera, ParentWindow(), true))
        return false;
    if (!StatusMonitor()->IsRecordSapceEnough()) {
        ShowDiskNotice();
        return false;
    }
    if (!Playing() || m_pPlayback->IsClips())
        return false;
    if (!m_pPlayback->StartClips()) {
        ShowErrorBox(QT_TR_NOOP("start recording failed."));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::OpenSound()
{
    if (!Playing())
        return false;
    if (!m_pPlayback->OpenSound()) {
        ShowErrorBox(QT_TR_NOOP("open sound failed."));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::SetVolume(unsigned short volume)
{
    if (!Playing())
        return false;
    if (!m_pPlayback->SetVolume(volume)) {
        ShowErrorBox(QT_TR_NOOP("set volume failed."));
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::GetPictureSize(unsigned int& width, unsigned int& height)
{
    if (!Playing())
        return false;
    if (!m_pPlayback->GetPictureSize(width, height)) {
        ShowErrorBox(nullptr);
        return false;
    }
    if (m_pThermometricData)
        m_pThermometricData->SetWndSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}

void CBaseCameraPlaybackController::RegisterDrawFun(void (*draw)(int, void*, void*), void* user, unsigned int flags)
{
    if (m_pPlayback)
        m_pPlayback->RegisterDrawFun(draw, user, flags);
}

bool CBaseCameraPlaybackController::SetDisplayRegion(float left, float top, float right, float bottom)
{
    if (!Playing())
        return false;
    if (!m_pPlayback->SetDisplayRegion(left, top, right, bottom)) {
        ShowErrorBox(nullptr);
        return false;
    }
    return true;
}

bool CBaseCameraPlaybackController::StartDisplayOnAnotherWindow(unsigned int index, QWidget* window)
{
    if (!window || !Playing())
        return false;
    if (m_mapAnotherWindows.contains(index))
        return true;
    m_mapAnotherWindows.insert(index, window);
    if (!m_pPlayback->DisplayOnAnotherWindow(index, reinterpret_cast<void*>(window->winId()), true)) {
        ShowErrorBox(nullptr);
        return false;
    }
    window->setUpdatesEnabled(false);
    return true;
}

void CBaseCameraPlaybackController::StopAllDisplayOnAnotherWindow()
{
    for (auto it = m_mapAnotherWindows.cbegin(); it != m_mapAnotherWindows.cend(); ++it) {
        QWidget* window = it.value().data();
        if (!window)
            continue;
        if (PlayingOrStarting() &&
            !m_pPlayback->DisplayOnAnotherWindow(it.key(), reinterpret_cast<void*>(window->winId()), false))
            ShowErrorBox(nullptr);
        window->setUpdatesEnabled(true);
    }
    m_mapAnotherWindows.clear();
}

bool CBaseCameraPlaybackController::SetVCAPlayControlSpeed(int insideLevel, int outsideLevel)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControlSpeed(insideLevel, outsideLevel);
}

bool CBaseCameraPlaybackController::SetVCAPlayControlMode(bool onlyInside)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControlMode(onlyInside);
}

bool CBaseCameraPlaybackController::SetVCAPlayControl(const std::vector<Rewindcore::CPlaybackFile*>& files)
{
    return m_pPlayback && m_pPlayback->SetSmartPlayControl(files);
}

void CBaseCameraPlaybackController::CancelVCAPlayControl()
{
    if (m_pPlayback)
        m_pPlayback->CancelSmartPlayControl();
}

bool CBaseCameraPlaybackController::SetPlaySmartFileIndex(unsigned long index)
{
    return m_pPlayback && m_pPlayback->SetPlaySmartFileIndex(index);
}

void CBaseCameraPlaybackController::GetLastPlaybackStatus(PlaybackStatus& status) const
{
    if (!m_pPlayback)
        return;
    status.bPlaying = Playing();
    status.bSynchronize = m_bSynchronize;
    if (status.bPlaying) {
        status.bReverse = m_pPlayback->IsReversePlaybacking();
        status.bPause = m_pPlayback->IsPause();
        status.bFrame = m_pPlayback->IsFrame();
        status.bClips = m_pPlayback->IsClips();
        status.iSpeed = m_pPlayback->GetPlaybackSpeed();
        status.tmOSD = m_pPlayback->GetOSDTime();
        status.bOpenSound = m_pPlayback->IsOpenSound();
        status.uVolume = m_pPlayback->GetVolume();
    }
    status.struAbility = GetRecordAbility();
}

bool CBaseCameraPlaybackController::RevertPlayback(const PlaybackStatus& status)
{
    if (!m_pPlayback || !m_pPlayback->IsEnable() || !CheckPlayback(m_struCamera, ParentWindow(), true))
        return false;
    m_struSavedStatus = status;
    if (status.bPlaying) {
        if (m_pPlayback->IsClips())
            m_pPlayback->StopClips();
        m_bRevertPending = true;
        if (status.bReverse)
            StartReversePlayback(status.tmOSD, false);
        else
            StartSequencePlayback(status.tmOSD);
        SetPlaybackTime(status.tmOSD);
    } else if (PlayingOrStarting()) {
        m_pPlayback->StopPlayback(false, 0, 0);
        UpdateStopState();
        emit SignalPlayStateChanged();
    } else if (status.bSynchronize) {
        UpdateStopState();
    }
    SetRecordAbility(status.struAbility);
    return true;
}

}  // namespace CorvaPlayWindow
