// The video window's construction, geometry, selection and live view at the
// window level. States and menu actions are in StreamPlayWindowStates.cpp,
// instant playback in StreamPlayWindowPlayback.cpp, input in
// StreamPlayWindowInput.cpp.
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"

#include <algorithm>

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "CorvaGUIToolkit/Action.h"
#include "CorvaGUIToolkit/Menu.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "CorvaPlayWindow/controller/LiveView/ThermometricData.h"
#include "CorvaPlayWindow/ui/EventPlayWindow/LiveViewEventTip.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamKeyConfigWindow.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBar.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayStateBarSupportTimeSlider.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindowShared.h"
#include "CorvaPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Dataloom/PublicClientController.h"
#include "Livecore/BasePreview.h"
#include "logical/PublicInterface/ICamera.h"

namespace stream_play_window {

CPublicClientController* ClientController()
{
    return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
}

}  // namespace stream_play_window

using stream_play_window::ClientController;

// The close button's and the drag's pictures are compiled into this static
// library, whose resources are registered only when something refers to them.
static void InitStreamPlayWindowResources()
{
    Q_INIT_RESOURCE(StreamPlayWindow);
}

namespace {

constexpr int kOverlayMargin = 1;
constexpr int kCloseButtonSide = 16;
constexpr int kToolBarHeight = 26;
// The tool bar sits this far above the window's bottom edge.
constexpr int kToolBarBottomGap = 2;
// A tool bar never covers more than the window's height less this.
constexpr int kToolBarHeightReserve = 20;

const char* BorderObjectName(CStreamPlayWindow::SelectedType type)
{
    switch (type) {
        case CStreamPlayWindow::Selected:
            return "m_pStreamPlayWindow_Selected";
        case CStreamPlayWindow::SelectedAndNoFocused:
            return "m_pStreamPlayWindow_SelectedAndNoFocused";
        default:
            return "m_pStreamPlayWindow_NotSelected";
    }
}

}  // namespace

