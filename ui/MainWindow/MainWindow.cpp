#include "ui/MainWindow/MainWindow.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QTimer>

#include "CorvaGUIToolkit/File.h"
#include "CorvaGUIToolkit/GUIToolkEvent.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/ClientConfigManager.h"
#include "controller/ClientUpdate/ClientUpdateManager.h"
#include "libFoundry/Log.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/Loggers.h"
#include "logical/PublicInterface/IGroupManager.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/PromptUpdateDlg.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientReaderProperty.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/IAbstractWidget.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ToolDialogs/QuitDialog.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/Public/ClientObjects.h"
#include "ui/ResourceManage/DeviceCheckTimeDialog.h"
#include "ui/SystemOption/SystemOptionWidget.h"

// Outside any namespace, as Qt's resource initialisation requires: the style
// sheets are compiled into this static library.
static void InitMainWindowStyleResources()
{
    Q_INIT_RESOURCE(MainWindowStyle);
}

namespace Corvane {

namespace {

using corvane::loggers::kClient;
constexpr std::int32_t kUserLogout = 1;
constexpr int kQuitDialogWidth = 270;
constexpr int kQuitDialogHeight = 183;

const QString kAlarmEvent = QStringLiteral("AlarmEvent");
const QString kControlPanel = QStringLiteral("ControlPanel");
const QString kResourceManagement = QStringLiteral("ResourceManagement");

using PagePair = CClientReaderProperty::PagePair;

CViewStoregeManager* Pages()
{
    return CViewStoregeManager::Instance();
}

corvane::CSystemConfig* SystemConfig()
{
    return Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
}

QWidget* OperatorView(const QString& frameID)
{
    const corvane::IAbstractWidget* page = Pages()->GetAbstractWidget(frameID, QString());
    return page ? page->GetOperatorView() : nullptr;
}

// An event 1102 without frame ID carries no pairs at all and opens nothing.
void PostInsertTab(QWidget* frame, const QString& frameID, const QString& pluginPID, bool withPluginPID)
{
    auto* event = new CCustomEvent(CCustomEvent::InsertTab);
    if (!frameID.isEmpty()) {
        event->InsertPairData(int(CCustomEvent::FrameID), frameID);
        if (withPluginPID)
            event->InsertPairData(int(CCustomEvent::PluginID), pluginPID);
    }
    QCoreApplication::postEvent(frame, event);
}

void PostSelectTab(QWidget* frame, int index)
{
    auto* event = new CCustomEvent(CCustomEvent::SelectTab);
    event->InsertPairData(int(CCustomEvent::TabIndex), index);
    QCoreApplication::postEvent(frame, event);
}

void PostRestoreWorkState(QWidget* frame)
{
    QCoreApplication::postEvent(frame, new CCustomEvent(CCustomEvent::RestoreWorkState));
}

// The saved tabs whose pages still exist, in saved order.
QVector<PagePair> ExistingPages(const CClientReaderProperty& saved)
{
    QVector<PagePair> kept;
    for (const PagePair& pair : saved.GetPages()) {
        if (Pages()->GetAbstractWidget(pair.first, pair.second))
            kept.append(pair);
    }
    return kept;
}

bool HoldsAlarmPage(const QVector<PagePair>& pairs)
{
    return std::any_of(pairs.begin(), pairs.end(), [](const PagePair& pair) { return pair.first == kAlarmEvent; });
}

}  // namespace

CMainWindow::CMainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    setObjectName(QStringLiteral("CMainWindow"));
    InitMainWindowStyleResources();
    setStyleSheet(CorvaGUIToolkit::CFile::ReadAll({QStringLiteral("Corvane.qss"), QStringLiteral("ControlPanel.qss")},
                                                  QStringLiteral(":/Corvane/Qss/Qss/Corvane/")));
    CMainWindowManager::Instance()->SetMainWindow(this);
    if (CPublicClientController* controller = PublicController())
        controller->SetMainWindowPtr(this);
    setWindowTitle(GetWindowTitle());
    BuildLayout();
    ConnectAlarmStrip();
    connect(m_pMainDragFrame, &CMainDragFrame::SignalChangeSystem, this, &CMainWindow::OnSignalChangeSystem);
    ConnectController();
    qApp->installEventFilter(this);
    InitPortalisSystem();

