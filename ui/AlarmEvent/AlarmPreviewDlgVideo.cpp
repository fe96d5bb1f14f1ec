// The video side of the alarm preview: its four video windows, which window
// an alarm takes, which cameras of an alarm go where, live view or instant
// playback of the recording around the alarm, pages of alarms, the split
// chooser and cameras that are deleted.
#include "ui/AlarmEvent/AlarmPreviewDlg.h"

#include <algorithm>
#include <optional>

#include <QDateTime>
#include <QGridLayout>

#include "CorvaGUIToolkit/ItemDataRole.h"
#include "CorvaGUIToolkit/SelectCutNum.h"
#include "CorvaGUIToolkit/TargetPath.h"
#include "CorvaGUIToolkit/WidgetLayoutMgr.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControl.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "CorvaPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "Dataloom/EncodeLogicModel.h"
#include "logical/PublicInterface/ICamera.h"
#include "ui/AlarmEvent/AlarmLiveViewBasePlugin.h"
#include "ui/AlarmEvent/AlarmLiveViewPlaybackBasePlugin.h"
#include "ui/AlarmEvent/AlarmMWController.h"
#include "ui/AlarmEvent/AlarmPicDisplayFrame.h"
#include "ui/AlarmEvent/AlarmPreviewDlgShared.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/AlarmPageParts.h"
#include "ui/AlarmEvent/ui_AlarmPreviewDlg.h"

