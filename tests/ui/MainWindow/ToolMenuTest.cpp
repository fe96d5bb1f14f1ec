#include "ui/MainWindow/ToolMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "Dataloom/EmailMgrDialog.h"
#include "TestAppPlugin.h"
#include "support/ReshownWindow.h"
#include "ui/LocalLog/LogImportAndExportWidget.h"
#include "ui/MainWindow/MainWindowManager.h"
#include "ui/MainWindow/MenuPageAction.h"
#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"
#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"
#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"
#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"
#include "ui/MainWindow/ToolDialogs/WiperConfig.h"
#include "ui/MainWindow/ViewElementManager.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/ResourceManage/GroupMgr.h"

namespace corvane::test {
namespace tool_menu_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CMainWindowManager;
using Corvane::CMenuPageAction;
using Corvane::CToolMenu;
using Corvane::CViewElement;
using Corvane::CViewElementManager;
using Corvane::CViewStoregeManager;

// The menu in a title bar of the main window, over the client's own pages
// and no application plug-in.
class ToolMenuTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        m_plugins.Load({});
        CViewStoregeManager::Instance()->Init();
        CViewElementManager::Instance()->Init();
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->show();
        CMainWindowManager::Instance()->SetMainWindow(m_pWindow.get());
        m_pMenu = new CToolMenu(new QWidget(m_pWindow.get()));
    }

    void TearDown() override
    {
        m_pWindow.reset();
        // The abstract video player made it over this test's camera tree.
        CGroupMgr::ReleaseInstance();
        CViewElementManager::ReleaseInstance();
        CViewStoregeManager::Instance()->UnInit();
        LoggedInUsersTest::TearDown();
    }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_pMenu->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    template <class Window>
    QList<Window*> Windows() const
    {
        return m_pWindow->findChildren<Window*>();
    }

    static void GrantOnly(const char* user, std::vector<Permission::Type> types)
    {
        std::vector<Permission> permissions;
        for (Permission::Type type : types) {
            Permission permission;
            permission.type = type;
            permissions.push_back(permission);
        }
        ASSERT_TRUE(Users()->FindUserByName(user)->SetAllPermissions(permissions));
    }

    CLoadedAppPlugins m_plugins;
    std::unique_ptr<QWidget> m_pWindow;
    CToolMenu* m_pMenu = nullptr;
};