CStreamPlayWindow::CStreamPlayWindow(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                                     QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                                     CLiveViewControllerPlugin* pControllerPlugin,
                                     CLiveViewPlaybackPlugin* pPlaybackPlugin, QWidget* parent, bool /*bUnused*/,
                                     int iClientLanguage)
    : QFrame(parent), m_pLiveViewControllerPlugin(pControllerPlugin), m_pLiveViewPlaybackPlugin(pPlaybackPlugin),
      m_iClientLanguage(iClientLanguage)
{
    static const bool s_bResourcesRegistered = (InitStreamPlayWindowResources(), true);
    Q_UNUSED(s_bResourcesRegistered);
    setObjectName(QStringLiteral("m_pStreamPlayWindow_NotSelected"));
    setAttribute(Qt::WA_AcceptTouchEvents, true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    qRegisterMetaType<QMap<int, CLiveManualThermometryData::LiveManualStruct>>(
        "QMap<int, CLiveManualThermometryData::LiveManualStruct>");
    qRegisterMetaType<std::vector<NVX_SDK_MANUAL_THERMOMETRY>>("vector<NVX_SDK_MANUAL_THERMOMETRY>");
    // The camera identifier of the show and unlock signals.
    qRegisterMetaType<ID>("ID");

    CreateOverlays();
    CreateLiveSurface();
    CreateCloseButton();
    m_bSupportInstantPlayback = liveActions.contains(CLiveViewMenuMgr::ActionPlayback);
    CreateMenus(liveActions, playbackActions, iClientLanguage);
    CreateInstantPlaybackWindow();
    // The surfaces lie under everything laid over the video.
    m_pLiveViewEventTip->raise();
    m_pStateBar->raise();
    if (m_pStreamKeyConfigWindow)
        m_pStreamKeyConfigWindow->raise();
    m_pCloseBtn->raise();
    CreateToolBar();
    CreateControllers();

    setMouseTracking(true);
    SetBorderColor(NotSelected);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    ConnectSignals();
}

// The thermometry objects have no parent; the controller still refers to
// them until its callbacks are closed, so those close first.
CStreamPlayWindow::~CStreamPlayWindow()
{
    // The instant playback's controller updates the tool bar's buttons as it
    // goes: it goes first, while the bars it updates are whole.
    delete m_pInstantPlaybackWnd;
    m_pInstantPlaybackWnd = nullptr;
    // The bars are children: the widget hides them as it goes, after this
    // window's own part is gone, and a bar's hide would reach its slots.
    for (QObject* child : children())
        disconnect(child, nullptr, this, nullptr);
    // No draw or thermometry callback may reach the window's objects once
    // they go, whatever closed the display before.
    if (Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview())
        preview->RegisterDrawFun(nullptr, nullptr);
    CloseRealTemperatureDisplay();
    m_pLiveViewController->CloseLiveViewRealTemperatureCallBack();
    m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
    delete m_pAutoScanTimer;
    m_pAutoScanTimer = nullptr;
    if (m_pLiveManualThermometryData != m_pOwnManualThermometryData)
        m_pLiveViewController->StopCallBack(m_pOwnManualThermometryData);
    delete m_pOwnManualThermometryData;
    delete m_pThermometricData;
}

void CStreamPlayWindow::CreateOverlays()
{
    m_pStateBar = new CStreamPlayStateBar(kOverlayMargin, this, 0);
    m_pStateBar->setObjectName(QStringLiteral("Windows_m_pStateBar"));
    m_pStateBar->installEventFilter(this);
    m_pStateBar->setMouseTracking(true);
    m_pLiveViewEventTip = new CLiveViewEventTip(kOverlayMargin, this);
    m_pLiveViewEventTip->setObjectName(QStringLiteral("m_pLiveViewEventTip"));
    m_pStreamKeyConfigWindow = new CorvaPlayWindow::CStreamKeyConfigWindow(kOverlayMargin, this, false);
    m_pStreamKeyConfigWindow->hide();
}

void CStreamPlayWindow::CreateLiveSurface()
{
    m_pLiveViewWindow = new QLabel(this);
    m_pLiveViewWindow->setObjectName(QStringLiteral("m_pLiveViewWindow"));
    m_pLiveViewWindow->move(1, 1);
    m_pLiveViewWindow->installEventFilter(this);
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewWindow->lower();
    m_pLiveViewWindow->setUpdatesEnabled(true);
    m_pCurrentViewWidget = m_pLiveViewWindow;
}

void CStreamPlayWindow::CreateCloseButton()
{
    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName(QStringLiteral("m_pCloseBtn"));
    m_pCloseBtn->setStyleSheet(
        QStringLiteral("CStreamPlayWindow QPushButton#m_pCloseBtn{ "
                       "border-image:url(:/Corvane/MainView/Images/MainView/CloseView.png); }"
                       "CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ "
                       "border-image:url(:/Corvane/MainView/Images/MainView/CloseViewHover.png); }"));
    m_pCloseBtn->setFixedSize(kCloseButtonSide, kCloseButtonSide);
    m_pCloseBtn->installEventFilter(this);
    m_pStateBar->SetRightSpace(0);
    m_pCloseBtn->hide();
}

void CStreamPlayWindow::CreateMenus(QList<CLiveViewMenuMgr::LiveViewActionType>& liveActions,
                                    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType>& playbackActions,
                                    int iClientLanguage)
{
    m_pLiveViewMenuMgr = new CLiveViewMenuMgr(this);
    m_pLiveViewMenuMgr->SetClientLanguageType(iClientLanguage);
    m_pLiveViewMenuMgr->CreateMenu(liveActions);
    m_pLiveViewMenuMgr->InitFireInfoEnable(true);
    m_pPlaybackMenuManager = new CorvaPlayWindow::CPlaybackMenuManager(this);
    m_pPlaybackMenuManager->CreateMenu(playbackActions);
}

void CStreamPlayWindow::CreateInstantPlaybackWindow()
{
    if (!m_bSupportInstantPlayback)
        return;
    m_pInstantPlaybackWnd = new CorvaPlayWindow::CInstantPlaybackDisplayWnd(m_pPlaybackMenuManager, this);
    m_pInstantPlaybackWnd->move(1, 1);
    m_pInstantPlaybackWnd->installEventFilter(this);
    m_pInstantPlaybackWnd->setMouseTracking(true);
    m_pInstantPlaybackWnd->hide();
    m_pInstantPlaybackWnd->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pInstantPlaybackWnd->lower();
}

void CStreamPlayWindow::CreateToolBar()
{
    m_pToolBar = new CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider(m_pLiveViewMenuMgr, m_pPlaybackMenuManager,
                                                                           m_pInstantPlaybackWnd, this);
    SetToolbarConfig();
    m_pToolBar->SetPlayState(CStreamPlayToolBar::LiveView, false);
    connect(m_pToolBar, &CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider::SignalChangedToolBarHeight, this,
            &CStreamPlayWindow::OnChangedToolBarHeight);
    m_pToolBar->installEventFilter(this);
    m_pToolBar->setMouseTracking(true);
    // A child over the video: its buttons lie on its own ground, not on the picture.
    m_pToolBar->setAutoFillBackground(true);
    m_pToolBar->hide();
}

void CStreamPlayWindow::CreateControllers()
{
    m_pOnScreenPtzController = new COnScreenPtzController(m_pLiveViewWindow, m_pLiveViewMenuMgr);
    m_pOnScreenPtzController->SetWindowPTZState(COnScreenPtzController::WINDOW_PTZ_NONE, true);
    m_pAutoScanTimer = new QTimer(this);
    connect(m_pAutoScanTimer, &QTimer::timeout, this, &CStreamPlayWindow::OnTimerAutoScan);
    m_pPtzControlTimer = new QTimer(this);
    connect(m_pPtzControlTimer, &QTimer::timeout, this, &CStreamPlayWindow::OnTimerPTZControl);
    m_pLiveViewController =
        new CLiveViewController(this, m_pLiveViewWindow, m_pLiveViewMenuMgr, m_pLiveViewControllerPlugin);
    m_pThermometricData = new CThermometricData();
    m_pOwnManualThermometryData = new CLiveManualThermometryData();
    m_pLiveManualThermometryData = m_pOwnManualThermometryData;
}

void CStreamPlayWindow::ConnectSignals()
{
    connect(this, &CStreamPlayWindow::SignalOpenManualTrack, m_pOnScreenPtzController,
            &COnScreenPtzController::OnManualTrackChange);
    connect(this, &QWidget::customContextMenuRequested, this, &CStreamPlayWindow::OnShowMenu);
    if (m_pLiveViewMenuMgr->m_pMainMenu) {
        connect(m_pLiveViewMenuMgr->m_pMainMenu, &QMenu::aboutToShow, this, &CStreamPlayWindow::OnGetOtherStatus);
        // The open menu holds the mouse: a window it was left over hears no leave.
        connect(m_pLiveViewMenuMgr->m_pMainMenu, &QMenu::aboutToHide, this,
                [this] { HideBarsAwayFromCursor(); }, Qt::QueuedConnection);
    }
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered, this,
            &CStreamPlayWindow::OnLiveViewCheckActionTriggered);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveViewActionToggled, this,
            &CStreamPlayWindow::OnLiveViewActionToggled);
    connect(m_pPlaybackMenuManager, &CorvaPlayWindow::CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &CStreamPlayWindow::OnPlaybackMenu);
    qRegisterMetaType<QVector<Avlink::Sharp>>("QVector<Avlink::Sharp>");
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalDrawDigitalZoom, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &CStreamPlayWindow::OnCloseBtnClicked);
    using CBottomBar = CorvaPlayWindow::CStreamPlayStateBarSupportTimeSlider;
    connect(m_pToolBar, &CBottomBar::SignalToolButtonPressed, this, &CStreamPlayWindow::OnToolBarButtonPressed);
    connect(m_pToolBar, &CBottomBar::SignalToolBarHide, this, &CStreamPlayWindow::OnToolBarHide);
    connect(m_pToolBar, &CBottomBar::SignalMouseLeave, this, &CStreamPlayWindow::OnMouseLeaveToolBar);

    // The controller's signals come from library threads or are emitted
    // inside its own handling; the window always takes them later.
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateVoiceTalkState, this,
            &CStreamPlayWindow::OnUpdateVoiceTalkState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CStreamPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateCycleState, this,
            &CStreamPlayWindow::SignalUpdateSingalCycleState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &CLiveViewController::SignalRecordFinishFileState, this,
            &CStreamPlayWindow::SignalRecordFinishFileState, Qt::QueuedConnection);

    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalOnScreenPtzCtrl, this,
            &CStreamPlayWindow::OnPtzControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalEZoomCtrl, this,
            &CStreamPlayWindow::OnEZoomControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::Signal3DPosition, this,
            &CStreamPlayWindow::On3DPositionControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalManualTrack, this,
            &CStreamPlayWindow::OnManualTrackControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalBallLinkage, this,
            &CStreamPlayWindow::OnBallLinkageControl);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalRestoreMouseCursor, this,
            &CStreamPlayWindow::OnRestoreMouseCursor);

    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int, QPolygon>");
    connect(m_pThermometricData, &CThermometricData::SignalRealRect, this, &CStreamPlayWindow::OnRealRects);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalLiveManualThermometryCheckActionTriggered, this,
            &CStreamPlayWindow::OnLiveManualThermometryCheckActionTriggered);
    ConnectInstantPlaybackWindow();

    connect(m_pLiveViewController, &CLiveViewController::SignalCloseShow, this, &CStreamPlayWindow::OnCloseShow);
    connect(CorvaPlayWindow::CStreamPlayWindowAlarmListener::Instance(),
            &CorvaPlayWindow::CStreamPlayWindowAlarmListener::SignalUpdateAlarmState, this,
            &CStreamPlayWindow::OnUpdateAlarmState);
    connect(m_pLiveViewController, &CLiveViewController::SignalCustomPlayWindowToolBarChanged, this,
            &CStreamPlayWindow::OnChangedCustomPlayWindowToolBar);

    connect(m_pOwnManualThermometryData, &CLiveManualThermometryData::SignalManualThermometryRect, this,
            &CStreamPlayWindow::OnManualThermometryRects);
    connect(m_pOwnManualThermometryData, &CLiveManualThermometryData::SignalManualThermometryData, this,
            &CStreamPlayWindow::OnManualThermometryData);
    connect(m_pOnScreenPtzController, &COnScreenPtzController::SignalManualTherData, this,
            &CStreamPlayWindow::OnManualTherData);
    connect(m_pLiveViewMenuMgr, &CLiveViewMenuMgr::SignalDoorActionTriggered, this,
            &CStreamPlayWindow::OnDoorActionTriggered);
}