    m_pStateTimer = new QTimer(this);
    connect(m_pStateTimer, &QTimer::timeout, this, &CMainWindow::StartStorageCurrentStateTimer);
    m_pStateTimer->start(kStateSavingIntervalMs);
    connect(CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::Instance(),
            &corvane::ClientUpdateManager::SignalPromptUpdate, this, &CMainWindow::OnShowUpdatePromptDlg);
}

CMainWindow::~CMainWindow()
{
    UninitPortalisSystem();
    // The alarm page belongs to the page registry; the window only borrowed its view.
    if (m_pAlarmStrip) {
        m_pAlarmStrip->hide();
        m_pAlarmStrip->setParent(nullptr);
    }
}

void CMainWindow::BuildLayout()
{
    m_pLayout = new QGridLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    m_pMainDragFrame = new CMainDragFrame(this, Qt::WindowFlags());
    m_pBottomFrame = new QFrame(this);
    m_pBottomFrame->setObjectName(QStringLiteral("m_pBottomFrame"));

    m_pAlarmStrip = OperatorView(kAlarmEvent);
    if (m_pAlarmStrip) {
        m_pAlarmStrip->setParent(this);
        m_pAlarmStrip->setFixedHeight(kBottomBarHeight);
    }
    m_pBottomFrame->setFixedHeight(kBottomBarHeight);
    m_pLayout->addWidget(m_pMainDragFrame, 0, 0);
    m_pLayout->addWidget(m_pBottomFrame, 1, 0);
}

void CMainWindow::ConnectAlarmStrip()
{
    CAlarmEvent* alarm = AlarmEvent();
    if (!alarm)
        return;
    connect(alarm, &CAlarmEvent::SignalRaise, this, &CMainWindow::OnRaiseAlarm);
    connect(alarm, &CAlarmEvent::SignalShowMaxSize, this, &CMainWindow::OnHideAlarmErea);
    connect(alarm, &CAlarmEvent::SignalCloseAlarmFromTab, this, &CMainWindow::OnCloseAlarmFromTab);
    connect(alarm, &CAlarmEvent::SignalShowActiveStatus, m_pMainDragFrame, &CMainDragFrame::SignalShowActiveStatus);
    connect(m_pMainDragFrame, &CMainDragFrame::SignalShowMinSize, alarm, &CAlarmEvent::SignalShowMinSize);
    connect(this, &CMainWindow::SignalMainWindowShow, alarm, &CAlarmEvent::SignalMainWindowShow);
}

void CMainWindow::ConnectController()
{
    CPublicClientController* controller = PublicController();
    if (!controller)
        return;
    connect(controller, &CPublicClientController::SignalShowEmailConfig, this, &CMainWindow::OnShowEmailConfig);
    connect(controller, &CPublicClientController::SignalCheckDeviceTime, this, &CMainWindow::OnCheckDeviceTime);
    connect(controller, &CPublicClientController::SignalDeleteAcsGroupResource, this,
            &CMainWindow::OnRemoveAcsGroupResource, Qt::BlockingQueuedConnection);
    connect(controller, &CPublicClientController::SignalShowFrame, this, &CMainWindow::OnShowFrame);
    connect(controller, &CPublicClientController::SignalShowAttendanceFrame, this, &CMainWindow::OnShowAttendanceFrame);
    connect(controller, &CPublicClientController::SignalShowDealAlarmFrame, this, &CMainWindow::OnShowDealAlarmFrame);
    connect(controller, &CPublicClientController::SignalShowStatusMonitorFrame, this,
            &CMainWindow::OnShowStatusMonitorFrame);
    connect(controller, &CPublicClientController::SignalPlayWindowScaleType, this, &CMainWindow::OnSetPlayScale);
}

CAlarmEvent* CMainWindow::AlarmEvent() const
{
    return qobject_cast<CAlarmEvent*>(m_pAlarmStrip.data());
}

bool CMainWindow::IsAlarmRaised() const
{
    const CAlarmEvent* alarm = AlarmEvent();
    return alarm && alarm->IsRaise();
}

bool CMainWindow::IsAlarmInTab() const
{
    return CClientRestoreManager::Instance()->GetWndByValue(kAlarmEvent, QString()) != nullptr;
}

void CMainWindow::InitTabOnceAfterShow()
{
    if (m_bTabsInitialised)
        return;
    m_bTabsInitialised = true;
    InitTab(m_pMainDragFrame);
}

