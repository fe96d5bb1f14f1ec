#include "ui/MainWindow/MainWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/GUIToolkEvent.h"
#include "CorvaGUIToolkit/TabScene.h"
#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/ClientConfigManager.h"
#include "FirstStartPageArea.h"
#include "TestAppPlugin.h"
#include "TestPage.h"
#include "logical/System/SystemConfig.h"
#include "support/LogCapture.h"
#include "support/UpdateService.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/CorvaApplication/InitGuiObject.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/CorvaApplication/PromptUpdateDlg.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/MainDragFrame.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/SystemOption/SystemOptionWidget.h"

namespace corvane::test {
namespace main_window_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CAlarmEvent;
using Corvane::CBaseDragFrame;
using Corvane::CClientRestoreManager;
using Corvane::CCustomEvent;
using Corvane::CMainWindow;
using Corvane::CViewStoregeManager;

// Takes the calls queued to the application object (the quit of a closing
// main window) so that the test's process goes on.
class CQueuedCallCatcher : public QObject
{
public:
    CQueuedCallCatcher() { qApp->installEventFilter(this); }

    int caught = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != qApp || event->type() != QEvent::MetaCall)
            return false;
        ++caught;
        return true;
    }
};

// The map of the map plug-in, answering whether it holds an entity.
class CTestMap : public Dataloom::IEmapInfo
{
public:
    bool LocateEntity(const std::string& deviceGUID, unsigned int entityID, bool door) override
    {
        asked.append(QString("%1/%2/%3").arg(QString::fromStdString(deviceGUID)).arg(entityID).arg(door));
        return holds;
    }

    bool holds = false;
    QStringList asked;
};

// The client's own pages and two application plug-ins (the attendance
// plug-in and a map), set up as the start-up does before it makes the main
// window; the super user is logged in.
class MainWindowTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        ASSERT_TRUE(Login("super"));
        CClientRestoreManager::ReleaseInstance();
        m_rosterPage.GiveView();
        m_mapPage.GiveView();
        m_plugins.Load({{&m_roster, true}, {&m_map, true}});
        m_previousMode = CorvaGUIToolkit::CWidgetMaximizeManager::GetWidgetMaximizeMode();
        CorvaGUIToolkit::CWidgetMaximizeManager::SetWidgetMaximizeMode(
            CorvaGUIToolkit::CWidgetMaximizeManager::Maximized);
        ASSERT_TRUE(m_gui.InitGui());
    }

    void TearDown() override
    {
        StopGui();
        Corvane::CMainWindowManager::ReleaseInstance();
        CorvaGUIToolkit::CWidgetMaximizeManager::SetWidgetMaximizeMode(m_previousMode);
        Controller()->SetEmapInfo(nullptr);
        LoggedInUsersTest::TearDown();
    }

    static CClientRestoreManager* Windows() { return CClientRestoreManager::Instance(); }

    // What the shutdown takes down, windows first.
    void StopGui()
    {
        m_pWindow.reset();
        for (QWidget* frame = Windows()->GetWndByIndex(0); frame; frame = Windows()->GetWndByIndex(0))
            delete frame;
        m_gui.UnititGui();
        // The home page goes with the layouts: a next start begins with new ones.
        CorvaGUIToolkit::CUiSingleton<Corvane::CLayoutManager>::ReleaseInstance();
        CClientRestoreManager::ReleaseInstance();
    }

    // A new run of the client's user interface on the same data directory.
    void RestartGui()
    {
        StopGui();
        ASSERT_TRUE(m_gui.InitGui());
    }

    // What the start-up does, and the frames' handling of what it posted.
    void Start()
    {
        m_pWindow = std::make_unique<CMainWindow>();
        m_pWindow->show();
        m_pWindow->InitTabOnceAfterShow();
        Settle();
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A previous run's layout, read by the next start.
    void WriteLayout(const QByteArray& views) const
    {
        QFile file(DataDir() + "ClientRestore.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<ClientRestoreConfig>" + views + "</ClientRestoreConfig>");
        file.close();
        CClientRestoreManager::ReleaseInstance();
    }

    static QStringList Tabs(const CBaseDragFrame* frame)
    {
        QStringList tabs;
        const CorvaGUIToolkit::CTabScene* scene = frame->GetTabScene();
        for (int i = 0; i < scene->Count(); ++i)
            tabs.append(scene->TabData(i).toStringList().join('/'));
        return tabs;
    }

    CBaseDragFrame* MainFrame() const { return m_pWindow->GetMainDragFrame(); }
    int CurrentTab() const { return MainFrame()->GetTabScene()->CurrentIndex(); }
    QWidget* AlarmStrip() const
    {
        return CViewStoregeManager::Instance()->GetAbstractWidget("AlarmEvent", "")->GetOperatorView();
    }
    CAlarmEvent* Alarm() const { return qobject_cast<CAlarmEvent*>(AlarmStrip()); }
    // The strip's own button: its list shows, or folds away.
    void ClickAlarmStrip(const char* button) const
    {
        QTest::mouseClick(AlarmStrip()->findChild<QWidget*>(button), Qt::LeftButton);
    }
    QWidget* BottomBar() const { return m_pWindow->findChild<QWidget*>("m_pBottomFrame"); }

    QStringList m_journal;
    CTestPage m_rosterPage{"RosterPlugin", m_journal};
    CTestPage m_mapPage{"Map", m_journal};
    CTestAppPlugin m_roster{"RosterPlugin", &m_rosterPage, m_journal};
    CTestAppPlugin m_map{"MapPlugin", &m_mapPage, m_journal};
    CLoadedAppPlugins m_plugins;
    Corvane::CInitGuiObject m_gui;
    std::unique_ptr<CMainWindow> m_pWindow;
    int m_previousMode = 0;
};

