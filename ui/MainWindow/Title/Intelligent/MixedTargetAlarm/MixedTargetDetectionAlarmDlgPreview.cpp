// The console's preview pair: the two video windows, which cameras they play
// (these decide which alarms become cards), the shared hidden PTZ panel, and
// cameras that leave the camera tree.
#include <QHBoxLayout>

#include "CorvaPlayWindow/controller/LiveView/LiveViewController.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetCameraTreeWidget.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetDetectionAlarmDlg.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/ui_MixedTargetDetectionAlarmDlg.h"
#include "ui/Public/ClientObjects.h"

namespace Corvane {

namespace {

const char kPreviewIdleStyle[] =
    "QWidget#%1{background-color: rgba(27, 35, 64, 220);background-image: "
    "url(:/MixedTargetOperation/Images/Alarm/MixedTargetAlarmDlg/operation/background_rect_default.png);}";
const char kPreviewPlayingStyle[] = "QWidget#%1{background-color:black;background-image:none;}";
const char kPreviewFrameStyle[] =
    "QFrame#%1{border: %2px solid #3a5383;"
    "image:url(:/MixedTargetOperation/Images/Alarm/MixedTargetAlarmDlg/operation/PreviewDefault.png);}";

QList<CLiveViewMenuMgr::LiveViewActionType> PreviewPairLiveActions()
{
    using M = CLiveViewMenuMgr;
    return {M::ActionStopPreview, M::ActionSnapshot, M::ActionOtherSnapshot, M::ActionRecord,
            M::ActionWindowPTZ,   M::ActionEZoom,    M::ActionSound,         M::ActionSyncTime};
}

corvane::ISystemConfig::DisplayScale PreviewPairScale()
{
    const CPublicClientController* controller = PublicController();
    return corvane::ISystemConfig::DisplayScale(controller ? controller->GetPlayWindowScaleType()
                                                           : corvane::ISystemConfig::kDisplayScaleFullScreen);
}

}  // namespace

void CMixedTargetDetectionAlarmDlg::InitPreview()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin;
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin;
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions = PreviewPairLiveActions();
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = {
        CorvaPlayWindow::PlaybackMenuParam::Snapshot};
    const auto scale = PreviewPairScale();
    int index = 0;
    for (QWidget* area : {m_pUi->widgetPreview1, m_pUi->widgetPreview2}) {
        auto* layout = new QHBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* window =
            new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin, nullptr, true, 1);
        layout->addWidget(window);
        connect(window, &CStreamPlayWindow::SignalPlayWindowSelected, this,
                &CMixedTargetDetectionAlarmDlg::OnPlayWindowSelected);
        connect(window, &CStreamPlayWindow::SignalPlayClosedByBtn, this,
                &CMixedTargetDetectionAlarmDlg::OnPreviewClosedByBtn);
        window->SetScaleType(scale);
        window->SetEnableDrag(false);
        window->SetCheckBallLinkage(false);
        m_vecPlayWnd.append(window);
        window->SetWindowIndex(index++);
        window->SetScaleType(scale);
    }
    m_pSecondPlayWnd = m_vecPlayWnd.last();
    // The saved dual live view shows it again when the window is laid out.
    m_pUi->framePreviewRight->hide();
    m_pUi->framePreviewLeft->setFocus();
    m_pSelectedPlayWnd = m_vecPlayWnd.first();
    m_pSelectedPlayWnd->SetPlayWindowSelected(true);

    // The panel stays hidden: it serves the windows' own PTZ functions.
    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->SetLinkageStatus(false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    m_pPlayWindowsPtzMgr->SetPlayWindows(m_vecPlayWnd);
}

unsigned int CMixedTargetDetectionAlarmDlg::PlayingCamera(const CStreamPlayWindow* pWnd) const
{
    const CLiveViewController* controller = pWnd ? pWnd->GetLiveViewController() : nullptr;
    const Livecore::CPreviewICamera* preview = controller ? controller->GetPreview() : nullptr;
    const corvane::ICamera* camera = preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
    return camera ? camera->GetCameraID() : kNoCamera;
}

void CMixedTargetDetectionAlarmDlg::SetPreviewWidStyle(bool bSecond, bool bIdle)
{
    QWidget* area = bSecond ? m_pUi->widgetPreview2 : m_pUi->widgetPreview1;
    area->setStyleSheet(QString::fromLatin1(bIdle ? kPreviewIdleStyle : kPreviewPlayingStyle).arg(area->objectName()));
}