// Live view at the window level.

bool CStreamPlayWindow::StartLiveView(unsigned int uCameraID, Livecore::CBasePreview::StreamType enumStreamType)
{
    m_pLiveViewMenuMgr->InitFireInfoEnable(true);
    ResumeClosedPTZState();
    return m_pLiveViewController->StartLiveView(uCameraID, enumStreamType);
}

void CStreamPlayWindow::StopLiveView()
{
    StopInstantPlayback();
    CloseActivePTZState();
    m_pLiveViewMenuMgr->SetVantixExpandState(false);
    m_bVantixExpanded = false;
    CloseRealTemperatureDisplay();
    m_pLiveViewController->StopCallBack(m_pLiveManualThermometryData);
    m_pLiveViewController->StopLiveView();
}

void CStreamPlayWindow::StopAlarmLivePlaybackView()
{
    GotoLiveView(true);
    m_pInstantPlaybackCamera = nullptr;
    CloseActivePTZState();
    m_pLiveViewController->StopLiveView();
}

void CStreamPlayWindow::Uninit()
{
    m_pLiveViewControllerPlugin = nullptr;
    m_pLiveViewPlaybackPlugin = nullptr;
    m_pLiveViewController->ForgetControllerPlugin();
}

void CStreamPlayWindow::ResumeClosedPTZState()
{
    const COnScreenPtzController::LiveViewWindowPTZType closed = m_pOnScreenPtzController->m_eClosePTZState;
    if (m_pOnScreenPtzController->IsNeedResumePTZCloseState(closed))
        m_pOnScreenPtzController->SetWindowPTZState(closed, true);
}