void CMainWindow::InitTab(CBaseDragFrame* mainFrame)
{
    const bool alarmInTab =
        CClientRestoreManager::Instance()->IsLoadSuccess() ? PostRestoredTabs(mainFrame) : PostDefaultTabs(mainFrame);
    if (!alarmInTab)
        SettleAlarmStrip(mainFrame);
}

bool CMainWindow::PostRestoredTabs(CBaseDragFrame* mainFrame)
{
    CClientRestoreManager* restore = CClientRestoreManager::Instance();
    // A control panel shown as a dialog cannot hold tabs in order: none are opened then.
    const bool postPages = !qobject_cast<QDialog*>(OperatorView(kControlPanel));
    bool alarmInTab = false;
    for (int i = 0; CClientReaderProperty* saved = restore->GetAvailableReaderProperty(i); ++i) {
        QVector<PagePair> pairs = ExistingPages(*saved);
        alarmInTab = alarmInTab || HoldsAlarmPage(pairs);
        CBaseDragFrame* frame = mainFrame;
        QWidget* window = this;
        if (i == 0) {
            if (pairs.isEmpty())
                pairs.append(PagePair(kControlPanel, QString()));
        } else {
            if (pairs.isEmpty())
                continue;
            frame = new CAuxiliaryDragFrame(nullptr, Qt::FramelessWindowHint);
            window = frame;
        }
        if (postPages) {
            for (auto pair = pairs.crbegin(); pair != pairs.crend(); ++pair)
                PostInsertTab(frame, pair->first, pair->second, true);
        }
        PostSelectTab(frame, int(saved->GetCurrentIndex()));
        if (saved->IsWindowFullScreen()) {
            // The normal size the window comes back to when it leaves full screen.
            window->move(saved->GetXPos(), saved->GetYPos());
            window->resize(kDefaultWidth, kDefaultHeight);
            CorvaGUIToolkit::KeepOnScreen(window);
            frame->ShowSize(-1, -1);
        } else {
            const QSize size(saved->GetWidth(), saved->GetHeight());
            frame->ShowSize(size.width(), size.height());
            // A size the resolution menu does not offer is one the window was
            // fitted to on a small screen: it comes back at that size.
            if (!size.isEmpty())
                window->resize(size);
            window->move(saved->GetXPos(), saved->GetYPos());
            // The screen may have become smaller since the layout was saved.
            CorvaGUIToolkit::KeepOnScreen(window);
            window->show();
        }
        PostRestoreWorkState(frame);
    }
    return alarmInTab;
}

bool CMainWindow::PostDefaultTabs(CBaseDragFrame* mainFrame)
{
    bool alarmInTab = false;
    mainFrame->ShowSize(kDefaultWidth, kDefaultHeight);
    if (OperatorView(kControlPanel)) {
        PostInsertTab(mainFrame, kControlPanel, QString(), false);
        const bool hasDevicePage = Pages()->GetAbstractWidget(kResourceManagement, QString()) != nullptr;
        PostInsertTab(mainFrame, hasDevicePage ? kResourceManagement : QString(), QString(), false);
        // The device page stands next to the fixed control panel.
        PostSelectTab(mainFrame, 1);
    } else {
        QVector<corvane::IAbstractWidget*> pages;
        Pages()->GetAllAbstractWidgets(pages);
        const auto first = std::find_if(pages.cbegin(), pages.cend(), [](const corvane::IAbstractWidget* page) {
            return page && page->GetOperatorView();
        });
        const QString frameID = first != pages.cend() ? (*first)->GetFrameID() : QString();
        alarmInTab = frameID == kAlarmEvent;
        PostInsertTab(mainFrame, frameID, QString(), false);
        PostRestoreWorkState(mainFrame);
    }
    // On a screen smaller than the default size the window takes the whole screen.
    CorvaGUIToolkit::MoveToScreenCenter(this);
    return alarmInTab;
}

void CMainWindow::SettleAlarmStrip(CBaseDragFrame* mainFrame)
{
    CAlarmEvent* alarm = AlarmEvent();
    auto* frame = qobject_cast<CMainDragFrame*>(mainFrame);
    if (!alarm || !frame)
        return;
    alarm->ShowFrameInTab();
    frame->CloseTabByFrameID(kAlarmEvent, QString());
}