TEST_F(MainWindowTest, FirstStartOpensTheControlPanelAndTheDevicePageCentred)
{
    Start();
    EXPECT_EQ(Tabs(MainFrame()), (QStringList{"ControlPanel/", "ResourceManagement/"}));
    EXPECT_EQ(CurrentTab(), 1);
    // The offscreen screen is smaller than 1024 x 768: the window takes the
    // whole screen instead of hanging over its edges with its title bar.
    const QRect screen = m_pWindow->screen()->availableGeometry();
    EXPECT_EQ(m_pWindow->geometry(), CorvaGUIToolkit::CentreOnArea(QSize(1024, 768), screen));
    EXPECT_TRUE(screen.contains(m_pWindow->geometry()));
    const int width = m_pWindow->width();
    const int height = m_pWindow->height();
    EXPECT_EQ(m_pWindow->windowTitle(), m_pWindow->GetWindowTitle());
    EXPECT_TRUE(m_pWindow->windowFlags().testFlag(Qt::FramelessWindowHint));

    // The alarm page was opened and closed again: its strip lies in the bottom bar.
    EXPECT_EQ(AlarmStrip()->parentWidget(), m_pWindow.get());
    EXPECT_TRUE(AlarmStrip()->isVisible());
    EXPECT_TRUE(BottomBar()->isVisible());
    EXPECT_EQ(AlarmStrip()->geometry(), QRect(0, height - 35, width, 35));
    EXPECT_EQ(BottomBar()->geometry(), QRect(0, height - 35, width, 35));
    EXPECT_EQ(MainFrame()->geometry(), QRect(0, 0, width, height - 35));
    EXPECT_TRUE(m_journal.filter(":ShowView").isEmpty()) << "no plug-in page is opened";
}

// The page tests measure their pages against this room.
TEST_F(MainWindowTest, AtItsFirstStartSizeTheWindowGivesPagesTheRoomThePageTestsAssume)
{
    Start();
    m_pWindow->resize(CMainWindow::kDefaultWidth, CMainWindow::kDefaultHeight);
    Settle();
    EXPECT_EQ(MainFrame()->GetPageArea()->size(), FirstStartPageArea());
}

