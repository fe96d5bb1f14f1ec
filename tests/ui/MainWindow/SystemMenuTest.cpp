#include "ui/MainWindow/SystemMenu.h"

#include <gtest/gtest.h>

#include <QAction>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "controller/DBOperation/DataBaseBackup.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "ui/MainWindow/ToolDialogs/UnavailableToolDialog.h"

namespace corvane::test {
namespace system_menu_test {

using CorvaGUIToolkit::CDialogScript;
using Corvane::CSystemMenu;

// The menu in a title bar of the main window, headed by the title's lock.
class SystemMenuTest : public LoggedInUsersTest
{
protected:
    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Permission openPage;
        openPage.type = Permission::OpenPage;
        ASSERT_TRUE(Users()->FindUserByName("guard")->SetAllPermissions({openPage}));
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->show();
        m_pMenu = new CSystemMenu(new QAction("Lock", m_pWindow.get()), new QWidget(m_pWindow.get()));
    }

    void TearDown() override
    {
        Broadcast()->StopBroadcast();
        m_pWindow.reset();
        LoggedInUsersTest::TearDown();
    }

    static CBroadcastCtrl* Broadcast() { return Foundry::CSingleton<CBroadcastCtrl>::Instance(); }

    QAction* Action(const QString& text) const
    {
        for (QAction* action : m_pMenu->actions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    static QStringList DialogClasses()
    {
        QStringList classes;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            classes.append(shown.ClassName + ":" + shown.Title);
        return classes;
    }

    std::unique_ptr<QWidget> m_pWindow;
    CSystemMenu* m_pMenu = nullptr;
};

TEST_F(SystemMenuTest, LockComesFirstThenTheUserAndTheConfigFile)
{
    QStringList texts;
    for (const QAction* action : m_pMenu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    EXPECT_EQ(m_pMenu->title(), "&System");
    EXPECT_EQ(texts,
              (QStringList{"Lock", "Switch User", "|", "Import Client Config File", "Export Client Config File"}));
}

TEST_F(SystemMenuTest, SwitchUserAsksOnlyWhileBroadcasting)
{
    ASSERT_TRUE(Login("super"));
    CDialogScript::Push(0, "CUserSwitchWnd");
    Action("Switch User")->trigger();
    EXPECT_EQ(DialogClasses().size(), 1);
    EXPECT_TRUE(DialogClasses().value(0).startsWith("CUserSwitchWnd")) << "no question first";

    const struct
    {
        int answer;
        bool switches;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        CDialogScript::Clear();
        ASSERT_TRUE(Broadcast()->StartBroadcast());
        CDialogScript::Push(c.answer, "CorvaGUIToolkit::CWarningDlg");
        CDialogScript::Push(0, "CUserSwitchWnd");

        Action("Switch User")->trigger();
        const QStringList shown = DialogClasses();
        ASSERT_EQ(shown.size(), c.switches ? 2 : 1) << c.answer;
        EXPECT_EQ(shown[0], "CorvaGUIToolkit::CWarningDlg:Switch User");
        EXPECT_EQ(Broadcast()->IsRunning(), !c.switches) << c.answer;
        if (c.switches) {
            EXPECT_TRUE(shown[1].startsWith("CUserSwitchWnd"));
        }
    }
}

TEST_F(SystemMenuTest, ConfigFileNeedsItsRight)
{
    for (const char* entry : {"Import Client Config File", "Export Client Config File"}) {
        for (const char* user : {"guard", "super"}) {
            Users()->UserLogout();
            ASSERT_TRUE(Login(user));
            CDialogScript::Clear();
            Dataloom::CInformationMgr().CloseAllNotices();
            CDialogScript::Push(1);
            const bool allowed = std::string(user) == "super";

            Action(entry)->trigger();
            EXPECT_EQ(DialogClasses(),
                      allowed ? QStringList{QString("Corvane::CUnavailableToolDialog:") + entry} : QStringList())
                << entry << " " << user;
            EXPECT_EQ(OpenNotices(),
                      allowed ? QStringList() : QStringList{"You have no permission for this operation."})
                << entry << " " << user;
        }
    }
}

TEST_F(SystemMenuTest, UnusableBackupPathOffersTheBackupSettings)
{
    const QString problem = QStringLiteral("The backup path cannot be used.");
    CDialogScript::Push(0, "CorvaGUIToolkit::CWarningDlg");
    emit CDataBaseBackup::Instance()->SignalInvalidBackupInfo(problem);
    EXPECT_TRUE(m_pWindow->findChildren<Corvane::CUnavailableToolDialog*>().isEmpty());

    for (int run = 0; run < 2; ++run) {
        CDialogScript::Push(1, "CorvaGUIToolkit::CWarningDlg");
        emit CDataBaseBackup::Instance()->SignalInvalidBackupInfo(problem);
    }
    const QList<Corvane::CUnavailableToolDialog*> dialogs = m_pWindow->findChildren<Corvane::CUnavailableToolDialog*>();
    ASSERT_EQ(dialogs.size(), 1) << "one settings window, raised again";
    EXPECT_TRUE(dialogs[0]->isVisible());
    EXPECT_FALSE(dialogs[0]->isModal());
    EXPECT_EQ(dialogs[0]->windowTitle(), "Auto Backup");
    ASSERT_EQ(CDialogScript::Journal().size(), 3u);
    EXPECT_EQ(CDialogScript::Journal()[0].Title, "Information");
}

}  // namespace system_menu_test
}  // namespace corvane::test