void CMainWindow::OnRaiseAlarm(bool bRaised)
{
    if (!m_pAlarmStrip)
        return;
    const int bottomHeight = m_pBottomFrame->height();
    if (bRaised) {
        m_pAlarmStrip->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        const QPoint topLeft = mapToGlobal(QPoint(0, height() - m_pAlarmStrip->height() - 1));
        m_pAlarmStrip->move(topLeft);
        m_pAlarmStrip->setGeometry(topLeft.x(), topLeft.y(), width(), bottomHeight);
    } else {
        m_pAlarmStrip->setWindowFlags(Qt::FramelessWindowHint);
        m_pAlarmStrip->setGeometry(0, height() - bottomHeight, width(), bottomHeight);
        RaiseDockedAlarmStrip();
    }
    m_pAlarmStrip->show();
}

// Live video makes the window's children native windows, the bottom bar and
// the strip among them. The bar's window, made after the strip's, lay on top
// of it and took its clicks, while raise() did nothing: Qt already counted
// the strip as its topmost child. Lowering it first makes raise() restack.
void CMainWindow::RaiseDockedAlarmStrip()
{
    if (!m_pAlarmStrip || m_pAlarmStrip->isWindow() || m_pAlarmStrip->parentWidget() != this)
        return;
    m_pAlarmStrip->lower();
    m_pAlarmStrip->raise();
}

void CMainWindow::OnHideAlarmErea()
{
    m_pBottomFrame->hide();
}

void CMainWindow::OnCloseAlarmFromTab()
{
    if (!m_pAlarmStrip)
        return;
    m_pAlarmStrip->setParent(this);
    m_pBottomFrame->show();
    m_pAlarmStrip->show();
    RaiseDockedAlarmStrip();
}

bool CMainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Type(CCustomEvent::ShowActiveStatus) && IsAlarmRaised() && m_pAlarmStrip)
        m_pAlarmStrip->hide();
    return QWidget::event(event);
}

