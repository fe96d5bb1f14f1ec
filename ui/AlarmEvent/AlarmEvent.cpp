// The alarm panel's frame: its form, the page interface, the three display
// states (collapsed strip, expanded strip, tab), auto hide, the alarm lamp,
// the switches that follow the supported device kinds and the placement of
// the preview dialog. The list is in AlarmEventList.cpp, the pop-ups in
// AlarmEventPopups.cpp.
#include "ui/AlarmEvent/AlarmEvent.h"

#include <algorithm>
#include <list>

#include <QGuiApplication>
#include <QHeaderView>
#include <QMetaType>
#include <QScreen>
#include <QTimer>

#include "CorvaGUIToolkit/WindowUtil.h"
#include "logical/System/AlarmWindowConfig.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmEventShared.h"
#include "ui/AlarmEvent/AlarmModel.h"
#include "ui/AlarmEvent/AlarmPreviewDlg.h"
#include "ui/AlarmEvent/MultiAuthRemoteController.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui_AlarmEvent.h"

// Outside any namespace, as Qt's resource initialisation requires.
static void InitAlarmEventResources()
{
    Q_INIT_RESOURCE(AlarmEvent);
}

namespace Corvane {

namespace {

using AlarmEventShared::Controller;
using AlarmEventShared::SystemConfig;

// The panel's names and icons; it shows no menu icon.
const PageTexts kAlarmEventTexts{"AlarmEvent",
                                 "Corvane::CAlarmEvent",
                                 QT_TRANSLATE_NOOP("Corvane::CAlarmEvent", "Alarm Event"),
                                 QT_TRANSLATE_NOOP("Corvane::CAlarmEvent", "Display the alarm event."),
                                 ":/Corvane/ControlPanel/Images/ControlPanel/AlarmEvent.png",
                                 ":/Corvane/Navigate/Images/Public/Component/Navigate/AlarmEvent.png",
                                 nullptr};

constexpr int kCollapsedHeight = 35;
constexpr int kExpandedHeight = 215;
constexpr int kLampIntervalMs = 500;
constexpr int kAutoHideIntervalMs = 1000;

// Device kinds whose support shows the list's TV-wall column: decoding
// devices and cascading servers.
constexpr corvane::Device::DeviceCategory kDecodeDevice = corvane::Device::DecodeDevice;
constexpr auto kCascadingServer = static_cast<corvane::Device::DeviceCategory>(4);

const char kLampOnStyle[] = "image: url(:/Corvane/Alarm/Images/Alarm/AlarmOn.png);";
const char kLampOffStyle[] = "image: url(:/Corvane/Alarm/Images/Alarm/AlarmOff.png);";
const char kShowStyle[] =
    "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Show.png); }";
const char kHideStyle[] =
    "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Hide.png); }";
const char kPinnedStyle[] =
    "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/Ding.png); }";
const char kReleasedStyle[] =
    "QPushButton{border: none;margin:0;border-image:url(:/Corvane/Alarm/Images/Alarm/DingRelease.png); }";

// The origin that centres a window of that size on the area, halves rounded toward zero.
QPoint CentredOrigin(const QRect& area, const QSize& size)
{
    return QPoint(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

// The stored screen, or the last one when that screen is gone.
QRect StoredScreenArea(int screenNumber)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return QRect();
    const int last = screens.size() - 1;
    return screens.at(qBound(0, screenNumber, last))->geometry();
}

}  // namespace

CAlarmEvent::CAlarmEvent(QWidget* parent)
    : QFrame(parent, Qt::FramelessWindowHint), CPageNames(kAlarmEventTexts), m_pUi(std::make_unique<Ui_CAlarmEventClass>())
{
    InitAlarmEventResources();
    m_pUi->setupUi(this);
    // The panel takes the width of the window or tab that holds it; on a narrow
    // window the end of its filter bar is cut off rather than the window widened.
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
    InitAlarmTable();
    HideAlarmEventList();
    ConnectFormAndTimers();
    if (corvane::CSystemConfig* config = SystemConfig()) {
        SetAutoPreviewSwitch(config->IsEnableFlipAlarmPic());
        SetVoiceSwitch(config->IsEnableAlarmVoice());
    }
    ConnectController();
    // Every category shows at the start; each check rebuilds the filter.
    for (QCheckBox* box : m_pUi->pFrameDown->findChildren<QCheckBox*>())
        box->setChecked(true);
    m_pUi->m_pBtnEvents->setObjectName(QStringLiteral("m_pBtnEventsUnSel"));
    ConnectAlarmSources();
    CreateDialogs();
}

CAlarmEvent::~CAlarmEvent()
{
    // The dialogs go after the panel's own members: nothing of theirs may reach it then.
    if (m_pPreviewDlg)
        disconnect(m_pPreviewDlg, nullptr, this, nullptr);
}

void CAlarmEvent::ConnectFormAndTimers()
{
    m_pAlarmTimer = new QTimer(this);
    m_pAlarmTimer->setObjectName(QStringLiteral("m_pAlarmTimer"));
    connect(m_pAlarmTimer, &QTimer::timeout, this, &CAlarmEvent::AlarmOnTimer);
    connect(m_pUi->m_pBtnAlarm, &QToolButton::clicked, this, &CAlarmEvent::OnAlarmbtnClicked);
    connect(m_pUi->m_pBtnEvents, &QToolButton::clicked, this, &CAlarmEvent::OnEventbtnClicked);
    connect(m_pUi->m_pClearAlarmBtn, &QToolButton::clicked, this, &CAlarmEvent::OnClear);
    connect(m_pUi->m_pVoiceBtn, &QToolButton::clicked, this, &CAlarmEvent::OnVoiceBtnClicked);
    connect(m_pUi->m_pAlarmAutoPreviewBtn, &QToolButton::clicked, this, &CAlarmEvent::OnAutoPreviewBtnClicked);

    connect(m_pUi->m_pLockBtn, &QPushButton::clicked, this, &CAlarmEvent::OnLock);
    m_pAutoHideTimer = new QTimer(this);
    m_pAutoHideTimer->setObjectName(QStringLiteral("m_pAutoHideTimer"));
    connect(m_pAutoHideTimer, &QTimer::timeout, this, &CAlarmEvent::OnAutoHide);
    connect(m_pUi->m_pBtnShowHideContent, &QPushButton::clicked, this, &CAlarmEvent::OnShowHideContent);
    connect(m_pUi->m_pBtnMaxsize, &QPushButton::clicked, this, &CAlarmEvent::OnMaxsizeBtnClicked);
    for (QCheckBox* box : m_pUi->pFrameDown->findChildren<QCheckBox*>())
        connect(box, &QCheckBox::stateChanged, this, &CAlarmEvent::OnStateChanged);
    CorvaGUIToolkit::CTableView* view = m_pUi->m_pAlarmView;
    connect(view, &CorvaGUIToolkit::CTableView::SignalEditingFinished, this, &CAlarmEvent::OnEditingFinished);
    connect(view, &CorvaGUIToolkit::CTableView::SignalClicked, this, &CAlarmEvent::OnClickAction);
    connect(view->header(), &QHeaderView::sectionClicked, this, &CAlarmEvent::OnSortTable);
    connect(view, &CorvaGUIToolkit::CTableView::SignalDoubleClicked, this, &CAlarmEvent::OnDoubleClickAction);
}

void CAlarmEvent::ConnectController()
{
    qRegisterMetaType<unsigned int>("ID");
    qRegisterMetaType<corvane::Alarm::AlarmType>("AlarmType");
    // The TV-wall request leaves the panel through the controller.
    if (CPublicClientController* controller = Controller())
        connect(this, &CAlarmEvent::SignalShowAlarmVideoOnTvWall, controller,
                &CPublicClientController::SignalShowAlarmVideoOnTvWall);
}

void CAlarmEvent::ConnectAlarmSources()
{
    connect(CAlarmEventAlarmListener::Instance(), &CAlarmEventAlarmListener::SignalAlarmStatusChanged, this,
            &CAlarmEvent::OnAlarmStatusChanged);
    OnSupportDeviceTypeUpdated();
    connect(this, &CAlarmEvent::SignalMainWindowShow, this, &CAlarmEvent::OnSetAlarmPicShow);
    if (CPublicClientController* controller = Controller()) {
        connect(controller, &CPublicClientController::SignalSupportDeviceTypeUpdated, this,
                &CAlarmEvent::OnSupportDeviceTypeUpdated);
        connect(controller, &CPublicClientController::SignalEnableAutoPopupAlarmImage, this,
                &CAlarmEvent::OnEnableAutoPopupAlarmImage);
    }
}

void CAlarmEvent::CreateDialogs()
{
    // The dialog follows the alarm list from its first row on.
    connect(m_pAlarmModel, &QAbstractItemModel::rowsAboutToBeInserted, this, &CAlarmEvent::PreviewDlg);
    connect(m_pAlarmModel, &QAbstractItemModel::modelAboutToBeReset, this, &CAlarmEvent::PreviewDlg);
    qRegisterMetaType<corvane::AlarmWindowStruct>("AlarmWindowStruct");
    if (const corvane::CAlarmWindowConfig* placement = AlarmEventShared::AlarmWindowConfig())
        m_bShowCur = placement->GetAlarmWindowConfig().bShowCur;

    m_pDoorWnd = new CMultiAuthRemoteController(this);
    m_pDoorWnd->hide();
}

CAlarmPreviewDlg* CAlarmEvent::PreviewDlg()
{
    if (m_pPreviewDlg)
        return m_pPreviewDlg;
    m_pPreviewDlg = new CAlarmPreviewDlg(0, m_pAlarmModel, this);
    m_pPreviewDlg->hide();
    m_pPreviewDlg->installEventFilter(this);
    connect(m_pPreviewDlg, &CAlarmPreviewDlg::SignalUpdateCurAlarmFocus, this, &CAlarmEvent::OnUpdateAlarmListFocus);
    connect(m_pPreviewDlg, &CAlarmPreviewDlg::SignalSetWindowLocation, this, &CAlarmEvent::OnSaveAlarmWindowConfig);
    return m_pPreviewDlg;
}

QWidget* CAlarmEvent::GetOperatorView() const
{
    return const_cast<CAlarmEvent*>(this);
}

void CAlarmEvent::InitUi() {}

bool CAlarmEvent::ShowView()
{
    OnMaxsizeState();
    return true;
}

void CAlarmEvent::HideView()
{
    OnCloseTab();
}

void CAlarmEvent::UpdateAfterSwitchUser() {}

bool CAlarmEvent::IsWorking() const
{
    return false;
}

void CAlarmEvent::StopWorking() {}

QString CAlarmEvent::GetWorkInfomation() const
{
    return QString();
}

void CAlarmEvent::Close()
{
    PreviewDlg()->SaveInfo();
}

bool CAlarmEvent::IsRaise() const
{
    return m_bRaised;
}

void CAlarmEvent::ShowFrameInTab()
{
    CMainWindowManager::Instance()->ShowFrame(GetFrameID(), QString());
}

void CAlarmEvent::SetTitle(const QString& text)
{
    m_pUi->m_pInformationLabel->setText(text);
}

void CAlarmEvent::OnUpdate()
{
    // A dialog not built yet was never shown: there is nothing to close.
    if (m_pPreviewDlg)
        m_pPreviewDlg->close();
}

void CAlarmEvent::ShowAlarmEventList()
{
    m_bRaised = true;
    setFixedHeight(kExpandedHeight);
    m_pUi->m_pAlarmView->show();
    m_pUi->pFrameDown->show();
    m_pUi->m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kHideStyle));
    m_pUi->m_pBtnShowHideContent->setToolTip(tr("Hide"));
    emit SignalRaise(true);
}