TEST_F(ToolMenuTest, ListsTheManagementPagesThenTheTools)
{
    QVector<CViewElement> pages;
    CViewElementManager::Instance()->GetViewElements(Corvane::IControlPanelManager::ViewType(1), pages);
    ASSERT_EQ(pages.size(), 6);
    QStringList expected;
    for (const CViewElement& page : pages)
        expected.append(page.GetMenuName());
    expected += QStringList{"|", "Device Setalarm", "I/O Control", "Batch Wiper Control", "Batch SyncTime",
                            "Broadcast", "|", "Player", "Abstract Video Player", "One VS One Face Compare", "|",
                            "Search Alarm Log", "Open Alarm Log", "|", "Message Queue"};

    QStringList texts;
    for (QAction* action : m_pMenu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(m_pMenu->title(), "&Tools");
    EXPECT_EQ(texts, expected);
    for (int i = 0; i < pages.size(); ++i) {
        const QAction* action = m_pMenu->actions().at(i);
        EXPECT_EQ(action->property(CMenuPageAction::kFrameIDProperty).toString(), pages[i].GetFrameID());
        EXPECT_EQ(action->property(CMenuPageAction::kPluginPIDProperty).toString(), QString());
    }
    // Every entry, the pages' included, shows a picture.
    for (const QAction* action : m_pMenu->actions()) {
        if (!action->isSeparator()) {
            EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->text().toStdString();
        }
    }
}

TEST_F(ToolMenuTest, BatchSyncTimeOpensOnlyWithItsRight)
{
    GrantOnly("guard", {Permission::BatchTimeSync});
    GrantOnly("admin", {Permission::OpenPage});
    const struct
    {
        const char* user;
        bool opens;
    } cases[] = {{"guard", true}, {"admin", false}, {"super", true}, {nullptr, false}};
    for (const auto& c : cases) {
        Users()->UserLogout();
        if (c.user) {
            ASSERT_TRUE(Login(c.user)) << c.user;
        }
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
        CDialogScript::Push(0, "CDeviceCheckTimeDialog");

        Action("Batch SyncTime")->trigger();
        const std::vector<CDialogScript::Shown> shown = CDialogScript::Journal();
        const char* name = c.user ? c.user : "nobody";
        ASSERT_EQ(shown.size(), c.opens ? 1u : 0u) << name;
        if (c.opens) {
            EXPECT_EQ(shown[0].Title, "Batch SyncTime") << name;
        }
        EXPECT_EQ(OpenNotices(), c.opens ? QStringList() : QStringList{"You have no permission for this operation."})
            << name;
    }
}

TEST_F(ToolMenuTest, DeviceToolsAreKeptForTheMenusLifeAndRaisedAgain)
{
    Action("I/O Control")->trigger();
    Action("Batch Wiper Control")->trigger();
    Action("Message Queue")->trigger();
    ASSERT_EQ(Windows<CAlarmIOControlDialog>().size(), 1);
    ASSERT_EQ(Windows<CWiperConfig>().size(), 1);
    ASSERT_EQ(Windows<CEmailMgrDialog>().size(), 1) << "made with the menu";
    const QList<QDialog*> tools{Windows<CAlarmIOControlDialog>().front(), Windows<CWiperConfig>().front(),
                                Windows<CEmailMgrDialog>().front()};
    for (QDialog* tool : tools) {
        EXPECT_TRUE(tool->isVisible()) << tool->windowTitle().toStdString();
        tool->hide();
    }
    EXPECT_EQ(tools[0]->windowTitle(), "I/O Control");
    EXPECT_EQ(tools[1]->windowTitle(), "Batch Wiper Control");
    EXPECT_EQ(tools[2]->windowTitle(), "Message Queue");

    Action("I/O Control")->trigger();
    Action("Batch Wiper Control")->trigger();
    Action("Message Queue")->trigger();
    EXPECT_EQ(Windows<CAlarmIOControlDialog>(),
              QList<CAlarmIOControlDialog*>{qobject_cast<CAlarmIOControlDialog*>(tools[0])});
    EXPECT_EQ(Windows<CWiperConfig>(), QList<CWiperConfig*>{qobject_cast<CWiperConfig*>(tools[1])});
    for (QDialog* tool : tools)
        EXPECT_TRUE(tool->isVisible()) << tool->windowTitle().toStdString();

    delete m_pMenu;
    EXPECT_TRUE(Windows<CAlarmIOControlDialog>().isEmpty());
    EXPECT_TRUE(Windows<CWiperConfig>().isEmpty());
    EXPECT_TRUE(Windows<CEmailMgrDialog>().isEmpty());
}

// The video player is left out: it comes back where it was last.
TEST_F(ToolMenuTest, ToolsShownAgainOpenOverTheMainWindowAsItIsNow)
{
    const auto tool = [this](const char* title) {
        return [this, title]() -> QWidget* {
            for (QDialog* dialog : Windows<QDialog>()) {
                if (dialog->windowTitle() == title)
                    return dialog;
            }
            return nullptr;
        };
    };
    const auto entry = [this](const char* text) { return [this, text] { Action(text)->trigger(); }; };
    const struct
    {
        const char* name;
        std::function<void()> open;
        std::function<QWidget*()> window;
    } cases[] = {
        {"I/O Control", entry("I/O Control"), tool("I/O Control")},
        {"Batch Wiper Control", entry("Batch Wiper Control"), tool("Batch Wiper Control")},
        {"Message Queue", entry("Message Queue"), tool("Message Queue")},
        {"Search Alarm Log", entry("Search Alarm Log"), tool("Search Alarm Log")},
        {"Open Alarm Log", entry("Open Alarm Log"), tool("Open Alarm Log")},
        {"Abstract Video Player", [this] { ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnAbstractPlayBack")); },
         tool("Abstract Video Player")},
    };
    for (const auto& c : cases)
        ExpectShownOverTheMainWindowAsItIsNow(*m_pWindow, c.open, c.window, c.name);
}

TEST_F(ToolMenuTest, DeviceSetalarmRunsModallyOnTheWindow)
{
    QWidget* parent = nullptr;
    CDialogScript::Push(
        {"CDeviceSetalarm", 0, [&parent](CorvaGUIToolkit::CBaseDialog& dialog) { parent = dialog.parentWidget(); }});
    Action("Device Setalarm")->trigger();
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Device Setalarm");
    EXPECT_EQ(parent, m_pWindow.get());
}

TEST_F(ToolMenuTest, PlayerIsLeftToTheTitle)
{
    QSignalSpy player(m_pMenu, &CToolMenu::SignalOpenPlayer);
    Action("Player")->trigger();
    EXPECT_EQ(player.count(), 1);
    EXPECT_TRUE(Windows<CBasePlayWnd>().isEmpty());
}

TEST_F(ToolMenuTest, AlarmLogToolsAreTwoWindowsOnTheMainWindow)
{
    Action("Search Alarm Log")->trigger();
    Action("Open Alarm Log")->trigger();
    Action("Search Alarm Log")->trigger();
    const QList<Corvane::CLogImportAndExportWidget*> tools = Windows<Corvane::CLogImportAndExportWidget>();
    ASSERT_EQ(tools.size(), 2);
    QStringList titles;
    for (const Corvane::CLogImportAndExportWidget* tool : tools) {
        EXPECT_TRUE(tool->isVisible());
        EXPECT_EQ(tool->IsExport(), tool->windowTitle() == "Search Alarm Log");
        titles.append(tool->windowTitle());
    }
    titles.sort();
    EXPECT_EQ(titles, (QStringList{"Open Alarm Log", "Search Alarm Log"}));
}

TEST_F(ToolMenuTest, BroadcastLetsGoWhenTheClientCloses)
{
    int result = -1;
    for (int run = 0; run < 2; ++run) {
        CDialogScript::Push({"CBroadcastDlg", 1, [this, &result](CorvaGUIToolkit::CBaseDialog& dialog) {
                                 emit m_pMenu->SignalCloseApp();
                                 result = dialog.result();
                             }});
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnBroadCast"));
        EXPECT_EQ(result, QDialog::Rejected) << "run " << run;
    }
    ASSERT_EQ(CDialogScript::Journal().size(), 2u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Broadcast");
    EXPECT_EQ(Windows<CBroadcastDlg>().size(), 1) << "one dialog for both runs";
}

TEST_F(ToolMenuTest, PlayerWindowIsMadeAgainOnceDeleted)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnMenuOpenPlayer"));
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnMenuOpenPlayer"));
    QList<CBasePlayWnd*> players = Windows<CBasePlayWnd>();
    ASSERT_EQ(players.size(), 1);
    EXPECT_TRUE(players.front()->CanOpenFile());
    EXPECT_TRUE(players.front()->isVisible());
    EXPECT_EQ(players.front()->windowTitle(), "Video Player");

    delete players.front();
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnMenuOpenPlayer"));
    players = Windows<CBasePlayWnd>();
    ASSERT_EQ(players.size(), 1);
    EXPECT_TRUE(players.front()->isVisible());
}

TEST_F(ToolMenuTest, AbstractPlayerIsOneWindowOnTheMainWindow)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnAbstractPlayBack"));
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnAbstractPlayBack"));
    const QList<CAbstractPlayBack*> players = Windows<CAbstractPlayBack>();
    ASSERT_EQ(players.size(), 1);
    EXPECT_EQ(players.front()->windowTitle(), "Abstract Video Player");
    EXPECT_TRUE(players.front()->isVisible());
    EXPECT_FALSE(players.front()->isModal());
}

TEST_F(ToolMenuTest, FaceComparisonRunsOnceWithItsTitleAndIsGoneAfterwards)
{
    CDialogScript::Push(0, "CFaceImageCompare");
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, "OnMenu1VS1Cmp"));
    ASSERT_EQ(CDialogScript::Journal().size(), 1u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "One VS One Face Compare");
    EXPECT_TRUE(Windows<CFaceImageCompare>().isEmpty());
}

}  // namespace tool_menu_test
}  // namespace corvane::test