namespace Corvane {

namespace {

using namespace alarm_preview;
using PreviewSplit = CorvaGUIToolkit::struSplitTypeData;

// Instant playback starts this long before the alarm.
constexpr int kPlaybackSecondsBack = 30;
// A pulse is played back up to this long after it.
constexpr std::int64_t kPulsePlaybackSeconds = 5;
// An alarm that has not stopped is played back up to this long after it is shown.
constexpr std::int64_t kOpenAlarmPlaybackSeconds = 300;
// The sub-channels of an alarm are cameras of the maker's devices.
const char kSubChannelPluginID[] = "MarbDevicePlugin";

QList<CLiveViewMenuMgr::LiveViewActionType> PreviewLiveActions()
{
    using M = CLiveViewMenuMgr;
    return {M::ActionSnapshot, M::ActionOtherSnapshot, M::ActionRecord, M::ActionWindowPTZ, M::ActionEZoom,
            M::ActionPlayback, M::ActionVoiceTalk,     M::ActionSound,  M::ActionSyncTime};
}

QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> PreviewPlaybackActions()
{
    using P = CorvaPlayWindow::PlaybackMenuParam;
    return {P::SequencePlay,    P::Pause,         P::Stop,        P::Fast,         P::Slow,
            P::PlaySingleFrame, P::DigitalZoom,   P::QuickAddTag, P::CustomAddTag, P::EditTag,
            P::Snapshot,        P::OtherSnapshot, P::Record,      P::Sound,        P::Preview};
}

// The split that shows that many cameras of one alarm; none past four.
std::optional<PreviewSplit::SplitType> SplitForCameras(int iCameraCount)
{
    if (iCameraCount == 1)
        return PreviewSplit::Split1;
    if (iCameraCount == 2)
        return PreviewSplit::Split2;
    if (iCameraCount == 3 || iCameraCount == 4)
        return PreviewSplit::Split4;
    return std::nullopt;
}

bool IsPreviewWindowLive(const CStreamPlayWindow* pWnd)
{
    const CLiveViewController* controller = pWnd->GetLiveViewController();
    const Livecore::CPreviewICamera* preview = controller ? controller->GetPreview() : nullptr;
    return preview && preview->IsPreview();
}

}  // namespace

// ---- Building and tearing down ----

void CAlarmPreviewDlg::InitVideoPart()
{
    m_pLiveViewPlugin = new CAlarmLiveViewBasePlugin;
    m_pPlaybackPlugin = new CAlarmLiveViewPlaybackBasePlugin;
    QList<CLiveViewMenuMgr::LiveViewActionType> liveActions = PreviewLiveActions();
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = PreviewPlaybackActions();
    const CPublicClientController* controller = Controller();
    const auto scale = controller ? corvane::ISystemConfig::DisplayScale(controller->GetPlayWindowScaleType())
                                  : corvane::ISystemConfig::kDisplayScaleFullScreen;
    auto* grid = new QGridLayout;
    for (int wnd = 0; wnd < kWndNum; ++wnd) {
        auto* window =
            new CStreamPlayWindow(liveActions, playbackActions, m_pLiveViewPlugin, m_pPlaybackPlugin, nullptr, true, 1);
        window->SetShowCloseBtnAllowed(false);
        window->SetEnableDrag(false);
        window->SetGotoPlaybackActionName(tr("GotoAlarmPlayBack"));
        grid->addWidget(window, wnd / 2, wnd % 2);
        m_vecPlayWnd.append(window);
        window->SetWindowIndex(wnd);
        window->SetScaleType(scale);
        connect(window, &CStreamPlayWindow::SignalLiveViewPlayWindowDoubleClick, this,
                &CAlarmPreviewDlg::OnPlayWndDoubleClicked);
        m_arrWndTime[wnd] = NextUseStamp();
        m_arrWndAlarm[wnd] = kNone;
        m_arrWndCamera[wnd] = kNone;
    }
    grid->setContentsMargins(0, 0, 0, 0);
    m_pUi->m_pPreviewFrame->setLayout(grid);
    m_pUi->m_pPreviewFrame->setFocus();
    m_pActivePlayWnd = m_vecPlayWnd.first();

    // The panel stays hidden: it serves the windows' own PTZ functions.
    m_pPTZControlWnd = new CPTZControlWnd(this, false, false, false);
    m_pPTZControlWnd->hide();
    m_pPlayWindowsPtzMgr = new CPlayWindowsPtzMgr(this);
    m_pPlayWindowsPtzMgr->SetPtzControlWindow(m_pPTZControlWnd);
    m_pPlayWindowsPtzMgr->SetPlayWindows(m_vecPlayWnd);
}

void CAlarmPreviewDlg::InitSplit()
{
    m_pWidgetLayoutMgr = new CorvaGUIToolkit::CWidgetLayoutMgr;
    m_pSelectCutNum = new CorvaGUIToolkit::CSelectCutNum(m_pWidgetLayoutMgr, m_pUi->m_pBtnCutMore);
    m_pSelectCutNum->setObjectName(QStringLiteral("m_pSelectCutNum"));
    m_pUi->m_pBtnCutMore->hide();
    connect(m_pUi->m_pBtnCutMore, &QToolButton::clicked, this, &CAlarmPreviewDlg::OnCutMoreBtnClicked);
    connect(m_pSelectCutNum, &CorvaGUIToolkit::CSelectCutNum::SignalClickedBtn, this,
            &CAlarmPreviewDlg::OnCutBtnNumClicked);
    QVector<PreviewSplit::SplitType> splitTypes;
    m_pSelectCutNum->GetSupportSplitType(splitTypes);
    splitTypes.append(PreviewSplit::Split2);
    m_pMWController = new CAlarmMWController(this, m_pUi->m_pPreviewFrame, m_pWidgetLayoutMgr, splitTypes);
    connect(m_pMWController, &CAlarmMWController::SignalUpdateAlarmInfo, this, &CAlarmPreviewDlg::OnUpdateAlarmInfo);
    m_pMWController->SetPlayWindows(m_vecPlayWnd);
    m_pSelectCutNum->SetMaxWndNum(kWndNum, false);
}

void CAlarmPreviewDlg::DestroyVideoPart()
{
    for (CStreamPlayWindow* window : m_vecPlayWnd)
        window->StopAlarmLivePlaybackView();
    for (CStreamPlayWindow* window : m_vecPlayWnd)
        window->Uninit();
    delete m_pLiveViewPlugin;
    delete m_pPlaybackPlugin;
    delete m_pSelectCutNum;
    delete m_pWidgetLayoutMgr;
    for (CStreamPlayWindow*& window : m_vecPlayWnd) {
        delete window;
        window = nullptr;
    }
    m_pActivePlayWnd = nullptr;
    delete m_pMWController;
}

// ---- Window entries ----

std::uint64_t CAlarmPreviewDlg::NextUseStamp()
{
    return ++m_uUseStamp;
}

int CAlarmPreviewDlg::WndPosition(const CStreamPlayWindow* pWnd) const
{
    return pWnd ? int(m_vecPlayWnd.indexOf(const_cast<CStreamPlayWindow*>(pWnd))) : -1;
}

bool CAlarmPreviewDlg::IsPreviewingCamera(const CStreamPlayWindow* pWnd, unsigned int uCameraID) const
{
    if (!IsPreviewWindowLive(pWnd))
        return false;
    const corvane::ICamera* camera = pWnd->GetLiveViewController()->GetPreview()->GetPreviewCamera();
    return camera && camera->GetCameraID() == uCameraID;
}

void CAlarmPreviewDlg::ClearWnd(int iWnd)
{
    if (CStreamPlayWindow* window = m_vecPlayWnd.value(iWnd))
        window->StopAlarmLivePlaybackView();
    m_arrWndAlarm[iWnd] = kNone;
    m_arrWndCamera[iWnd] = kNone;
    m_arrWndTime[iWnd] = NextUseStamp();
}

void CAlarmPreviewDlg::ClearAllWnd()
{
    for (int wnd = 0; wnd < kWndNum; ++wnd)
        ClearWnd(wnd);
}

bool CAlarmPreviewDlg::UpdateAlarmLocation(int)
{
    const int count = GetSplitNum();
    for (int wnd = 0; wnd < count; ++wnd) {
        if (m_arrWndAlarm[wnd] == m_uCurAlarmIndex) {
            // The alarm's cameras go on from its own window, not from the one placed last.
            m_pActivePlayWnd = m_vecPlayWnd.value(wnd);
            m_iSelWnd = wnd;
            return false;
        }
    }
    int oldest = 0;
    for (int wnd = 1; wnd < count; ++wnd) {
        if (m_arrWndTime[wnd] < m_arrWndTime[oldest])
            oldest = wnd;
    }
    m_pActivePlayWnd = m_vecPlayWnd.value(oldest);
    m_arrWndTime[oldest] = NextUseStamp();
    m_arrWndAlarm[oldest] = m_uCurAlarmIndex;
    m_iSelWnd = oldest;
    return true;
}

void CAlarmPreviewDlg::SetStream(unsigned int uCameraID, unsigned int uWnd)
{
    CStreamPlayWindow* window = uWnd < unsigned(kWndNum) ? m_vecPlayWnd.value(int(uWnd)) : nullptr;
    if (!window)
        return;
    if (window == m_pActivePlayWnd)
        m_uActiveWndCamera = uCameraID;
    if (IsPreviewingCamera(window, uCameraID))
        return;
    m_arrWndCamera[uWnd] = uCameraID;
    window->StopAlarmLivePlaybackView();
}

// ---- The cameras of an alarm ----

QVector<unsigned int> CAlarmPreviewDlg::AlarmCameras(const QModelIndex& miAlarm)
{
    QVector<unsigned int> cameras;
    if (const unsigned int linked = RowUInt(miAlarm, AlarmRoleLinkCamera))
        cameras.append(linked);
    CPublicClientController* controller = Controller();
    const QStringList subChannels = RowText(miAlarm, AlarmRoleSubChannelIDs).split(QStringLiteral("##"));
    for (const QString& channelGUID : subChannels) {
        corvane::ICamera* camera =
            controller ? controller->GetICameraByGuid(channelGUID.toStdString(), kSubChannelPluginID) : nullptr;
        if (camera)
            cameras.append(camera->GetCameraID());
    }
    return cameras;
}

std::int64_t CAlarmPreviewDlg::PlaybackEndTime(const QModelIndex& miAlarm) const
{
    return AlarmPlaybackEndTime(*m_pAlarmModel, miAlarm, std::int64_t(m_clock()));
}

std::int64_t alarm_preview::AlarmPlaybackEndTime(const QAbstractItemModel& alarmModel, const QModelIndex& miAlarm,
                                                 std::int64_t tNow)
{
    const std::int64_t alarmTime = RowUInt(miAlarm, AlarmRoleTime);
    if (miAlarm.data(AlarmRoleKind).toInt() == kPulseRow)
        return alarmTime + kPulsePlaybackSeconds;
    const unsigned int alarmID = RowUInt(miAlarm, AlarmRoleAlarmID);
    if (alarmID == kNone)
        return -1;
    const std::int64_t openEnd = tNow + kOpenAlarmPlaybackSeconds;
    const QModelIndexList rows = alarmModel.match(alarmModel.index(0, AlarmColumnPreview), AlarmRoleAlarmID, alarmID,
                                                  -1, Qt::MatchExactly);
    if (rows.size() < 2)
        return openEnd;
    const unsigned int linked = RowUInt(miAlarm, AlarmRoleLinkCamera);
    for (const QModelIndex& row : rows) {
        if (RowUInt(row, AlarmRoleLinkCamera) == linked && row.data(AlarmRoleKind).toInt() == kStopRow)
            return alarmModel.index(row.row(), AlarmColumnTime).data(AlarmRoleUser).toDateTime().toSecsSinceEpoch();
    }
    return openEnd;
}

void CAlarmPreviewDlg::FollowCameraCount(int iCameraCount)
{
    const std::optional<PreviewSplit::SplitType> split = SplitForCameras(iCameraCount);
    if (split && m_pWidgetLayoutMgr->GetSplitType() != *split)
        m_pMWController->LayoutPlayWindow(*split);
}

void CAlarmPreviewDlg::SetPlaybackTimes(const QModelIndex& miAlarm, std::int64_t tEnd)
{
    const std::int64_t alarmTime = RowUInt(miAlarm, AlarmRoleTime);
    m_pPlaybackPlugin->m_tBegin = alarmTime;
    m_pPlaybackPlugin->m_tEnd = tEnd;
    m_pPlaybackPlugin->m_tReference = alarmTime;
}

void CAlarmPreviewDlg::ResetPtzIfCameraGone()
{
    const CPTZControl* ptz = m_pPTZControlWnd->m_pPTZControl;
    corvane::ICamera* camera = ptz ? ptz->m_pCamera : nullptr;
    if (!camera || !ptz->IsCameraValid(camera))
        m_pPTZControlWnd->SetCamera(nullptr, std::string());
}

void CAlarmPreviewDlg::HandleMissingCamera(unsigned int uCameraID, int iWnd, int iDeviceCategory)
{
    ResetPtzIfCameraGone();
    SetStream(uCameraID, unsigned(iWnd));
    if (CStreamPlayWindow* window = m_vecPlayWnd.value(iWnd))
        window->StopAlarmLivePlaybackView();
    const bool cloud = iDeviceCategory == corvane::Device::CloudDevice;
    m_pUi->m_pBtnConfig->setVisible(!cloud);
    m_pUi->m_pPictureWidget->ClearPicture(!cloud);
}

void CAlarmPreviewDlg::StartCamera(corvane::ICamera* pCamera, unsigned int uCameraID, int iWnd,
                                   unsigned int uAlarmIndex)
{
    CStreamPlayWindow* window = m_vecPlayWnd.value(iWnd);
    if (pCamera->GetDeviceCategoty() == corvane::Device::AlarmHost) {
        // An alarm host keeps no recording to play back: it is always shown live.
        const corvane::Stream::PreviewMode mode = pCamera->GetPreviewMode();
        pCamera->SetPreviewMode(corvane::Stream::PreviewMode(1));
        if (window && !IsPreviewingCamera(window, uCameraID)) {
            window->StopAlarmLivePlaybackView();
            window->StartLiveView(uCameraID, Livecore::CBasePreview::kNoStreamType);
        }
        pCamera->SetPreviewMode(mode);
        return;
    }
    m_arrWndAlarm[iWnd] = uAlarmIndex;
    m_arrWndTime[iWnd] = NextUseStamp();
    if (!window)
        return;
    if (IsShowCurUnchecked())
        window->StartInstantPlayback(pCamera, kPlaybackSecondsBack);
    else
        window->StartLiveView(uCameraID, Livecore::CBasePreview::kNoStreamType);
}

// ---- The current alarm ----

void CAlarmPreviewDlg::ShowCurrentAlarmVideo(const QModelIndex& miAlarm, bool bNewlyPlaced)
{
    const QVector<unsigned int> cameras = AlarmCameras(miAlarm);
    m_arrWndCamera[m_iSelWnd] = RowUInt(miAlarm, AlarmRoleLinkCamera);
    const std::int64_t end = PlaybackEndTime(miAlarm);
    FillPreviewInfo(miAlarm);
    if (cameras.isEmpty())
        return;
    if (IsShowCurUnchecked())
        FollowCameraCount(cameras.size());
    SetPlaybackTimes(miAlarm, end);
    const int category = int(RowUInt(miAlarm, AlarmRoleDeviceCategory));
    int counter = m_iSelWnd;
    for (const unsigned int cameraID : cameras) {
        const int wnd = counter % kWndNum;
        corvane::ICamera* camera = FindCamera(cameraID);
        if (!camera) {
            HandleMissingCamera(cameraID, wnd, category);
            continue;
        }
        UpdateFireAlarmBtnOf(miAlarm);
        if (bNewlyPlaced) {
            SetStream(cameraID, unsigned(wnd));
            m_pMWController->SelectPlayWindow(m_pActivePlayWnd);
            StartCamera(camera, cameraID, wnd, m_uCurAlarmIndex);
        }
        ++counter;
    }
    ShowAlarmPictures(miAlarm, cameras.first());
}

// ---- Pages ----

void CAlarmPreviewDlg::ShowPlayWnd(bool bLastPage)
{
    m_pUi->m_pBtnDeal->hide();
    if (!m_pAlarmModel) {
        SetPreBtnNextBtn(false, false);
        m_uCurAlarmIndex = kNone;
        return;
    }
    const QModelIndexList listIndexs = ValidPreviewIndexs();
    const int count = GetSplitNum();
    if (bLastPage)
        m_iPageStart = std::max(0, listIndexs.size() - count);
    if (m_iPageStart >= listIndexs.size())
        return;
    const int pageEnd = std::min(m_iPageStart + count, listIndexs.size());
    UpdatePageButtons(pageEnd, listIndexs.size());
    const int firstCategory = int(RowUInt(listIndexs.at(m_iPageStart), AlarmRoleDeviceCategory));
    for (int position = m_iPageStart; position < pageEnd; ++position)
        ShowPageAlarm(listIndexs.at(position), position - m_iPageStart, firstCategory);
    // A short last page leaves no window with an alarm of another page.
    if (count == kWndNum) {
        for (int wnd = pageEnd - m_iPageStart; wnd < kWndNum; ++wnd)
            ClearWnd(wnd);
    }
}

// The k-th alarm of a page. With four windows window k is the alarm's own and
// shows its first camera that exists; with one window the alarm's cameras
// fill the windows from window 0 and the split follows their number.
void CAlarmPreviewDlg::ShowPageAlarm(const QModelIndex& miAlarm, int iPageWnd, int iFirstCategory)
{
    const QVector<unsigned int> cameras = AlarmCameras(miAlarm);
    const unsigned int alarmIndex = RowAlarmIndex(miAlarm);
    m_arrWndAlarm[iPageWnd] = alarmIndex;
    if (m_mapAlarmRead.contains(alarmIndex))
        m_mapAlarmRead[alarmIndex] = true;
    UpdateAlarmTip();
    if (iPageWnd == 0) {
        FillPreviewInfo(miAlarm);
        ShowAlarmPictures(miAlarm, RowUInt(miAlarm, AlarmRoleLinkCamera));
        emit SignalUpdateCurAlarmFocus(miAlarm);
    }
    const std::int64_t end = PlaybackEndTime(miAlarm);
    const bool ownWindow = m_iWndCount == kWndNum;
    if (cameras.isEmpty()) {
        if (ownWindow)
            SetStream(kNone, unsigned(iPageWnd));
        return;
    }
    if (!ownWindow && IsShowCurUnchecked())
        FollowCameraCount(cameras.size());
    SetPlaybackTimes(miAlarm, end);
    int counter = iPageWnd;
    for (const unsigned int cameraID : cameras) {
        const int wnd = counter % kWndNum;
        corvane::ICamera* camera = FindCamera(cameraID);
        if (!camera) {
            HandleMissingCamera(cameraID, wnd, iFirstCategory);
            continue;
        }
        UpdateFireAlarmBtnOf(miAlarm);
        SetStream(cameraID, unsigned(wnd));
        StartCamera(camera, cameraID, wnd, alarmIndex);
        if (ownWindow)
            return;
        ++counter;
    }
}

// ---- Split chooser ----

void CAlarmPreviewDlg::OnCutMoreBtnClicked()
{
    ShowSplitChooserAbove(*m_pSelectCutNum, *m_pUi->m_pBtnCutMore);
}

void CAlarmPreviewDlg::OnCutBtnNumClicked(int iSplitType)
{
    if (iSplitType != PreviewSplit::Split4 && m_iWndCount > 1) {
        for (int wnd = 1; wnd < kWndNum; ++wnd)
            ClearWnd(wnd);
    }
    m_pMWController->LayoutPlayWindow(PreviewSplit::SplitType(iSplitType));
}

// ---- Deleted cameras ----

void CAlarmPreviewDlg::OnGroupRowsAboutToBeRemoved(QModelIndex miParent, int iFirst, int)
{
    const CPublicClientController* controller = Controller();
    const Dataloom::CEncodeLogicModel* model = controller ? controller->GetEncodeGroupMgrModel() : nullptr;
    if (!model)
        return;
    // Only the first row of the range is looked at.
    const QModelIndex item = model->index(iFirst, 0, miParent);
    const QVariant id = item.isValid() ? item.data(CorvaGUIToolkit::CameraIDRole) : QVariant();
    const unsigned int cameraID = id.isValid() ? id.toUInt() : kNone;
    if (cameraID == kNone)
        return;
    const corvane::ICamera* camera = FindCamera(cameraID);
    for (int wnd = 0; wnd < kWndNum; ++wnd) {
        if (m_arrWndCamera[wnd] != cameraID)
            continue;
        CStreamPlayWindow* window = m_vecPlayWnd.value(wnd);
        if (window && IsPreviewWindowLive(window))
            window->StopAlarmLivePlaybackView();
        m_arrWndCamera[wnd] = kNone;
        const CPTZControl* ptz = m_pPTZControlWnd->m_pPTZControl;
        if (camera && ptz && ptz->m_pCamera && ptz->IsCameraValid(ptz->m_pCamera) &&
            ptz->GetCameraID() == camera->GetCameraID()) {
            m_pPTZControlWnd->SetCamera(nullptr, std::string());
        }
    }
}

}  // namespace Corvane