void CAlarmEvent::HideAlarmEventList()
{
    m_bRaised = false;
    m_pUi->m_pAlarmView->hide();
    m_pUi->pFrameDown->hide();
    // Back to the bar, also when the panel comes out of a tab without a height limit.
    setFixedHeight(kCollapsedHeight);
    m_pUi->m_pBtnShowHideContent->setStyleSheet(QString::fromLatin1(kShowStyle));
    m_pUi->m_pBtnShowHideContent->setToolTip(tr("Show"));
    emit SignalRaise(false);
}

void CAlarmEvent::OnShowHideContent()
{
    show();
    m_pUi->m_pBtnMaxsize->show();
    m_pUi->m_pBtnShowHideContent->show();
    if (m_bRaised)
        HideAlarmEventList();
    else
        ShowAlarmEventList();
}

void CAlarmEvent::OnMaxsizeState()
{
    m_bRaised = false;
    m_pUi->m_pLockBtn->hide();
    m_pUi->m_pBtnShowHideContent->hide();
    m_pUi->m_pBtnMaxsize->hide();
    m_pUi->m_pAlarmView->show();
    m_pUi->pFrameDown->show();
    // In a tab the panel has no height limit.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    m_bAutoHide = false;
    m_iTabState = 1;
    emit SignalShowMaxSize();
}