TEST_F(MainWindowTest, RestoresTheSavedWindowsAndDropsPagesThatAreGone)
{
    const struct
    {
        const char* name;
        QByteArray views;
        QStringList mainTabs;
        int mainCurrent;
        QStringList auxiliaryTabs;
    } cases[] = {
        {"two windows, saved order kept",
         "<Views Screen=\"0\" CurrentIndex=\"2\" WindowFullScreen=\"0\" X=\"10\" Y=\"20\" Width=\"1280\" "
         "Height=\"1024\">"
         "<View FrameID=\"ControlPanel\" PluginPID=\"\"/><View FrameID=\"AccountManagement\" PluginPID=\"\"/>"
         "<View FrameID=\"LocalLog\" PluginPID=\"\"/></Views>"
         "<Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"30\" Y=\"40\" Width=\"1024\" "
         "Height=\"768\">"
         "<View FrameID=\"Map\" PluginPID=\"MapPlugin\"/><View FrameID=\"RecordSchedule\" PluginPID=\"\"/></Views>",
         {"ControlPanel/", "AccountManagement/", "LocalLog/"},
         2,
         {"Map/MapPlugin", "RecordSchedule/"}},
        {"every page gone: the main window gets the control panel, the other window is not made",
         "<Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1024\" Height=\"768\">"
         "<View FrameID=\"Gone\" PluginPID=\"OldPlugin\"/></Views>"
         "<Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1024\" Height=\"768\">"
         "<View FrameID=\"Wall\" PluginPID=\"WallPlugin\"/><View FrameID=\"Map\" PluginPID=\"OtherPlugin\"/></Views>",
         {"ControlPanel/"},
         0,
         {}},
        {"the saved current index stands even after pages were dropped",
         "<Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1024\" Height=\"768\">"
         "<View FrameID=\"Gone\" PluginPID=\"OldPlugin\"/><View FrameID=\"ControlPanel\" PluginPID=\"\"/>"
         "<View FrameID=\"EventManagement\" PluginPID=\"\"/></Views>",
         {"ControlPanel/", "EventManagement/"},
         1,
         {}},
    };
    for (const auto& c : cases) {
        WriteLayout(c.views);
        Start();
        EXPECT_EQ(Tabs(MainFrame()), c.mainTabs) << c.name;
        EXPECT_EQ(CurrentTab(), c.mainCurrent) << c.name;
        QWidget* second = Windows()->GetWndByIndex(1);
        if (c.auxiliaryTabs.isEmpty()) {
            EXPECT_EQ(second, nullptr) << c.name;
        } else {
            auto* auxiliary = dynamic_cast<Corvane::CAuxiliaryDragFrame*>(second);
            ASSERT_NE(auxiliary, nullptr) << c.name;
            EXPECT_EQ(Tabs(auxiliary), c.auxiliaryTabs) << c.name;
            EXPECT_EQ(auxiliary->parentWidget(), nullptr) << c.name;
            EXPECT_TRUE(auxiliary->isVisible()) << c.name;
            EXPECT_EQ(auxiliary->geometry(),
                      CorvaGUIToolkit::FitOnArea(QRect(30, 40, 1024, 768), auxiliary->screen()->availableGeometry()))
                << c.name;
        }
        EXPECT_FALSE(Tabs(MainFrame()).contains("AlarmEvent/")) << c.name;
        RestartGui();
    }
}

TEST_F(MainWindowTest, ASavedAlarmTabComesBackAsATab)
{
    WriteLayout(
        "<Views Screen=\"0\" CurrentIndex=\"1\" WindowFullScreen=\"0\" X=\"0\" Y=\"0\" Width=\"1024\" "
        "Height=\"768\"><View FrameID=\"ControlPanel\" PluginPID=\"\"/>"
        "<View FrameID=\"AlarmEvent\" PluginPID=\"\"/></Views>");
    Start();
    EXPECT_EQ(Tabs(MainFrame()), (QStringList{"ControlPanel/", "AlarmEvent/"}));
    EXPECT_EQ(CurrentTab(), 1);
    EXPECT_EQ(MainFrame()->GetPageStack()->currentWidget(), AlarmStrip());
    EXPECT_FALSE(BottomBar()->isVisible()) << "the alarm page fills its tab";

    MainFrame()->CloseTab(1);
    Settle();
    EXPECT_EQ(AlarmStrip()->parentWidget(), m_pWindow.get()) << "closing the tab brings the strip back";
    EXPECT_TRUE(BottomBar()->isVisible());
    EXPECT_TRUE(AlarmStrip()->isVisible());
}

