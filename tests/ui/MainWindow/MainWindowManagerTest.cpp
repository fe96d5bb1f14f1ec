#include "ui/MainWindow/MainWindowManager.h"

#include <gtest/gtest.h>

#include <vector>

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "TestAppPlugin.h"
#include "TestPage.h"
#include "ui/CorvaApplication/CustomEvent.h"
#include "ui/MainWindow/AuxiliaryDragFrame.h"
#include "ui/MainWindow/ClientRestoreManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"

namespace corvane::test {
namespace main_window_manager_test {

using Corvane::CClientRestoreManager;
using Corvane::CCustomEvent;
using Corvane::CMainWindowManager;
using Corvane::CViewStoregeManager;

// A frame that notes the pages it is asked to show, as "frame ID/plug-in PID",
// with "+flag" when the event carries the own-window flag.
class CRecordingFrame : public QWidget
{
public:
    QStringList received;

protected:
    bool event(QEvent* event) override
    {
        if (int(event->type()) != CCustomEvent::InsertTab)
            return QWidget::event(event);
        const auto* page = static_cast<CCustomEvent*>(event);
        received.append(page->GetPairData(CCustomEvent::FrameID).toString() + '/' +
                        page->GetPairData(CCustomEvent::PluginID).toString() +
                        (page->HasPairData(CCustomEvent::AuxiliaryPage) ? "+flag" : ""));
        return true;
    }
};

class MainWindowManagerTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        CClientRestoreManager::ReleaseInstance();
        m_mapPage.GiveView();
        m_plugin.AddPage("", &m_windowPage);
        m_windowPage.GiveView();
        m_plugins.Load({{&m_plugin, true}});
        Registry().Init();
        CMainWindowManager::Instance()->SetMainWindow(&m_mainWindow);
    }

    void TearDown() override
    {
        qDeleteAll(NewWindows());
        for (QWidget* frame : {&m_mainFrame, &m_auxiliaryFrame})
            CClientRestoreManager::Instance()->RemoveWnd(frame);
        CClientRestoreManager::ReleaseInstance();
        Registry().UnInit();
        CMainWindowManager::ReleaseInstance();
        LoggedInUsersTest::TearDown();
    }

    static CViewStoregeManager& Registry() { return *CViewStoregeManager::Instance(); }
    static CMainWindowManager& Opening() { return *CMainWindowManager::Instance(); }

    // The main frame is window 0; the auxiliary frame holds the map page.
    void RecordFrames()
    {
        CClientRestoreManager* windows = CClientRestoreManager::Instance();
        windows->RecordWnd(&m_mainFrame, &m_mainWindow);
        windows->RecordWnd(&m_auxiliaryFrame, &m_auxiliaryFrame);
        windows->InsertValue(&m_auxiliaryFrame, 0, QStringLiteral("Map"), QStringLiteral("MapPlugin"));
    }

    // The frames opened after the two of the test.
    static QVector<Corvane::CAuxiliaryDragFrame*> NewWindows()
    {
        QVector<Corvane::CAuxiliaryDragFrame*> frames;
        for (int i = 2; QWidget* frame = CClientRestoreManager::Instance()->GetWndByIndex(i); ++i)
            frames.append(dynamic_cast<Corvane::CAuxiliaryDragFrame*>(frame));
        return frames;
    }

    QStringList m_journal;
    CTestPage m_mapPage{QStringLiteral("Map"), m_journal};
    CTestPage m_windowPage{QStringLiteral("MapWindow"), m_journal};
    CTestAppPlugin m_plugin{"MapPlugin", &m_mapPage, m_journal};
    CLoadedAppPlugins m_plugins;
    QWidget m_mainWindow;
    CRecordingFrame m_mainFrame;
    CRecordingFrame m_auxiliaryFrame;
};