void CStreamPlayWindow::CloseActivePTZState()
{
    const COnScreenPtzController::LiveViewWindowPTZType mode = m_pOnScreenPtzController->GetWindowPTZState();
    if (mode == COnScreenPtzController::WINDOW_PTZ_NONE || mode == COnScreenPtzController::WINDOW_PTZ_BALLLINKAGE)
        return;
    m_pOnScreenPtzController->SetWindowPTZCloseState(mode);
    m_pOnScreenPtzController->SetWindowPTZState(mode, false);
}

void CStreamPlayWindow::CloseRealTemperatureCallbacks()
{
    if (m_bShowTemperature) {
        if (Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview())
            preview->CloseShowRegion();
        m_pLiveViewController->CloseLiveViewRealTemperatureCallBack();
        m_bShowTemperature = false;
    }
}

void CStreamPlayWindow::CloseRealTemperatureDisplay()
{
    CloseRealTemperatureCallbacks();
    m_pLiveViewMenuMgr->SetTemperatureState(false);
}

corvane::ICamera* CStreamPlayWindow::PreviewCamera() const
{
    const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
    return preview && preview->IsPreview() ? preview->GetPreviewCamera() : nullptr;
}

bool CStreamPlayWindow::IsPreviewing() const
{
    const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
    return preview && preview->IsPreview();
}