TEST_F(MainWindowTest, TheAlarmStripsMaximiseButtonOpensTheAlarmTab)
{
    Start();
    ClickAlarmStrip("m_pBtnMaxsize");
    Settle();
    const int alarmTab = Tabs(MainFrame()).indexOf("AlarmEvent/");
    ASSERT_GE(alarmTab, 0);
    EXPECT_EQ(CurrentTab(), alarmTab);
    EXPECT_EQ(MainFrame()->GetPageStack()->currentWidget(), AlarmStrip());
    EXPECT_FALSE(BottomBar()->isVisible()) << "the alarm page fills its tab";
    EXPECT_FALSE(Alarm()->IsRaise());
    EXPECT_TRUE(AlarmStrip()->findChild<QWidget*>("m_pBtnMaxsize")->isHidden());

    MainFrame()->CloseTab(alarmTab);
    Settle();
    EXPECT_EQ(AlarmStrip()->parentWidget(), m_pWindow.get());
    EXPECT_EQ(AlarmStrip()->geometry(), QRect(0, m_pWindow->height() - 35, m_pWindow->width(), 35));
    EXPECT_FALSE(AlarmStrip()->findChild<QWidget*>("m_pBtnMaxsize")->isHidden());
}

TEST_F(MainWindowTest, AWindowSavedFullScreenIsMaximisedAgain)
{
    WriteLayout(
        "<Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"1\" X=\"5\" Y=\"6\" Width=\"800\" "
        "Height=\"600\"><View FrameID=\"ControlPanel\" PluginPID=\"\"/></Views>");
    Start();
    EXPECT_TRUE(m_pWindow->isMaximized());
    m_pWindow->showNormal();
    Settle();
    EXPECT_EQ(m_pWindow->size(), QSize(1024, 768).boundedTo(m_pWindow->screen()->availableGeometry().size()))
        << "it comes back to the normal size, on the screen";
}

TEST_F(MainWindowTest, ASavedWindowComesBackWithItsTitleBarOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct
    {
        const char* name;
        QRect saved;
        QRect restored;
    } cases[] = {
        {"fitted to the small screen at the last run", screen, screen},
        {"title bar above the screen", QRect(screen.left() + 10, screen.top() - 84, 600, 400),
         QRect(screen.left() + 10, screen.top(), 600, 400)},
        {"larger than the screen", QRect(screen.topLeft() - QPoint(112, 84), QSize(1024, 768)), screen},
    };
    for (const auto& c : cases) {
        WriteLayout(QStringLiteral("<Views Screen=\"0\" CurrentIndex=\"0\" WindowFullScreen=\"0\" X=\"%1\" Y=\"%2\" "
                                   "Width=\"%3\" Height=\"%4\"><View FrameID=\"ControlPanel\" PluginPID=\"\"/></Views>")
                        .arg(c.saved.x())
                        .arg(c.saved.y())
                        .arg(c.saved.width())
                        .arg(c.saved.height())
                        .toUtf8());
        Start();
        EXPECT_EQ(m_pWindow->geometry(), c.restored) << c.name;
        RestartGui();
    }
}