TEST_F(MainWindowManagerTest, PagesGoToTheFrameHoldingTheirTabElseToTheMainFrame)
{
    ASSERT_TRUE(Login("super"));
    RecordFrames();
    const struct
    {
        const char* frameID;
        const char* pluginPID;
        QStringList mainFrame;
        QStringList auxiliaryFrame;
    } cases[] = {
        {"ResourceManagement", "", {"ResourceManagement/"}, {}},
        {"Map", "MapPlugin", {}, {"Map/MapPlugin"}},
        {"Map", "", {}, {}},
        {"Unknown", "", {}, {}},
        {"ControlPanel", "", {"ControlPanel/"}, {}},
    };
    for (const auto& c : cases) {
        m_mainFrame.received.clear();
        m_auxiliaryFrame.received.clear();
        Opening().ShowFrame(c.frameID, c.pluginPID);
        EXPECT_EQ(m_mainFrame.received, c.mainFrame) << c.frameID << '/' << c.pluginPID;
        EXPECT_EQ(m_auxiliaryFrame.received, c.auxiliaryFrame) << c.frameID << '/' << c.pluginPID;
    }
    CorvaGUIToolkit::CDialogScript::Clear();
    EXPECT_TRUE(OpenNotices().isEmpty());
}

TEST_F(MainWindowManagerTest, ADialogPageOpensAsADialogOnTheMainWindow)
{
    ASSERT_TRUE(Login("super"));
    RecordFrames();
    QWidget* parent = nullptr;
    CorvaGUIToolkit::CDialogScript::Push({"CSystemOptionWidget", 0, [&parent](CorvaGUIToolkit::CBaseDialog& dialog) {
                                              parent = dialog.parentWidget();
                                          }});

    Opening().ShowFrame(QStringLiteral("SystemOption"), QString());

    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 0);
    EXPECT_EQ(parent, &m_mainWindow);
    EXPECT_TRUE(m_mainFrame.received.isEmpty()) << "no tab for a dialog page";
}

TEST_F(MainWindowManagerTest, OpeningAPageNeedsSomeoneLoggedIn)
{
    RecordFrames();
    ASSERT_TRUE(Login("guard"));
    ASSERT_TRUE(Users()->UserLogout());
    CorvaGUIToolkit::CDialogScript::Push(0);

    Opening().ShowFrame(QStringLiteral("ResourceManagement"), QString());
    Opening().ShowFrame(QStringLiteral("SystemOption"), QString());
    Opening().ShowFrame(QStringLiteral("Map"), QStringLiteral("MapPlugin"));

    EXPECT_TRUE(m_mainFrame.received.isEmpty());
    EXPECT_TRUE(m_auxiliaryFrame.received.isEmpty());
    EXPECT_EQ(CorvaGUIToolkit::CDialogScript::PendingCount(), 1) << "no dialog opened";
    EXPECT_TRUE(OpenNotices().contains("You have no permission for this operation."))
        << OpenNotices().join('|').toStdString();

    // An account without any stored right opens the page; the page checks its own rights.
    ASSERT_TRUE(Login("guard"));
    Opening().ShowFrame(QStringLiteral("ResourceManagement"), QString());
    EXPECT_EQ(m_mainFrame.received, QStringList{"ResourceManagement/"});
}

TEST_F(MainWindowManagerTest, NothingOpensBeforeTheMainWindowHasAFrame)
{
    ASSERT_TRUE(Login("super"));
    Opening().ShowFrame(QStringLiteral("ResourceManagement"), QString());
    EXPECT_EQ(CClientRestoreManager::Instance()->GetWndCount(), 0);
    EXPECT_EQ(Opening().GetMainWidow(), &m_mainWindow);
}

TEST_F(MainWindowManagerTest, APluginWindowNeedsTheSameRightAsAPluginTab)
{
    RecordFrames();
    ASSERT_TRUE(Login("guard"));
    ASSERT_TRUE(Users()->UserLogout());
    m_journal.clear();

    Opening().ShowAuxiliaryAdditionalFrame(QStringLiteral("MapPlugin"), true);

    EXPECT_TRUE(m_journal.isEmpty()) << "the plug-in is not even asked: " << m_journal.join('|').toStdString();
    EXPECT_EQ(CClientRestoreManager::Instance()->GetWndCount(), 2) << "no new window";
    EXPECT_TRUE(OpenNotices().contains("You have no permission for this operation."));
}