bool CStreamPlayWindow::IsLiveViewCurrent() const
{
    return m_pCurrentViewWidget == m_pLiveViewWindow;
}

bool CStreamPlayWindow::IsPlaybackCurrent() const
{
    return m_pInstantPlaybackWnd && m_pCurrentViewWidget == m_pInstantPlaybackWnd;
}

// Selection, overlays and plain settings.

void CStreamPlayWindow::SelectWindow()
{
    m_bSelected = true;
    emit SignalPlayWindowSelected();
    setFocus();
    SetBorderColor(hasFocus() ? Selected : SelectedAndNoFocused);
}

void CStreamPlayWindow::SetPlayWindowSelected(bool bSelected)
{
    if (bSelected) {
        SelectWindow();
        return;
    }
    m_bSelected = false;
    SetBorderColor(NotSelected);
}

void CStreamPlayWindow::SetSelectWindow()
{
    SetPlayWindowSelected(true);
}

void CStreamPlayWindow::SetBorderColor(SelectedType enumType)
{
    setObjectName(QLatin1String(BorderObjectName(m_bShowSelectBorder ? enumType : NotSelected)));
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CStreamPlayWindow::ShowCloseBtn(bool bShow)
{
    const bool shown = bShow && m_bShowCloseBtn;
    m_pStateBar->SetRightSpace(shown ? m_pCloseBtn->width() : 0);
    m_pCloseBtn->setVisible(shown);
}

void CStreamPlayWindow::HideToolbarAndCloseBtn()
{
    m_pToolBar->hide();
    m_pCloseBtn->hide();
}

void CStreamPlayWindow::setMainViewMultiShow(bool bShow)
{
    if (!bShow) {
        m_pStateBar->hide();
        m_pToolBar->hide();
        ShowCloseBtn(false);
    }
    m_pStateBar->setCanbeShowed(bShow);
    m_pStateBar->UpdateStateBar(bShow);
}

void CStreamPlayWindow::SetToolbarConfig()
{
    const CPublicClientController* controller = ClientController();
    const std::optional<corvane::ToolbarStruct> layout =
        controller ? controller->GetToolbarConfig() : std::optional<corvane::ToolbarStruct>();
    if (layout)
        m_pToolBar->SetToolbarConfig(*layout);
}

void CStreamPlayWindow::SetToolbarVislbe(bool bVisible)
{
    m_bToolbarVisible = bVisible;
}

void CStreamPlayWindow::SetFishEyeSoftExpandMode(bool bExpand)
{
    m_bFishEyeSoftExpandMode = bExpand;
}

void CStreamPlayWindow::SetLiveManualThermPoint(CLiveManualThermometryData* pData)
{
    m_pLiveManualThermometryData = pData;
}

void CStreamPlayWindow::SetFullScreenAction(CorvaGUIToolkit::CAction* pAction)
{
    m_pLiveViewMenuMgr->SetFullScreenAction(pAction);
    m_pPlaybackMenuManager->SetFullScreenAction(pAction);
}

void CStreamPlayWindow::SetFullScreenState(bool bFullScreen)
{
    m_pLiveViewMenuMgr->SetFullScreenState(bFullScreen);
}

void CStreamPlayWindow::SetGotoPlaybackActionName(const QString& strName)
{
    m_pLiveViewMenuMgr->SetGotoPlaybackActionName(strName);
}

void CStreamPlayWindow::SetExitState()
{
    m_pToolBar->SetExitState();
}

// The overlays are children of the window in every host, a scene's included:
// they need only be placed.
void CStreamPlayWindow::SetEmapMode()
{
    PlaceOverlays();
}

// Painting of the live surface is never switched off by the window.
void CStreamPlayWindow::SetPlayWindowEnableUpdate(bool /*bEnable*/)
{
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

// Questions.

bool CStreamPlayWindow::IsInstantPlayback() const
{
    return m_pInstantPlaybackWnd && m_pInstantPlaybackWnd->IsInstantPlayback();
}

bool CStreamPlayWindow::IsToolbarCanBeShow() const
{
    return m_bToolbarVisible && IsMenuCanBeShow();
}

bool CStreamPlayWindow::IsMenuCanBeShow() const
{
    return !m_pStreamKeyConfigWindow || !m_pStreamKeyConfigWindow->isVisible();
}

bool CStreamPlayWindow::IsZeroChannelFullScreen()
{
    const CPublicClientController* controller = ClientController();
    corvane::ICamera* camera = PreviewCamera();
    return camera && controller && controller->IsZeroChannel(camera) &&
           m_pLiveViewController->IsZeroChannelFullScreen();
}

bool CStreamPlayWindow::IsZeroChannelOneWindow()
{
    const CPublicClientController* controller = ClientController();
    corvane::ICamera* camera = PreviewCamera();
    return camera && controller && controller->IsZeroChannel(camera) && m_pLiveViewController->IsZeroChannelOneWindow();
}

bool CStreamPlayWindow::IsVoiceTalk() const
{
    return m_pLiveViewController->IsVoiceTalk();
}

std::string CStreamPlayWindow::GetSkyletSession() const
{
    return m_pLiveViewController->GetSkyletSession();
}

// Cycle preview and cameras.

bool CStreamPlayWindow::StartCycle(const std::vector<unsigned int>& vecCameraIDs,
                                   Livecore::CBasePreview::StreamType enumStreamType, int iInterval)
{
    return m_pLiveViewController->StartCycle(vecCameraIDs, enumStreamType, iInterval);
}

unsigned int CStreamPlayWindow::GetCycleGroupID() const
{
    std::vector<corvane::ICamera*> queue;
    m_pLiveViewController->GetCycleWrapper()->GetICameraQue(queue);
    const auto first = std::find_if(queue.begin(), queue.end(), [](const corvane::ICamera* camera) {
        return camera && camera->GetCameraID() != stream_play_window::kNoID;
    });
    return first != queue.end() ? (*first)->GetGroupID() : stream_play_window::kNoID;
}

void CStreamPlayWindow::StopSingalCycle()
{
    if (m_pInstantPlaybackWnd)
        StopInstantPlayback();
    m_pLiveViewController->StopCycle();
    m_pLiveViewWindow->setUpdatesEnabled(true);
}

void CStreamPlayWindow::RemoveCamera(unsigned int uCameraID)
{
    if (IsPlaybackCurrent())
        StopInstantPlayback();
    m_pLiveViewController->RemoveStream(uCameraID);
}

void CStreamPlayWindow::ClearAllBuffer()
{
    m_pLiveViewController->ClearAllBuffer();
}

void CStreamPlayWindow::LiveViewSnapshot()
{
    m_pLiveViewController->Snapshot();
}

void CStreamPlayWindow::CustomSnapshot()
{
    m_pLiveViewController->CustomSnapshot();
}

void CStreamPlayWindow::LiveViewPrintSnapshot()
{
    m_pLiveViewController->PrintSnapshot();
}

void CStreamPlayWindow::LiveViewEmailSnapshot()
{
    m_pLiveViewController->EMailSnapshot();
}

void CStreamPlayWindow::StartVoiceTalkCtrl()
{
    m_pLiveViewController->VoiceTalkCtrl(true);
}

bool CStreamPlayWindow::CheckDeviceTime()
{
    CPublicClientController* controller = ClientController();
    if (!IsPreviewing() || !controller)
        return false;
    controller->CheckDeviceTime(this);
    return true;
}

void CStreamPlayWindow::SigleClick() {}

void CStreamPlayWindow::OnToolBarHide() {}

void CStreamPlayWindow::OnCloseBtnClicked()
{
    StopLiveView();
    SelectWindow();
    emit SignalPlayClosedByBtn();
}

void CStreamPlayWindow::OnToolBarButtonPressed()
{
    SelectWindow();
}

// Geometry.

QRect CStreamPlayWindow::PictureRectFor(int iRatioWidth, int iRatioHeight) const
{
    const int areaWidth = width() - 2;
    const int areaHeight = height() - 2;
    int pictureWidth = 0;
    int pictureHeight = 0;
    GetShowWindowsSize(iRatioWidth, iRatioHeight, areaWidth, areaHeight, pictureWidth, pictureHeight);
    return QRect((areaWidth - pictureWidth) / 2 + 1, (areaHeight - pictureHeight) / 2 + 1, pictureWidth, pictureHeight);
}

void CStreamPlayWindow::GetShowWindowsSize(int iRatioWidth, int iRatioHeight, int iAreaWidth, int iAreaHeight,
                                           int& iWidth, int& iHeight)
{
    if (iRatioWidth <= 0 || iRatioHeight <= 0) {
        iWidth = iAreaWidth;
        iHeight = iAreaHeight;
        return;
    }
    const int fitted = iRatioWidth * iAreaHeight / iRatioHeight;
    if (fitted < iAreaWidth) {
        iWidth = fitted;
        iHeight = iAreaHeight;
    } else {
        iWidth = iAreaWidth;
        iHeight = iRatioHeight * iAreaWidth / iRatioWidth;
    }
}

void CStreamPlayWindow::GetStreamSize(int& iLiveWidth, int& iLiveHeight, int& iPlaybackWidth, int& iPlaybackHeight)
{
    iLiveWidth = iLiveHeight = iPlaybackWidth = iPlaybackHeight = -1;
    switch (m_enumScaleType) {
        case corvane::ISystemConfig::kDisplayScale4To3:
            iLiveWidth = iPlaybackWidth = 4;
            iLiveHeight = iPlaybackHeight = 3;
            break;
        case corvane::ISystemConfig::kDisplayScale16To9:
            iLiveWidth = iPlaybackWidth = 16;
            iLiveHeight = iPlaybackHeight = 9;
            break;
        case corvane::ISystemConfig::kDisplayScaleOriginal: {
            unsigned int pictureWidth = 0;
            unsigned int pictureHeight = 0;
            if (IsLiveViewCurrent()) {
                const Livecore::CPreviewICamera* preview = m_pLiveViewController->GetPreview();
                if (preview && preview->GetPictureSize(pictureWidth, pictureHeight)) {
                    iLiveWidth = int(pictureWidth);
                    iLiveHeight = int(pictureHeight);
                }
            } else if (m_pInstantPlaybackWnd && m_pInstantPlaybackWnd->GetPictureSize(pictureWidth, pictureHeight)) {
                iPlaybackWidth = int(pictureWidth);
                iPlaybackHeight = int(pictureHeight);
            }
            break;
        }
        default:
            break;
    }
}

void CStreamPlayWindow::SetScaleType(corvane::ISystemConfig::DisplayScale enumScaleType)
{
    m_enumScaleType = enumScaleType;
    SetViewWindowSize(true, true);
}

void CStreamPlayWindow::SetViewWindowSize(bool bLive, bool bPlayback)
{
    int liveWidth = 0, liveHeight = 0, playbackWidth = 0, playbackHeight = 0;
    GetStreamSize(liveWidth, liveHeight, playbackWidth, playbackHeight);
    if (bLive) {
        const QRect picture = PictureRectFor(liveWidth, liveHeight);
        m_pLiveViewWindow->setGeometry(picture);
        m_iPictureWidth = picture.width();
        m_iPictureHeight = picture.height();
        m_iPictureX = picture.x();
        m_iPictureY = picture.y();
        m_pLiveManualThermometryData->SetWndSize(picture.width(), picture.height());
        m_pOnScreenPtzController->SetWndSize(picture.width(), picture.height());
        m_pThermometricData->SetWndSize(picture.width(), picture.height());
        UpdateOnScreenPtzControlRectInfo();
    }
    if (bPlayback && m_pInstantPlaybackWnd) {
        const QRect picture = PictureRectFor(playbackWidth, playbackHeight);
        m_pInstantPlaybackWnd->setGeometry(picture);
        m_pInstantPlaybackWnd->SetPlaybackDisplayWndSize(picture.width(), picture.height());
        m_pThermometricData->SetWndSize(picture.width(), picture.height());
    }
}

QRect CStreamPlayWindow::GetPictureRect() const
{
    return QRect(QPoint(m_iPictureX, m_iPictureY), QSize(m_iPictureWidth, m_iPictureHeight));
}

QRect CStreamPlayWindow::GetPictureVisiableRect() const
{
    const CPublicClientController* controller = ClientController();
    const int toolBar = controller && controller->IsShowPlayWindowToolbar() ? m_pToolBar->height() : 0;
    QRect visible = GetPictureRect();
    visible.setHeight(std::min(m_iPictureHeight, m_iPictureHeight / 2 + height() / 2 - toolBar));
    return visible;
}

void CStreamPlayWindow::UpdateOnScreenPtzControlRectInfo()
{
    const QPoint origin = m_pLiveViewWindow->mapFromParent(GetPictureRect().topLeft());
    m_pOnScreenPtzController->m_rectVideo = QRect(origin, GetPictureRect().size());
    m_pOnScreenPtzController->m_rectVisiblePicture = QRect(origin, GetPictureVisiableRect().size());
}

void CStreamPlayWindow::PlaceOverlays()
{
    m_pToolBar->setGeometry(QRect(1, height() - kToolBarHeight - kToolBarBottomGap, width() - 2, m_pToolBar->height()));
    m_pCloseBtn->setGeometry(QRect(width() - m_pCloseBtn->width() - 2, 1, m_pCloseBtn->width(), m_pCloseBtn->height()));
    m_pStateBar->AdjustGeometry();
}

void CStreamPlayWindow::OnMainWindowMove()
{
    PlaceOverlays();
}

void CStreamPlayWindow::OnChangedToolBarHeight(int iChangedHeight)
{
    const int barHeight = std::min(iChangedHeight, height() - kToolBarHeightReserve);
    m_pToolBar->setGeometry(QRect(1, height() - kToolBarBottomGap - barHeight, width() - 2, barHeight));
    if (HideBarsAwayFromCursor() || (!IsPreviewing() && !IsPlaybackCurrent()))
        return;
    // Only a mouse that entered the window shows the bars: a layout that
    // moves the window under a resting cursor gives it no leave to hide them.
    if (underMouse())
        ShowToolbarForMouse();
}

// A layout can take the window from under the cursor without a leave: the
// bars then go with the mouse all the same.
bool CStreamPlayWindow::HideBarsAwayFromCursor()
{
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return false;
    m_pToolBar->hide();
    ShowCloseBtn(false);
    return true;
}

// The bars follow the mouse while there is something to control, and only
// over a window that is shown and under the cursor now: an enter or move
// the windowing system sent while the window stood elsewhere shows nothing,
// nor does the enter of a window shown under a resting cursor (a restart
// lays the windows out under it).
void CStreamPlayWindow::ShowToolbarForMouse()
{
    const CPublicClientController* controller = ClientController();
    const QPoint cursor = QCursor::pos();
    if (!isVisible() || (controller && !controller->IsShowPlayWindowToolbar()) ||
        !rect().contains(mapFromGlobal(cursor)) || m_ptCursorAtShow == cursor)
        return;
    m_ptCursorAtShow.reset();
    if (PreviewCamera())
        m_pToolBar->SetMannelRecordBtnVisible(true);
    if (IsToolbarCanBeShow())
        m_pToolBar->show();
    ShowCloseBtn(true);
}

void CStreamPlayWindow::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    m_pCloseBtn->setGeometry(QRect(width() - m_pCloseBtn->width() - 2, 1, m_pCloseBtn->width(), m_pCloseBtn->height()));
    m_pToolBar->resize(width() - 2, kToolBarHeight);
    m_pToolBar->setGeometry(QRect(1, height() - kToolBarHeight - kToolBarBottomGap, width() - 2, kToolBarHeight));
    m_pStateBar->AdjustGeometry();
    m_pLiveViewEventTip->AdjustGeometry();
    if (m_pStreamKeyConfigWindow)
        m_pStreamKeyConfigWindow->AdjustGeometry();
    OnChangedToolBarHeight(m_pToolBar->GetChangedHeight());
    SetViewWindowSize(true, true);
}

void CStreamPlayWindow::moveEvent(QMoveEvent* pEvent)
{
    QFrame::moveEvent(pEvent);
    PlaceOverlays();
    HideBarsAwayFromCursor();
}

// The states gathered while the window was hidden show with it.
void CStreamPlayWindow::showEvent(QShowEvent* pEvent)
{
    QFrame::showEvent(pEvent);
    m_ptCursorAtShow = QCursor::pos();
    // The top-level window moving or resizing can take this one from under
    // the cursor without an event here.
    if (window() != this)
        window()->installEventFilter(this);
    m_pStateBar->UpdateStateBar(false);
}

void CStreamPlayWindow::hideEvent(QHideEvent* pEvent)
{
    m_pStateBar->hide();
    m_pToolBar->hide();
    ShowCloseBtn(false);
    QFrame::hideEvent(pEvent);
}

void CStreamPlayWindow::paintEvent(QPaintEvent* pEvent)
{
    if (!IsPreviewing())
        return;
    if (IsLiveViewCurrent())
        m_pLiveViewController->RefreshPlay();
    QFrame::paintEvent(pEvent);
}

void CStreamPlayWindow::focusInEvent(QFocusEvent* pEvent)
{
    if (m_bSelected)
        SetBorderColor(Selected);
    QFrame::focusInEvent(pEvent);
}

void CStreamPlayWindow::focusOutEvent(QFocusEvent* pEvent)
{
    if (m_bSelected)
        SetBorderColor(SelectedAndNoFocused);
    QFrame::focusOutEvent(pEvent);
}

bool CStreamPlayWindow::event(QEvent* pEvent)
{
    return QFrame::event(pEvent);
}