TEST_F(MainWindowTest, TheRaisedAlarmStripFloatsOverTheBottomAndFollowsTheWindow)
{
    Start();
    ClickAlarmStrip("m_pBtnShowHideContent");
    ASSERT_TRUE(Alarm()->IsRaise());
    Settle();
    EXPECT_TRUE(AlarmStrip()->isWindow());
    EXPECT_TRUE(AlarmStrip()->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(AlarmStrip()->isVisible());
    const QPoint raisedAt = m_pWindow->mapToGlobal(QPoint(0, m_pWindow->height() - AlarmStrip()->height() - 1));
    EXPECT_EQ(AlarmStrip()->pos(), raisedAt);
    EXPECT_EQ(AlarmStrip()->width(), m_pWindow->width());

    m_pWindow->move(m_pWindow->pos() + QPoint(40, 30));
    Settle();
    EXPECT_EQ(AlarmStrip()->pos(), m_pWindow->mapToGlobal(QPoint(0, m_pWindow->height() - AlarmStrip()->height() - 1)));

    CCustomEvent activeStatus(CCustomEvent::ShowActiveStatus);
    QCoreApplication::sendEvent(m_pWindow.get(), &activeStatus);
    EXPECT_FALSE(AlarmStrip()->isVisible()) << "1105 hides the raised strip";

    ClickAlarmStrip("m_pBtnShowHideContent");
    Settle();
    EXPECT_FALSE(AlarmStrip()->isWindow());
    EXPECT_EQ(AlarmStrip()->geometry(), QRect(0, m_pWindow->height() - 35, m_pWindow->width(), 35));
    const QRect folded = AlarmStrip()->geometry();
    m_pWindow->move(m_pWindow->pos() + QPoint(10, 10));
    QCoreApplication::sendEvent(m_pWindow.get(), &activeStatus);
    Settle();
    EXPECT_EQ(AlarmStrip()->geometry(), folded);
    EXPECT_TRUE(AlarmStrip()->isVisible()) << "1105 leaves a folded strip alone";
}

// Live video makes the window's children native, the strip and the bottom
// bar among them. A bar whose window is made after the strip's comes on top
// of it and takes the clicks meant for its buttons; the strip stays on top,
// also after the window is resized to another size of the View menu.
TEST_F(MainWindowTest, TheDockedAlarmStripStaysAboveTheBottomBarsNativeWindow)
{
    Start();
    QWindow* window = m_pWindow->windowHandle();
    ASSERT_NE(window, nullptr);
    AlarmStrip()->winId();
    BottomBar()->winId();
    Settle();
    const auto stripOnTop = [&] {
        const QObjectList stack = window->children();
        return stack.indexOf(AlarmStrip()->windowHandle()) > stack.indexOf(BottomBar()->windowHandle());
    };
    ASSERT_NE(AlarmStrip()->windowHandle(), nullptr);
    ASSERT_NE(BottomBar()->windowHandle(), nullptr);
    EXPECT_TRUE(stripOnTop()) << "the bar's window came last";
    for (const QSize size : {QSize(1440, 900), QSize(1024, 768)}) {
        m_pWindow->resize(size);
        Settle();
        EXPECT_TRUE(stripOnTop()) << size.width();
    }
    ClickAlarmStrip("m_pBtnShowHideContent");
    ClickAlarmStrip("m_pBtnShowHideContent");
    Settle();
    EXPECT_FALSE(Alarm()->IsRaise());
    EXPECT_TRUE(stripOnTop()) << "folded back into the bar";
}

TEST_F(MainWindowTest, ClosingNeedsTheRightAndTheOperatorsConsent)
{
    Start();
    const QString layout = DataDir() + "ClientRestore.xml";
    Permission pages;
    pages.type = Permission::OpenPage;
    ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({pages}));
    ASSERT_TRUE(Users()->UserLogout());
    ASSERT_TRUE(Login("guard"));
    EXPECT_FALSE(m_pWindow->close());
    EXPECT_TRUE(m_pWindow->isVisible());
    EXPECT_EQ(OpenNotices(), QStringList{"You have no permission for this operation."});
    EXPECT_TRUE(CDialogScript::Journal().empty()) << "no question without the right";

    ASSERT_TRUE(Users()->UserLogout());
    ASSERT_TRUE(Login("super"));
    CDialogScript::Push(0, "CQuitClass");
    EXPECT_FALSE(m_pWindow->close());
    EXPECT_TRUE(m_pWindow->isVisible());
    EXPECT_FALSE(QFile::exists(layout)) << "a declined quit saves nothing";
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Exit");

    const std::vector<std::int32_t> logsBefore = SystemLogKinds();
    CQueuedCallCatcher quit;
    CDialogScript::Push(1, "CQuitClass");
    EXPECT_TRUE(m_pWindow->close());
    EXPECT_FALSE(m_pWindow->isVisible());
    EXPECT_TRUE(QFile::exists(layout)) << "the layout is saved at quit";
    EXPECT_EQ(m_journal.filter(":Save"), (QStringList{"RosterPlugin:Save", "MapPlugin:Save"}));
    EXPECT_TRUE(m_journal.contains("Map:Close") && m_journal.contains("RosterPlugin:Close")) << "every page is told";
    EXPECT_EQ(quit.caught, 0) << "the event loop ends only after the current event";
    Settle();
    EXPECT_GE(quit.caught, 1) << "the quit, queued";
    const std::vector<std::int32_t> logs = SystemLogKinds();
    ASSERT_EQ(logs.size(), logsBefore.size() + 1);
    EXPECT_EQ(logs.back(), 1) << "the user logged out";
}