TEST_F(MainWindowManagerTest, APluginOffersAPageForAWindowOfItsOwn)
{
    RecordFrames();
    ASSERT_TRUE(Login("super"));

    Opening().ShowAuxiliaryAdditionalFrame(QStringLiteral("MapPlugin"), true);
    Opening().ShowAuxiliaryAdditionalFrame(QStringLiteral("OtherPlugin"), true);

    const QVector<Corvane::CAuxiliaryDragFrame*> windows = NewWindows();
    ASSERT_EQ(windows.size(), 1);
    Corvane::CAuxiliaryDragFrame* window = windows.first();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetTabIndex(QStringLiteral("MapWindow"), QStringLiteral("MapPlugin")), 0);
    EXPECT_EQ(window->parentWidget(), &m_mainWindow);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->frameGeometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
}

// Holds every new window at a size smaller than the tests' screen, as the
// client's windows are on a desktop larger than them.
class CSmallNewWindows : public QObject
{
public:
    CSmallNewWindows() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (int(event->type()) == CCustomEvent::InsertTab)
            if (auto* frame = qobject_cast<Corvane::CAuxiliaryDragFrame*>(watched))
                frame->setFixedSize(300, 200);
        return false;
    }
};

// View's sizes move the main window's corner but not the screen's centre.
TEST_F(MainWindowManagerTest, APluginWindowOpensOverTheMainWindowAsItIsNow)
{
    RecordFrames();
    ASSERT_TRUE(Login("super"));
    const CSmallNewWindows small;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_mainWindow.setGeometry(QRect(screen.topLeft() + QPoint(30, 20), QSize(700, 520)));
    m_mainWindow.show();
    for (const QSize& size : {QSize(700, 520), QSize(360, 260)}) {
        m_mainWindow.resize(size);
        Opening().ShowAuxiliaryAdditionalFrame(QStringLiteral("MapPlugin"), true);
        const Corvane::CAuxiliaryDragFrame* window = NewWindows().last();
        ASSERT_NE(window, nullptr);
        const QRect over = m_mainWindow.frameGeometry();
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->frameGeometry().center(), over.center())
            << "over a main window of " << over.width() << " x " << over.height();
    }
}

TEST_F(MainWindowManagerTest, ATabDroppedOnFreeSpaceOpensAWindowAtTheCursor)
{
    RecordFrames();
    ASSERT_TRUE(Login("guard"));  // the page is open already: no right is asked again
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCursor::setPos(area.bottomRight() + QPoint(100, 100));

    Opening().ShowAuxiliaryFrame(QStringLiteral("Unknown"), QString(), false);
    Opening().ShowAuxiliaryFrame(QStringLiteral("SystemOption"), QString(), false);  // no view, no window
    Opening().ShowAuxiliaryFrame(QStringLiteral("ResourceManagement"), QString(), false);

    const QVector<Corvane::CAuxiliaryDragFrame*> windows = NewWindows();
    ASSERT_EQ(windows.size(), 1);
    ASSERT_NE(windows.first(), nullptr);
    EXPECT_EQ(windows.first()->GetTabIndex(QStringLiteral("ResourceManagement"), QString()), 0);
    // Its corner at the clamped cursor would leave it almost wholly off the screen.
    EXPECT_EQ(windows.first()->geometry(),
              CorvaGUIToolkit::FitOnArea(QRect(area.bottomRight() - QPoint(1, 1), QSize(1024, 768)), area));
    EXPECT_TRUE(area.contains(windows.first()->geometry()));
}

}  // namespace main_window_manager_test
}  // namespace corvane::test