bool CMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The bar's native window comes on top of its siblings when it is made.
    if (watched == m_pBottomFrame && event->type() == QEvent::WinIdChange)
        RaiseDockedAlarmStrip();
    if (watched == qApp && event->type() == QEvent::Type(CorvaGUIToolkit::CGUIToolkEvent::kType)) {
        if (const auto* toolkitEvent = dynamic_cast<const CorvaGUIToolkit::CGUIToolkEvent*>(event)) {
            corvane::CSystemConfig* config = SystemConfig();
            if (!config)
                return false;
            // 0 turns the password-safety tip on, 1 off.
            const int value = toolkitEvent->GetValue();
            if (value == 0 || value == 1) {
                config->SetEnablePasswordSafeTip(value == 0);
                config->Save();
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CMainWindow::moveEvent(QMoveEvent* event)
{
    emit SignalMainWindowMove();
    if (IsAlarmRaised())
        OnRaiseAlarm(true);
    QWidget::moveEvent(event);
}

void CMainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!IsAlarmInTab())
        OnRaiseAlarm(IsAlarmRaised());
}

void CMainWindow::showEvent(QShowEvent* event)
{
    if (IsAlarmRaised() && m_pAlarmStrip)
        m_pAlarmStrip->show();
    emit SignalMainWindowShow();
    QWidget::showEvent(event);
}

void CMainWindow::closeEvent(QCloseEvent* event)
{
    CPublicClientController* controller = PublicController();
    if (controller &&
        !controller->CheckOtherOperRight(UserPermission::CloseSoftware, this, Dataloom::NoPrivilegeNotice)) {
        event->ignore();
        return;
    }
    corvane::CQuitDialog quit(this);
    quit.setFixedSize(kQuitDialogWidth, kQuitDialogHeight);
    if (quit.exec() != QDialog::Accepted) {
        event->ignore();
        return;
    }
    event->accept();
    OnCloseWindowImmediately();
}

void CMainWindow::OnCloseWindowImmediately()
{
    m_pStateTimer->stop();
    StartStorageCurrentStateTimer();
    QVector<QWidget*> windows;
    CClientRestoreManager::Instance()->GetAllParentWnds(windows);
    for (QWidget* window : windows)
        window->hide();
    Pages()->CloseAllFrame();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    if (CPublicClientController* controller = PublicController())
        controller->WriteSystemLog(kUserLogout);
}

void CMainWindow::StartStorageCurrentStateTimer()
{
    CClientRestoreManager::Instance()->Save();
    Pages()->SaveAllFrameWorkState();
}

void CMainWindow::InitPortalisSystem()
{
    CPublicClientController* controller = PublicController();
    auto* config = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    const auto language = config->GetClientConfig(Dataloom::CClientConfigManager::Language);
    const auto skin = config->GetClientConfig(Dataloom::CClientConfigManager::SkinName);
    if (!controller || !language || !skin)
        return;
    if (controller->InitPortalisSystem(language->Value.toInt(nullptr, 10),
                                       CorvaGUIToolkit::ConvertFromUnicode(skin->Value))) {
        controller->CreatePortalisSystemWindow(this);
        m_bPortalisStarted = true;
    }
}

void CMainWindow::UninitPortalisSystem()
{
    CPublicClientController* controller = PublicController();
    if (m_bPortalisStarted && controller)
        controller->UnInitPortalisSystem();
    m_bPortalisStarted = false;
}

void CMainWindow::OnSignalChangeSystem(int iSystemType)
{
    if (iSystemType == IClientMainWindowAPI::PortalisSystem && !m_bPortalisStarted)
        InitPortalisSystem();
}

void CMainWindow::OnShowAttendanceFrame()
{
    CMainWindowManager::Instance()->ShowFrame(QStringLiteral("RosterPlugin"), QStringLiteral("RosterPlugin"));
}

void CMainWindow::OnShowDealAlarmFrame()
{
    CMainWindowManager::Instance()->ShowFrame(QStringLiteral("TriagePlugin"), QStringLiteral("TriagePlugin"));
}

void CMainWindow::OnShowStatusMonitorFrame()
{
    CMainWindowManager::Instance()->ShowFrame(QStringLiteral("DoorwatchPlugin"), QStringLiteral("DoorwatchPlugin"));
}

void CMainWindow::OnShowFrame(std::string /*strStart*/, std::string strEndFrame, std::string strEndPlugin,
                              std::string strDeviceGUID, uint uEntityID, bool bDoor)
{
    CPublicClientController* controller = PublicController();
    Dataloom::IEmapInfo* map = controller ? controller->GetEmapInfo() : nullptr;
    if (!map || !map->LocateEntity(strDeviceGUID, uEntityID, bDoor))
        return;
    CMainWindowManager::Instance()->ShowFrame(QString::fromStdString(strEndFrame),
                                              QString::fromStdString(strEndPlugin));
    controller->ShowReturnBtn();
}

void CMainWindow::OnShowEmailConfig(QWidget* pWidget)
{
    CSystemOptionWidget options(pWidget ? pWidget : this, SystemOptionType::Email);
    options.exec();
}

void CMainWindow::OnCheckDeviceTime(QWidget* pParent)
{
    CDeviceCheckTimeDialog dialog(pParent);
    dialog.exec();
}

void CMainWindow::OnShowUpdatePromptDlg()
{
    QString version;
    QString address;
    CorvaGUIToolkit::CUiSingleton<corvane::ClientUpdateManager>::Instance()->GetNewVersionInfo(version, address);
    auto* prompt = new corvane::PromptUpdateDlg(version, address, this);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->show();
}

void CMainWindow::OnSetPlayScale(int iCurrentIndex)
{
    corvane::CSystemConfig* config = SystemConfig();
    if (!config)
        return;
    if (iCurrentIndex < corvane::ISystemConfig::kDisplayScaleFullScreen ||
        iCurrentIndex > corvane::ISystemConfig::kDisplayScaleOriginal) {
        FOUNDRY_LOG_ERROR(kClient, "Display scale %d is no scale; the configuration is left as it is.", iCurrentIndex);
        return;
    }
    config->SetDisplayScale(corvane::ISystemConfig::DisplayScale(iCurrentIndex));
    config->Save();
}

void CMainWindow::OnRemoveAcsGroupResource(corvane::StrGUID guidDevice)
{
    CPublicClientController* controller = PublicController();
    if (corvane::IGroupManager* groups = controller ? controller->GetIGroupManager() : nullptr)
        groups->DeleteAllLogicalResourcesByDevice(guidDevice);
}

}  // namespace Corvane