TEST_F(MainWindowTest, SavesTheLayoutAndTheWorkStateEveryFiveMinutes)
{
    Start();
    const QList<QTimer*> timers = m_pWindow->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(timers.size(), 1);
    EXPECT_EQ(timers[0]->interval(), 300000);
    EXPECT_TRUE(timers[0]->isActive());

    ASSERT_TRUE(QMetaObject::invokeMethod(m_pWindow.get(), "StartStorageCurrentStateTimer"));
    QFile file(DataDir() + "ClientRestore.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.contains("FrameID=\"ControlPanel\"") && saved.contains("FrameID=\"ResourceManagement\""));
    EXPECT_EQ(m_journal.filter(":Save"), (QStringList{"RosterPlugin:Save", "MapPlugin:Save"}));
}

TEST_F(MainWindowTest, PagesOpenOnRequestOfTheDataController)
{
    Start();
    Controller()->ShowAttendanceFrame();
    EXPECT_TRUE(Tabs(MainFrame()).contains("RosterPlugin/RosterPlugin"));
    EXPECT_EQ(Tabs(MainFrame()).at(CurrentTab()), "RosterPlugin/RosterPlugin");

    // Pages of plug-ins that are not loaded open nothing.
    const QStringList before = Tabs(MainFrame());
    Controller()->ShowDealAlarmFrame();
    Controller()->ShowStatusMonitorFrame();
    EXPECT_EQ(Tabs(MainFrame()), before);
}

TEST_F(MainWindowTest, AMapJumpOpensThePageOnlyWhenTheMapHoldsTheEntity)
{
    Start();
    QSignalSpy back(Controller(), &CPublicClientController::SignalShowReturnBtn);
    Controller()->ShowFrame("CARTA", "Map", "MapPlugin", "GUID-7", 12, true);
    EXPECT_FALSE(Tabs(MainFrame()).contains("Map/MapPlugin")) << "no map";
    EXPECT_EQ(back.count(), 0);

    CTestMap map;
    Controller()->SetEmapInfo(&map);
    Controller()->ShowFrame("CARTA", "Map", "MapPlugin", "GUID-7", 12, true);
    EXPECT_EQ(map.asked, QStringList{"GUID-7/12/1"});
    EXPECT_FALSE(Tabs(MainFrame()).contains("Map/MapPlugin")) << "the map does not hold it";
    EXPECT_EQ(back.count(), 0);

    map.holds = true;
    Controller()->ShowFrame("CARTA", "Map", "MapPlugin", "GUID-7", 12, false);
    EXPECT_TRUE(Tabs(MainFrame()).contains("Map/MapPlugin"));
    EXPECT_EQ(back.count(), 1);
}

TEST_F(MainWindowTest, DialogsOpenOnRequestOnTheGivenWindow)
{
    Start();
    QWidget other;
    const struct
    {
        const char* name;
        std::function<void()> request;
        const char* key;
        QString title;
        QWidget* parent;
    } cases[] = {
        {"e-mail settings", [&other] { Controller()->ShowEmailConfig(&other); }, "CSystemOptionWidget", "System Option",
         &other},
        {"e-mail settings on the main window", [] { Controller()->ShowEmailConfig(nullptr); }, "CSystemOptionWidget",
         "System Option", m_pWindow.get()},
        {"time synchronisation", [&other] { Controller()->CheckDeviceTime(&other); }, "CDeviceCheckTimeDialog",
         "Batch SyncTime", &other},
    };
    for (const auto& c : cases) {
        CDialogScript::Clear();
        QWidget* parent = nullptr;
        int optionType = -1;
        CDialogScript::Push({c.key, 0, [&parent, &optionType](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 parent = dialog.parentWidget();
                                 if (const auto* options = qobject_cast<CSystemOptionWidget*>(&dialog))
                                     optionType = options->GetOptionType();
                             }});
        c.request();
        ASSERT_EQ(CDialogScript::Journal().size(), 1u) << c.name;
        EXPECT_EQ(CDialogScript::Journal()[0].Title, c.title) << c.name;
        EXPECT_EQ(parent, c.parent) << c.name;
        if (QByteArray(c.key) == "CSystemOptionWidget") {
            EXPECT_EQ(optionType, SystemOptionType::Email) << c.name;
        }
    }
}