void CAlarmEvent::OnMaxsizeBtnClicked()
{
    // The page's tab enters the tab state when it opens; a refused page right
    // leaves the strip as it is.
    ShowFrameInTab();
}

void CAlarmEvent::OnCloseTab()
{
    m_pUi->m_pLockBtn->show();
    m_pUi->m_pBtnMaxsize->show();
    m_pUi->m_pBtnShowHideContent->show();
    HideAlarmEventList();
    SetLockLook(false);
    m_iTabState = 0;
    emit SignalCloseAlarmFromTab();
}

void CAlarmEvent::SetLockLook(bool bReleased)
{
    m_pUi->m_pLockBtn->setStyleSheet(QString::fromLatin1(bReleased ? kReleasedStyle : kPinnedStyle));
    m_pUi->m_pLockBtn->setToolTip(bReleased ? tr("Lock") : tr("Auto Hide"));
}

void CAlarmEvent::OnLock()
{
    if (IsInTab()) {
        m_bAutoHide = false;
        return;
    }
    SetLockLook(!m_bAutoHide);
    m_bAutoHide = !m_bAutoHide;
}

void CAlarmEvent::enterEvent(QEvent* event)
{
    if (!IsInTab() && m_bAutoHide) {
        m_pAutoHideTimer->stop();
        if (!m_bRaised)
            ShowAlarmEventList();
    }
    QFrame::enterEvent(event);
}