void CMixedTargetDetectionAlarmDlg::SetPreviewFrameStyle(bool bRightSelected)
{
    for (QFrame* frame : {m_pUi->framePreviewLeft, m_pUi->framePreviewRight}) {
        const bool selected = (frame == m_pUi->framePreviewRight) == bRightSelected;
        frame->setStyleSheet(QString::fromLatin1(kPreviewFrameStyle).arg(frame->objectName()).arg(selected ? 2 : 1));
    }
}

void CMixedTargetDetectionAlarmDlg::ForgetPreview(bool bSecond)
{
    (bSecond ? m_uPreviewCamera2 : m_uPreviewCamera1) = kNoCamera;
    SetPreviewWidStyle(bSecond, true);
}

void CMixedTargetDetectionAlarmDlg::OnCameraDClicked(void* pCamera)
{
    if (!pCamera || !m_pSelectedPlayWnd)
        return;
    const unsigned int idCamera = static_cast<corvane::ICamera*>(pCamera)->GetCameraID();
    const bool second = m_pSelectedPlayWnd == m_pSecondPlayWnd;
    if (PlayingCamera(m_pSelectedPlayWnd) == idCamera) {
        // A second double-click on the playing camera switches it off.
        m_pSelectedPlayWnd->StopLiveView();
        ForgetPreview(second);
        return;
    }
    (second ? m_uPreviewCamera2 : m_uPreviewCamera1) = idCamera;
    SetPreviewWidStyle(second, false);
    m_pSelectedPlayWnd->StopLiveView();
    m_pSelectedPlayWnd->StartLiveView(idCamera, Livecore::CBasePreview::kNoStreamType);
    // In single-channel mode a new camera starts a fresh card history.
    if (m_pUi->framePreviewRight->isHidden())
        ResetAlarmShow();
}

void CMixedTargetDetectionAlarmDlg::OnPlayWindowSelected()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window && m_vecPlayWnd.contains(window)) {
        m_pSelectedPlayWnd = window;
        SetPreviewFrameStyle(window == m_pSecondPlayWnd);
    }
    const unsigned int playing = PlayingCamera(m_pSelectedPlayWnd);
    if (playing != kNoCamera)
        m_pCameraPanel->SetCurIdxByCameraID(playing);
}

void CMixedTargetDetectionAlarmDlg::OnPreviewClosedByBtn()
{
    auto* window = qobject_cast<CStreamPlayWindow*>(sender());
    if (window && m_vecPlayWnd.contains(window)) {
        m_pSelectedPlayWnd = window;
        const bool second = window == m_pSecondPlayWnd;
        ForgetPreview(second);
        SetPreviewFrameStyle(second);
    }
    if (m_uPreviewCamera1 == kNoCamera && m_uPreviewCamera2 == kNoCamera)
        ResetAlarmShow();
}

void CMixedTargetDetectionAlarmDlg::ClearPtzIfControlling(unsigned int idCamera)
{
    const CPTZControl* ptz = m_pPTZControlWnd->m_pPTZControl;
    corvane::ICamera* camera = ptz ? ptz->m_pCamera : nullptr;
    if (camera && ptz->GetCameraID() == idCamera)
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
}

// A window is stopped when it plays the camera or is about to (its
// connection may still be pending).
void CMixedTargetDetectionAlarmDlg::OnCameraRemoved(uint idCamera)
{
    for (CStreamPlayWindow* window : m_vecPlayWnd) {
        const bool second = window == m_pSecondPlayWnd;
        const unsigned int remembered = second ? m_uPreviewCamera2 : m_uPreviewCamera1;
        if (PlayingCamera(window) != idCamera && remembered != idCamera)
            continue;
        window->StopLiveView();
        window->RemoveCamera(idCamera);
        ClearPtzIfControlling(idCamera);
        if (remembered == idCamera)
            ForgetPreview(second);
    }
    // A camera that left the client shows no more cards, nor queued ones.
    DropCameraCards(idCamera);
}

void CMixedTargetDetectionAlarmDlg::ClosePreview()
{
    for (CStreamPlayWindow* window : m_vecPlayWnd)
        window->StopLiveView();
    ForgetPreview(false);
    ForgetPreview(true);
}

void CMixedTargetDetectionAlarmDlg::OnScaleTypeChanged()
{
    const auto scale = PreviewPairScale();
    for (CStreamPlayWindow* window : m_vecPlayWnd)
        window->SetScaleType(scale);
}

}  // namespace Corvane