// The check asks a local HTTPS server standing in for the cloud service.
TEST_F(MainWindowTest, ANewVersionIsAnnouncedWithoutBlocking)
{
    CUpdateService service;
    ASSERT_TRUE(service.Start());
    service.Offer("V2.1.0.3", "https://example.com/p.zip");
    Start();
    Manager()->GetSystemConfig()->SetInitiativePromptClientUpdate(true);
    CUpdateService::Manager::Instance()->SyncCheckNewVersion();
    const QList<PromptUpdateDlg*> prompts = m_pWindow->findChildren<PromptUpdateDlg*>();
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_TRUE(prompts[0]->isVisible());
    EXPECT_FALSE(prompts[0]->isModal());
    EXPECT_EQ(prompts[0]->findChild<QLabel*>("pLabel_version")->text(), "Find a new version V2.1.0.3");

    prompts[0]->close();
    Settle();
    EXPECT_TRUE(m_pWindow->findChildren<PromptUpdateDlg*>().isEmpty()) << "it deletes itself on close";
}

TEST_F(MainWindowTest, SettingsChangeOnRequest)
{
    Start();
    CSystemConfig* config = Manager()->GetSystemConfig();
    Controller()->SetPlayWindowScaleType(ISystemConfig::kDisplayScale16To9);
    config->InitConfig();
    EXPECT_EQ(config->GetDisplayScale(), ISystemConfig::kDisplayScale16To9) << "stored";
    {
        LogCapture log;
        Controller()->SetPlayWindowScaleType(7);
        config->InitConfig();
        EXPECT_EQ(config->GetDisplayScale(), ISystemConfig::kDisplayScale16To9) << "no such scale";
        EXPECT_TRUE(log.Contains("Display scale 7 is no scale"));
    }

    const struct
    {
        int value;
        bool before;
        bool after;
    } cases[] = {{1, true, false}, {0, false, true}, {2, false, false}, {2, true, true}};
    for (const auto& c : cases) {
        config->SetEnablePasswordSafeTip(c.before);
        ASSERT_TRUE(config->Save());
        CorvaGUIToolkit::CGUIToolkEvent event(c.value);
        QCoreApplication::sendEvent(qApp, &event);
        config->InitConfig();
        EXPECT_EQ(config->IsEnablePasswordSafeTip(), c.after) << "value " << c.value << " from " << c.before;
    }
}

TEST_F(MainWindowTest, TheAccessControlClientStartsWhenConfiguredOrWhenSwitchedTo)
{
    QFile setup(DataDir() + "Setup.xml");
    ASSERT_TRUE(setup.open(QIODevice::WriteOnly));
    setup.write("<Config Version=\"1\"/>");
    setup.close();
    auto* config = CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::Instance();
    ASSERT_TRUE(config->LoadConfigXml(DataDir() + "Setup.xml"));
    ASSERT_TRUE(config->SaveConfigXml(Dataloom::CClientConfigManager::Language, "1", true));

    Start();
    EXPECT_EQ(Controller()->GetPortalisSystemWindow(), nullptr) << "no skin configured";

    ASSERT_TRUE(config->SaveConfigXml(Dataloom::CClientConfigManager::SkinName, "GreyRedSkin", true));
    m_pWindow->OnSignalChangeSystem(1);
    EXPECT_EQ(Controller()->GetPortalisSystemWindow(), nullptr) << "its library is not loaded";

    Controller()->SetPortalisLibLoaded(true);
    m_pWindow->OnSignalChangeSystem(0);
    EXPECT_EQ(Controller()->GetPortalisSystemWindow(), nullptr) << "the video system needs nothing";
    m_pWindow->OnSignalChangeSystem(1);
    ASSERT_NE(Controller()->GetPortalisSystemWindow(), nullptr);
    EXPECT_EQ(Controller()->GetPortalisSystemWindow()->parentWidget(), m_pWindow.get());
    EXPECT_EQ(Controller()->GetPortalisSystemLanguageType(), 1);

    m_pWindow.reset();
    EXPECT_FALSE(Controller()->IsPortalisSystemStarted()) << "stopped with the main window";
    Controller()->SetPortalisLibLoaded(false);
    CorvaGUIToolkit::CUiSingleton<Dataloom::CClientConfigManager>::ReleaseInstance();
}

}  // namespace main_window_test
}  // namespace corvane::test