void CAlarmEvent::leaveEvent(QEvent* event)
{
    if (!IsInTab() && m_bAutoHide && m_bRaised)
        m_pAutoHideTimer->start(kAutoHideIntervalMs);
    QFrame::leaveEvent(event);
}

void CAlarmEvent::OnAutoHide()
{
    if (IsInTab())
        return;
    m_pAutoHideTimer->stop();
    HideAlarmEventList();
}

void CAlarmEvent::OnAlarmStatusChanged(bool bStart)
{
    if (bStart) {
        ++m_iActiveAlarmCount;
        if (!m_pAlarmTimer->isActive())
            m_pAlarmTimer->start(kLampIntervalMs);
        return;
    }
    if (m_iActiveAlarmCount-- > 1)
        return;
    StopLamp();
}

void CAlarmEvent::StopLamp()
{
    m_iActiveAlarmCount = 0;
    if (!m_pAlarmTimer->isActive())
        return;
    m_pAlarmTimer->stop();
    SetLampStyle(kLampOnStyle);
}

void CAlarmEvent::AlarmOnTimer()
{
    const bool bWasOn = m_bLampPhase;
    m_bLampPhase = !m_bLampPhase;
    SetLampStyle(bWasOn ? kLampOnStyle : kLampOffStyle);
    m_pUi->m_pLabelAlarmIcon->update();
}

