// The camera playback controller's state updates: per phase of a playback the
// mapped values that drive the menu actions' "enabled" and "visible"
// properties, the menu actions set directly, the on-screen time and the
// panorama, temperature, region, zoom and cloud hooks.
#include "CorvaPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include <QDateTime>
#include <QTimer>
#include <QWidget>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackMenuManager.h"
#include "CorvaPlayWindow/ui/Playback/PlaybackThermometricData.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "Dataloom/SystemStatusMonitor.h"
#include "Livecore/BasePreview.h"
#include "Rewindcore/PlaybackCamera.h"
#include "Rewindcore/PlaybackFile.h"
#include "libFoundry/Log.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/ICamera.h"

namespace CorvaPlayWindow {

namespace {

using Menu = PlaybackMenuParam;

constexpr int kPlaybackOsdIntervalMs = 300;

}  // namespace

void CBaseCameraPlaybackController::SetMenuActionEnable(int type, bool enable)
{
    if (m_pMenu)
        m_pMenu->SetActionEnable(static_cast<Menu::PlaybackActionType>(type), enable);
}

void CBaseCameraPlaybackController::SetMenuActionVisible(int type, bool visible)
{
    if (m_pMenu)
        m_pMenu->SetActionVisiable(static_cast<Menu::PlaybackActionType>(type), visible);
}

void CBaseCameraPlaybackController::SetMenuActionsEnable(std::initializer_list<int> types, bool enable)
{
    for (int type : types)
        SetMenuActionEnable(type, enable);
}

// Reverse play shown where the camera has it and no synchronised playback
// runs, sequence play always.
void CBaseCameraPlaybackController::ShowPlayButtons(bool enable)
{
    SetMappedValue(ReversePlayVisible, !m_bSynchronize && IsSupportReversePlayback());
    SetMappedValue(ReversePlayEnable, enable);
    SetMappedValue(SequencePlayVisible, true);
    SetMappedValue(SequencePlayEnable, enable);
}

void CBaseCameraPlaybackController::ShowConvertPlayAction(bool enable)
{
    SetMenuActionVisible(Menu::ConvertPlay, !m_bSynchronize && IsSupportPlayConvert());
    SetMenuActionEnable(Menu::ConvertPlay, enable);
}

// A synchronised or cloud playback has no speed steps.
void CBaseCameraPlaybackController::ShowSpeedButtons()
{
    const bool speedShown = !m_bSynchronize && !IsSkylet();
    SetMappedValue(FastVisible, speedShown);
    SetMappedValue(SlowVisible, speedShown);
}

void CBaseCameraPlaybackController::ShowViewActions(bool enable)
{
    SetMenuActionVisible(Menu::FishEyeExpansion, true);
    SetMenuActionEnable(Menu::FishEyeExpansion, enable);
    SetMenuActionVisible(Menu::PanoramicView, m_bVantixSupported);
    SetMenuActionEnable(Menu::PanoramicView, enable);
}

void CBaseCameraPlaybackController::UpdateInitState()
{
    UpdateStopState();
    ShowPlayButtons(false);
    ShowConvertPlayAction(false);
    SetMenuActionEnable(Menu::Download, false);
    SetMenuActionVisible(Menu::TagControl, true);
    SetMenuActionEnable(Menu::TagControl, false);
    ShowViewActions(false);
    SetMenuActionVisible(Menu::Record, true);
    UpdataToolBar();
    emit SignalInitPlayState();
    emit SignalPlayStateChanged();
}

void CBaseCameraPlaybackController::UpdateReadyPlayState()
{
    ShowPlayButtons(true);
    UpdateSwitchPlayState();
    SetMappedValue(PauseVisible, false);
    SetMappedValue(StopVisible, true);
    SetMappedValue(ReverseSingleFrameVisible, false);
    SetMappedValue(PlaySingleFrameVisible, !m_bSynchronize);
    ShowSpeedButtons();
    SetMappedValue(DynamicSupported, IsSupportDynamic());
    SetMappedValue(DynamicUsable, false);
    SetMappedValue(TraversePlaneSupported, IsSupportTraversePlane());
    SetMappedValue(TraversePlaneUsable, false);
    SetMappedValue(IntrusionSupported, IsSupportIntrusion());
    SetMappedValue(IntrusionUsable, false);
    ShowConvertPlayAction(true);
    for (int type :
         {Menu::DigitalZoom, Menu::TemperatureDisplay, Menu::PrecisePosition, Menu::Snapshot, Menu::OtherSnapshot,
          Menu::CustomSnapshot, Menu::PrintSnapshot, Menu::EmailSnapshot, Menu::Sound, Menu::Preview})
        SetMenuActionVisible(type, true);
    SetMenuActionVisible(Menu::TagControl, IsSupportLabel());
    SetMenuActionEnable(Menu::TagControl, true);
    SetMenuActionEnable(Menu::Download, true);
    ShowViewActions(false);
    SetMenuActionVisible(Menu::Record, true);
    UpdataToolBar();
    emit SignalReadyPlayState();
    emit SignalPlayStateChanged();
    m_bFirstTick = true;
}

void CBaseCameraPlaybackController::UpdateAboutToStartPlay()
{
    for (unsigned int number : {ReversePlayEnable, SequencePlayEnable, PauseEnable})
        SetMappedValue(number, false);
    SetMappedValue(StopEnable, true);
    for (unsigned int number :
         {PlaySingleFrameEnable, ReverseSingleFrameEnable, FastEnable, SlowEnable, SpeedChangeable})
        SetMappedValue(number, false);
    SetMenuActionEnable(Menu::ConvertPlay, false);
    SetMenuActionEnable(Menu::Download, true);
    SetMenuActionsEnable({Menu::TagControl, Menu::FishEyeExpansion, Menu::PanoramicView}, false);
    SetMappedValue(SoundEnable, false);
}

void CBaseCameraPlaybackController::UpdateStartPlayState()
{
    if (!Playing())
        return;
    if (m_pPlaybackWnd)
        m_pPlaybackWnd->setUpdatesEnabled(false);
    m_pTimer->start(kPlaybackOsdIntervalMs);
    const bool reverse = m_pPlayback->IsReversePlaybacking();
    const bool sequence = m_pPlayback->IsSequencePlaybacking();
    const bool convert = m_pPlayback->IsConvertPlaybacking();
    if (!m_bSynchronize) {
        SetMappedValue(ReversePlayVisible, sequence && IsSupportReversePlayback() && !convert);
        SetMappedValue(ReversePlayEnable, sequence);
        SetMappedValue(SequencePlayVisible, !sequence || convert);
        SetMappedValue(SequencePlayEnable, !sequence || convert);
        SetMappedValue(ReverseSingleFrameVisible, reverse);
        SetMappedValue(ReverseSingleFrameEnable, reverse);
        SetMappedValue(PlaySingleFrameVisible, sequence);
        SetMappedValue(PlaySingleFrameEnable, sequence);
        SetMenuActionVisible(Menu::ConvertPlay, !convert && IsSupportPlayConvert());
        SetMenuActionEnable(Menu::ConvertPlay, !convert);
    } else {
        SetMappedValue(ReversePlayVisible, false);
        SetMappedValue(SequencePlayVisible, false);
        SetMenuActionVisible(Menu::ConvertPlay, false);
        SetMappedValue(ReverseSingleFrameVisible, false);
        SetMappedValue(PlaySingleFrameVisible, false);
    }
    SetMappedValue(PauseVisible, !m_bSynchronize);
    SetMappedValue(PauseEnable, true);
    if (m_bShowTherData) {
        SetMappedValue(TemperatureDisplayEnable, true);
        SetMappedValue(TemperatureDisplayVisible, true);
        if (m_pMenu)
            m_pMenu->SetTemperatureState(true);
        SetEnableShowTherData(true);
    }
    SetMappedValue(StopEnable, true);
    SetMappedValue(DynamicUsable, IsSupportDynamic());
    SetMappedValue(TraversePlaneUsable, IsSupportTraversePlane());
    SetMappedValue(IntrusionUsable, IsSupportIntrusion());
    if (m_pMenu) {
        UpdatePlaySpeedState();
        EnableCaptureActions();
        SetMenuActionsEnable({Menu::QuickAddTag, Menu::CustomAddTag}, true);
        // Reverse playback has no sound.
        UpdateMappedValue(SoundEnable, !reverse);
        QAction* channels = m_pMenu->GetAction(Menu::SwitchChannel);
        SetMenuActionEnable(Menu::SwitchChannel, channels && channels->menu() && !channels->menu()->isEmpty());
        ShowViewActions(true);
    }
    UpdateSwitchPlayState();
    emit SignalPlaySpeedChanged(GetPlaybackSpeed());
}

void CBaseCameraPlaybackController::UpdateStopState()
{
    if (PlayingOrStarting())
        return;
    if (m_pPlaybackWnd)
        m_pPlaybackWnd->setUpdatesEnabled(true);
    StopAllDisplayOnAnotherWindow();
    const bool enabled = IsEnable();
    ShowPlayButtons(enabled);
    SetMappedValue(ReverseSingleFrameEnable, false);
    SetMappedValue(PlaySingleFrameEnable, false);
    ShowSpeedButtons();
    for (unsigned int number :
         {PauseVisible, PauseEnable, StopEnable, DynamicUsable, TraversePlaneUsable, IntrusionUsable})
        SetMappedValue(number, false);
    if (m_pMenu) {
        ShowConvertPlayAction(enabled);
        UpdatePlaySpeedState();
        SetMenuActionsEnable({Menu::DigitalZoom, Menu::TemperatureDisplay, Menu::QuickAddTag, Menu::CustomAddTag,
                              Menu::PrecisePosition, Menu::Snapshot, Menu::OtherSnapshot, Menu::CustomSnapshot,
                              Menu::PrintSnapshot, Menu::EmailSnapshot, Menu::Record},
                             false);
        UpdateMappedValue(SoundEnable, false);
        SetMenuActionsEnable({Menu::SwitchChannel, Menu::FishEyeExpansion, Menu::PanoramicView}, false);
        if (m_pMenu->isVisible())
            m_pMenu->hide();
    }
    m_pTimer->stop();
}

void CBaseCameraPlaybackController::UpdateAutoPauseState()
{
    if (!m_bSynchronize)
        return;
    for (unsigned int number : {ReversePlayVisible, SequencePlayVisible, PauseVisible})
        SetMappedValue(number, false);
    SetMappedValue(StopEnable, true);
    SetMenuActionVisible(Menu::ConvertPlay, false);
}

void CBaseCameraPlaybackController::UpdatePlaySpeedState()
{
    if (Playing())
        ShowSpeedButtons();
    if (!Playing() || m_pPlayback->IsFrame() || m_pPlayback->IsPause()) {
        for (unsigned int number : {FastEnable, SlowEnable, SpeedChangeable})
            SetMappedValue(number, false);
        return;
    }
    // A cloud playback keeps one speed: its speed steps are never enabled here.
    const bool cloud = m_bSkyletPlayback;
    if (!cloud)
        SetMappedValue(SpeedChangeable, true);
    constexpr int kFastestSpeed = 4;
    constexpr int kSlowestSpeed = -4;
    const int speed = m_pPlayback->GetPlaybackSpeed();
    if (speed == kFastestSpeed || !cloud)
        SetMappedValue(FastEnable, speed != kFastestSpeed);
    if (speed == kSlowestSpeed || !cloud)
        SetMappedValue(SlowEnable, speed != kSlowestSpeed);
}

void CBaseCameraPlaybackController::UpdateSwitchPlayState()
{
    if (!m_pMenu)
        return;
    SetMenuActionVisible(Menu::TagControl, IsSupportLabel());
    const Rewindcore::CPlaybackFile* file = Playing() ? m_pPlayback->GetCurPlayFile() : nullptr;
    const bool fromNAS =
        file && file->GetFileKind() == Rewindcore::PlaybackFileKind::NASContinuous && m_pPlayback->IsGetStreamFromNAS();
    const bool tagsAllowed = Playing() && !fromNAS;
    SetMenuActionEnable(Menu::TagControl, true);
    SetMenuActionEnable(Menu::EditTag, true);
    SetMenuActionEnable(Menu::QuickAddTag, tagsAllowed);
    SetMenuActionEnable(Menu::CustomAddTag, tagsAllowed);
}

void CBaseCameraPlaybackController::UpdatePictureSize()
{
    emit SignalPictureSizeChanged();
}

void CBaseCameraPlaybackController::UpdateMappedValue(unsigned int number, const QVariant& value)
{
    if (SetMappedValue(number, value) && number == SoundEnable) {
        CPlaybackRemoteEvent event(CPlaybackRemoteEvent::SoundEnableChanged);
        event.SetVolumeEnable(value.toBool());
        emit SignalPlaybackEvent(event);
    }
}

void CBaseCameraPlaybackController::UpdataToolBar()
{
    SetMenuActionVisible(Menu::Download, !IsSkylet());
}

// A still picture, paused or stepped frame by frame: play and stop usable,
// pause not, the frame steps as given.
void CBaseCameraPlaybackController::UpdateStillPictureState(bool playFrame, bool reverseFrame)
{
    ShowPlayButtons(true);
    SetMappedValue(PauseVisible, false);
    SetMappedValue(PauseEnable, false);
    SetMappedValue(StopEnable, true);
    SetMappedValue(PlaySingleFrameEnable, playFrame);
    SetMappedValue(ReverseSingleFrameEnable, reverseFrame);
}

void CBaseCameraPlaybackController::UpdateManualPauseState()
{
    UpdateStillPictureState(false, false);
    if (!m_pMenu)
        return;
    ShowConvertPlayAction(true);
    UpdatePlaySpeedState();
    EnableCaptureActions();
}

void CBaseCameraPlaybackController::UpdateUnPauseState()
{
    UpdateStartPlayState();
}

void CBaseCameraPlaybackController::UpdateFrameState()
{
    const bool reverse = m_pPlayback && m_pPlayback->IsReversePlaybacking();
    UpdateStillPictureState(!reverse, reverse);
    UpdatePlaySpeedState();
    if (m_pMenu)
        EnableCaptureActions();
}

// What is usable while a picture shows, playing or still: zoom,
// temperature, position, snapshots and the clip.
void CBaseCameraPlaybackController::EnableCaptureActions()
{
    SetMenuActionsEnable({Menu::DigitalZoom, Menu::TemperatureDisplay, Menu::PrecisePosition, Menu::Snapshot,
                          Menu::OtherSnapshot, Menu::CustomSnapshot, Menu::PrintSnapshot, Menu::EmailSnapshot},
                         true);
    SetMenuActionVisible(Menu::Record, true);
    SetMenuActionEnable(Menu::Record, true);
}

void CBaseCameraPlaybackController::UpdateStartSyncState()
{
    SetMappedValue(ReversePlayVisible, false);
    SetMappedValue(SequencePlayVisible, !PlayingOrStarting());
    SetMappedValue(PauseVisible, false);
    SetMappedValue(ReverseSingleFrameVisible, false);
    SetMappedValue(PlaySingleFrameVisible, false);
    if (!m_pMenu)
        return;
    UpdatePlaySpeedState();
    SetMenuActionsEnable({Menu::FishEyeExpansion, Menu::PanoramicView}, false);
}

void CBaseCameraPlaybackController::UpdateStopSyncState()
{
    if (!m_pPlayback)
        UpdateInitState();
    else if (m_pPlayback->IsFrame())
        UpdateFrameState();
    else if (m_pPlayback->IsPause())
        UpdateManualPauseState();
    else if (m_pPlayback->IsPlaybacking())
        UpdateStartPlayState();
    else if (m_pPlayback->IsAbortToPlayback())
        UpdateAboutToStartPlay();
    else if (m_pPlayback->IsEnable())
        UpdateReadyPlayState();
    else
        UpdateInitState();
    SetMappedValue(ReversePlayVisible, IsSupportReversePlayback());
    SetMappedValue(PlaySingleFrameVisible, !m_bSynchronize);
    if (!m_pMenu)
        return;
    UpdatePlaySpeedState();
    SetMenuActionsEnable({Menu::FishEyeExpansion, Menu::PanoramicView}, true);
}

// Every 300 ms while playing: a clip is stopped when the record disk runs
// full; otherwise the picture's time is published.
void CBaseCameraPlaybackController::OnTimerout()
{
    if (m_pPlayback && m_pPlayback->IsClips() &&
        !CorvaGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance()->IsRecordSapceEnough()) {
        ShowDiskNotice();
        m_pPlayback->StopClips();
        return;
    }
    const std::time_t osd = GetOSDTime();
    if (osd == -1)
        return;
    FOUNDRY_LOG_DEBUG(corvane::loggers::kPlayWindow, "Playback picture time %s.",
                      QDateTime::fromSecsSinceEpoch(osd).toString("yyyy-MM-dd hh:mm:ss").toStdString().c_str());
    if (m_bFirstTick) {
        emit SignalSetPlayTime(osd);
        m_bFirstTick = false;
    }
    emit SignalUpdateOSDTime(osd);
}

void CBaseCameraPlaybackController::SetVantixMenuState(int state)
{
    if (!m_pMenu)
        return;
    if (state != -1) {
        m_pMenu->SetVantixExpandState(state != 0);
        emit SignalVantixStateChanged(state != 0);
        return;
    }
    CPublicClientController* client = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    const corvane::ICamera* camera = client ? client->GetICameraByID(m_struCamera.CameraID) : nullptr;
    const corvane::IAbstractChannel::VantixPlayBackStruct vantix =
        camera ? camera->GetVantixPlayBackParam() : corvane::IAbstractChannel::VantixPlayBackStruct{};
    m_bVantixExpand = vantix.Expanded != 0;
    m_pMenu->SetVantixExpandState(m_bVantixExpand);
    if (m_pPlayback)
        m_pPlayback->SetVantixPlayBackParam(vantix);
}

void CBaseCameraPlaybackController::SetEnableShowTherData(bool show)
{
    m_bShowTherData = show;
    if (!m_pThermometricData || !m_pPlayback)
        return;
    if (show) {
        m_pPlayback->ReisterPlaybackThermometricDataFun(GetPort(), &PlaybackRealTemperatureDataCallBack,
                                                        m_pThermometricData.get());
        m_pPlayback->OpenShowRegion();
    } else {
        m_pThermometricData->StopCallBack();
        m_pPlayback->CloseShowRegion();
        m_pPlayback->ReisterPlaybackThermometricDataFun(GetPort(), nullptr, nullptr);
    }
    QAction* temperature = m_pMenu ? m_pMenu->GetAction(Menu::TemperatureDisplay) : nullptr;
    if (!temperature)
        return;
    const QString text =
        show ? QCoreApplication::translate("CorvaPlayWindow::CPlaybackMenuManager", "Disable Temperature Display")
             : QCoreApplication::translate("CorvaPlayWindow::CPlaybackMenuManager", "Enable Temperature Display");
    temperature->setText(text);
    temperature->setToolTip(text);
}

void CBaseCameraPlaybackController::PlaybackRealTemperatureDataCallBack(long /*port*/, Livecore::AdditionDataInfo* info,
                                                                        void* user)
{
    if (!info || !user || !info->pData)
        return;
    // The size the library reports, which the record checks before it copies.
    static_cast<CPlaybackThermometricData*>(user)->GetDataCallBack(info->pData, info->uSize);
}

void CBaseCameraPlaybackController::OnRealRects(QMap<int, QPolygon> vcPolygons)
{
    if (!vcPolygons.isEmpty())
        m_mapTherPolygons = vcPolygons;
}

void CBaseCameraPlaybackController::GetVectorPolygon(QMap<int, QPolygon>& polygons) const
{
    if (!m_mapTherPolygons.isEmpty())
        polygons = m_mapTherPolygons;
}

void CBaseCameraPlaybackController::OnDrawDigitalZoom(QVector<Avlink::Sharp> vsSharp)
{
    if (m_pPlayback)
        m_pPlayback->SetRegion(std::vector<Avlink::Sharp>(vsSharp.begin(), vsSharp.end()), 0);
}

void CBaseCameraPlaybackController::SkyletPlayCallback(int kind, int errorModule, int errorCode)
{
    if (m_pPlayback)
        m_pPlayback->SkyletPlayCallback(kind, errorModule, errorCode);
    if (kind == 0)
        emit SignalSkyletPlayException(errorModule, errorCode);
}

}  // namespace CorvaPlayWindow