void CAlarmEvent::SetLampStyle(const char* styleSheet)
{
    // A new style sheet polishes the lamp again; alarms that start and end in
    // quick succession would otherwise do that for every one of them.
    const QString style = QString::fromLatin1(styleSheet);
    if (m_pUi->m_pLabelAlarmIcon->styleSheet() != style)
        m_pUi->m_pLabelAlarmIcon->setStyleSheet(style);
}

void CAlarmEvent::OnSupportDeviceTypeUpdated()
{
    const CPublicClientController* controller = Controller();
    std::list<corvane::Device::DeviceCategory> types;
    if (controller)
        controller->GetSupportDeviceTypeList(types);
    const bool bTvWall = std::find(types.begin(), types.end(), kDecodeDevice) != types.end() ||
                         std::find(types.begin(), types.end(), kCascadingServer) != types.end();
    m_pUi->m_pAlarmView->setColumnHidden(AlarmColumnTVWall, !bTvWall);
    FitAlarmColumns();
    m_pUi->m_pCIDChBox->setVisible(controller && controller->IsSupportAlarmHost());
    m_pUi->m_pACSChBox->setVisible(controller && controller->IsSupportAccessControl());
    m_pUi->m_pFerrantChBox->setVisible(controller && controller->IsSupportFerrant());
}

void CAlarmEvent::PlaceOverPanelWindow(QWidget* window)
{
    // The client window is where the operator looks, at whatever size and
    // place View gave it; with no client window shown, the screen holds it.
    const QWidget* shown = CorvaGUIToolkit::GetIndependentWindow(this);
    const QWidget* over = shown ? shown : this->window();
    if (over->isVisible())
        CorvaGUIToolkit::CentreOnWindow(window, over);
    else
        window->move(CentredOrigin(screen()->geometry(), window->size()));
    CorvaGUIToolkit::KeepOnScreen(window);
}

void CAlarmEvent::SetAlarmWindowLocation()
{
    const corvane::CAlarmWindowConfig* config = AlarmEventShared::AlarmWindowConfig();
    if (!config)
        return;
    const corvane::AlarmWindowStruct placement = config->GetAlarmWindowConfig();
    m_bShowCur = placement.bShowCur;
    const QRect area = StoredScreenArea(placement.iScreen);
    const QRect stored(placement.iX, placement.iY, placement.iWidth, placement.iHeight);
    CAlarmPreviewDlg* preview = PreviewDlg();
    if (!stored.intersects(area)) {
        PlaceNormalOverPanelWindow(preview);
        return;
    }
    if (placement.bMaximized) {
        // Restored, it returns to where it stood before: over the client window.
        PlaceNormalOverPanelWindow(preview);
        preview->SetWndFullScreen();
        return;
    }
    // The dialog must fit at the stored corner with the size it has now.
    if (area.contains(QRect(QPoint(placement.iX, placement.iY), preview->size()))) {
        preview->SetWndNormal();
        preview->move(placement.iX, placement.iY);
    } else {
        PlaceNormalOverPanelWindow(preview);
    }
}

void CAlarmEvent::PlaceNormalOverPanelWindow(CAlarmPreviewDlg* preview)
{
    preview->SetWndNormal();
    PlaceOverPanelWindow(preview);
}

void CAlarmEvent::OnSaveAlarmWindowConfig(corvane::AlarmWindowStruct struAlarmWindow)
{
    CAlarmPreviewDlg* preview = PreviewDlg();
    struAlarmWindow.bShowCur = preview->GetAlarmShowCur();
    m_bShowCur = struAlarmWindow.bShowCur;
    struAlarmWindow.iX = preview->x();
    struAlarmWindow.iY = preview->y();
    if (corvane::CAlarmWindowConfig* config = AlarmEventShared::AlarmWindowConfig())
        config->SetAlarmWindowConfig(struAlarmWindow);
}

}  // namespace Corvane
