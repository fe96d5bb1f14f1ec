#include "ui/UserManage/CorvaneUserLogin.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "CorvaGUIToolkit/DialogScript.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/WarningDlg.h"
#include "Dataloom/InformationMgr.h"
#include "Dataloom/PublicClientController.h"
#include "UserAccountsTest.h"
#include "logical/System/User.h"
#include "logical/System/UserConfig.h"
#include "logical/System/UserTables.h"
#include "support/LogCapture.h"
#include "ui/MainWindow/ViewStoregeManager.h"
#include "ui/UserManage/CorvaneRegist.h"

namespace corvane::test {
namespace corvane_user_login_test {

using CorvaGUIToolkit::CDialogScript;

const char kSuperPassword[] = "Root#2024pw";
const char kIncorrect[] = "Incorrect username or password, please try again.";

// What the question about running work showed, and how it was answered.
struct Question
{
    QString title;
    QString text;
    QWidget* parent = nullptr;
};

void AnswerQuestion(int result, Question* asked)
{
    CDialogScript::Push(
        {QStringLiteral("CorvaGUIToolkit::CWarningDlg"), result, [asked](CorvaGUIToolkit::CBaseDialog& d) {
             const auto& box = static_cast<CorvaGUIToolkit::CWarningDlg&>(d);
             *asked = Question{box.GetTitle(), box.GetText(), box.parentWidget()};
         }});
}

int DialogsShown()
{
    return int(CDialogScript::Journal().size());
}

using Logs = std::vector<std::pair<std::int32_t, std::string>>;

class CorvaneUserLoginTest : public UserAccountsTest
{
protected:
    void SetUp() override
    {
        UserAccountsTest::SetUp();
        CreateUser("root", kSuperPassword, UserRole::SuperUser);
        for (const char* name : {"admin", "admin2"})
            CreateUser(name, std::string(name) + "-Pw1", UserRole::Administrator);
        for (const char* name : {"oper", "oper2"})
            CreateUser(name, std::string(name) + "-Pw1", UserRole::Operator);
    }

    // Logs the user in directly and forgets what that wrote.
    void LoggedIn(const std::string& name)
    {
        ASSERT_TRUE(
            Users().UserLogin(name, CUserConfig::PasswordDigest(name == "root" ? kSuperPassword : name + "-Pw1")));
        m_logStore.system.clear();
    }

    CCorvaneUserLogin m_login;
};

TEST_F(CorvaneUserLoginTest, LoginTakesOnlyTheExactNameAndPassword)
{
    AddPage("Preview");
    struct Case
    {
        const char* what;
        const char* name;
        const char* password;
        bool accepted;
    };
    const Case cases[] = {
        {"right password", "oper", "oper-Pw1", true},
        {"wrong password", "oper", "oper-Pw2", false},
        {"password of another user", "oper", "admin-Pw1", false},
        {"unknown user", "nobody", "oper-Pw1", false},
        {"name in other letter case", "OPER", "oper-Pw1", false},
        {"name with a trailing blank", "oper ", "oper-Pw1", false},
        {"empty password", "oper", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoggedIn("admin");
        m_journal.clear();
        CParam param = Param(c.name, c.password);

        EXPECT_EQ(c.accepted, m_login.Login(param));
        EXPECT_EQ(c.accepted ? "oper" : "admin", LoginUserName());
        EXPECT_EQ(m_journal, c.accepted ? QStringList{"Preview:Update"} : QStringList());
        EXPECT_EQ(SystemLogs(), (c.accepted ? Logs{{SystemLogStruct::UserLogin, "oper"}} : Logs()));
        EXPECT_TRUE(NoticeTexts().isEmpty()) << "the windows tell what was wrong";
    }
}

TEST_F(CorvaneUserLoginTest, AutoLoginNeedsAUserWhoLoggedInBefore)
{
    AddPage("Preview");
    EXPECT_FALSE(m_login.AutoLogin()) << "nobody ever logged in";
    EXPECT_EQ("", LoginUserName());
    EXPECT_TRUE(m_journal.isEmpty());
    EXPECT_TRUE(SystemLogs().empty());

    LoggedIn("oper2");
    ASSERT_TRUE(Users().UserLogout());
    EXPECT_TRUE(m_login.AutoLogin());
    EXPECT_EQ("oper2", LoginUserName());
    EXPECT_EQ(2, Users().GetLoginUser()->GetLoginTimes());
    EXPECT_EQ(m_journal, QStringList{"Preview:Update"});
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogin, "oper2"}}));
}

TEST_F(CorvaneUserLoginTest, SwitchToTheLoggedInUserDoesNothing)
{
    AddPage("Preview", QStringLiteral("Recording."));
    LoggedIn("admin");
    CParam param = Param("admin", "anything");

    EXPECT_TRUE(m_login.Switch(param));
    EXPECT_EQ(0, DialogsShown());
    EXPECT_TRUE(m_journal.isEmpty());
    EXPECT_TRUE(SystemLogs().empty());
}

TEST_F(CorvaneUserLoginTest, SwitchAsksWhetherToStopTheRunningWork)
{
    QWidget owner;
    m_login.SetParent(&owner);
    AddPage("Preview", QStringLiteral("Video is playing."));
    AddPage("Map");
    AddPage("Playback", QStringLiteral("Recording."));
    LoggedIn("admin");

    Question asked;
    AnswerQuestion(0, &asked);
    CParam param = Param("oper", "oper-Pw1");
    EXPECT_FALSE(m_login.Switch(param));
    EXPECT_EQ(asked.title, "Information");
    EXPECT_EQ(asked.text, "Video is playing.Recording. Stop it now?");
    EXPECT_EQ(asked.parent, &owner);
    EXPECT_EQ("admin", LoginUserName()) << "declined";
    EXPECT_TRUE(m_journal.isEmpty());
    EXPECT_TRUE(SystemLogs().empty());

    AnswerQuestion(1, &asked);
    EXPECT_TRUE(m_login.Switch(param));
    EXPECT_EQ("oper", LoginUserName());
    EXPECT_EQ(m_journal,
              (QStringList{"Preview:Stop", "Playback:Stop", "Preview:Update", "Map:Update", "Playback:Update"}));
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogout, "admin"}, {SystemLogStruct::UserLogin, "oper"}}))
        << "the logout names the user who leaves";
}

TEST_F(CorvaneUserLoginTest, AWorkingPageWithoutAWorkTextIsStillAskedAbout)
{
    AddPage("Preview", QStringLiteral(""));
    LoggedIn("admin");
    Question asked;
    AnswerQuestion(1, &asked);
    CParam param = Param("oper", "oper-Pw1");

    EXPECT_TRUE(m_login.Switch(param));
    EXPECT_EQ(asked.text, " Stop it now?");
    EXPECT_EQ(m_journal, (QStringList{"Preview:Stop", "Preview:Update"}));
}

TEST_F(CorvaneUserLoginTest, ASwitchThatCannotSucceedStopsNothingAndLogsNoLogout)
{
    AddPage("Preview", QStringLiteral("Recording."));
    LoggedIn("admin");
    for (CParam param : {Param("oper", "wrong-Pw1"), Param("nobody", "oper-Pw1")}) {
        EXPECT_FALSE(m_login.Switch(param));
        EXPECT_EQ(0, DialogsShown()) << "no question for a refused user";
        EXPECT_TRUE(m_journal.isEmpty());
        EXPECT_TRUE(SystemLogs().empty());
        EXPECT_EQ("admin", LoginUserName());
    }
}

TEST_F(CorvaneUserLoginTest, NobodyLoggedInNeitherSwitchesNorUnlocks)
{
    CParam param = Param("oper", "oper-Pw1");
    EXPECT_FALSE(m_login.Switch(param));
    EXPECT_FALSE(m_login.UnLock(param));
    EXPECT_TRUE(NoticeTexts().isEmpty());
    EXPECT_EQ("", LoginUserName());
}

TEST_F(CorvaneUserLoginTest, UnLockByTheLockerOrAnEqualOrHigherRank)
{
    struct Case
    {
        const char* what;
        const char* locker;
        const char* name;
        const char* password;
        bool unlocked;
        const char* userAfter;
    };
    const Case cases[] = {
        {"the locker himself", "admin", "admin", "admin-Pw1", true, "admin"},
        {"the locker with a wrong password", "admin", "admin", "admin-Pw2", false, "admin"},
        {"an unknown user", "admin", "nobody", "admin-Pw1", false, "admin"},
        {"the locker's name in other letter case", "admin", "ADMIN", "admin-Pw1", false, "admin"},
        {"an operator after an administrator", "admin", "oper", "oper-Pw1", false, "admin"},
        {"another administrator", "admin", "admin2", "admin2-Pw1", true, "admin2"},
        {"another operator", "oper", "oper2", "oper2-Pw1", true, "oper2"},
        {"an administrator after an operator", "oper", "admin", "admin-Pw1", true, "admin"},
        {"the super user after anybody", "admin", "root", kSuperPassword, true, "root"},
        {"an administrator after the super user", "root", "admin", "admin-Pw1", false, "root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoggedIn(c.locker);
        Dataloom::CInformationMgr().CloseAllNotices();
        CParam param = Param(c.name, c.password);

        EXPECT_EQ(c.unlocked, m_login.UnLock(param));
        EXPECT_EQ(c.userAfter, LoginUserName());
        EXPECT_EQ(NoticeTexts(), c.unlocked ? QStringList() : QStringList{kIncorrect});
        const bool switched = c.userAfter != std::string(c.locker);
        const Logs expected =
            switched ? Logs{{SystemLogStruct::UserLogout, c.locker}, {SystemLogStruct::UserLogin, c.userAfter}}
                     : Logs();
        EXPECT_EQ(SystemLogs(), expected) << "unlocking for the same user is logged by the lock window alone";
    }
}

TEST_F(CorvaneUserLoginTest, UnLockByAnotherUserAsksAboutRunningWork)
{
    AddPage("Playback", QStringLiteral("Recording."));
    LoggedIn("oper");
    Question asked;
    AnswerQuestion(0, &asked);
    CParam param = Param("oper2", "oper2-Pw1");

    EXPECT_FALSE(m_login.UnLock(param));
    EXPECT_EQ(asked.text, "Recording. Stop it now?");
    EXPECT_EQ("oper", LoginUserName());
    EXPECT_TRUE(NoticeTexts().isEmpty()) << "declining is no wrong password";
}

TEST_F(CorvaneUserLoginTest, PagesAreUpdatedInRegistryOrderAcrossTheLists)
{
    CTestPage plugin(QStringLiteral("Plugin"), m_journal);
    Corvane::CViewStoregeManager& registry = *Corvane::CViewStoregeManager::Instance();
    registry.Register(Corvane::CViewStoregeManager::OtherList,
                      new CTestPage(QStringLiteral("ControlPanel"), m_journal));
    registry.Register(Corvane::CViewStoregeManager::ManagerList, new CTestPage(QStringLiteral("Accounts"), m_journal));
    registry.Register(Corvane::CViewStoregeManager::OperationList, nullptr, QStringLiteral("NoPage"));
    registry.Register(Corvane::CViewStoregeManager::OperationList, &plugin, QStringLiteral("PluginA"));
    registry.Register(Corvane::CViewStoregeManager::ManagerList, new CTestPage(QStringLiteral("LocalLog"), m_journal));

    CParam param = Param("root", kSuperPassword);
    ASSERT_TRUE(m_login.Login(param));
    EXPECT_EQ(m_journal, (QStringList{"Plugin:Update", "Accounts:Update", "LocalLog:Update", "ControlPanel:Update"}));
}

TEST_F(CorvaneUserLoginTest, WithoutADataControllerLoginWorksAndWritesNothing)
{
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
    CParam param = Param("oper", "oper-Pw1");

    EXPECT_TRUE(m_login.Login(param));
    EXPECT_EQ("oper", LoginUserName());
    EXPECT_EQ(nullptr, CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        << "no controller is made for the log";
    EXPECT_TRUE(m_logStore.system.empty());
}

class CorvaneRegistTest : public UserAccountsTest
{
protected:
    CCorvaneRegist m_regist;
};

TEST_F(CorvaneRegistTest, RegistCreatesTheSuperUserWithTheDigestAndLogsIn)
{
    AddPage("Preview");
    LogCapture log;
    CParam param = Param("root", "Str0ng!pw");

    ASSERT_TRUE(m_regist.Regist(param));
    const CUser* root = Users().FindUserByName("root");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(UserRole::SuperUser, root->GetRole());
    std::uint32_t id = 0;
    EXPECT_TRUE(Users().CheckUser(id, "root", CUserConfig::PasswordDigest("Str0ng!pw")));
    EXPECT_NE(CUserConfig::PasswordDigest("Str0ng!pw"), root->GetPassword()) << "salted, not the login digest";
    EXPECT_EQ("root", LoginUserName());
    EXPECT_EQ(m_journal, QStringList{"Preview:Update"});
    EXPECT_EQ(SystemLogs(), (Logs{{SystemLogStruct::UserLogin, "root"}}));
    for (const std::vector<std::string>& row : StoredUserRows()) {
        for (const std::string& column : row)
            EXPECT_EQ(std::string::npos, column.find("Str0ng!pw"));
    }
    EXPECT_FALSE(log.Contains("Str0ng!pw"));
    EXPECT_FALSE(log.Contains(root->GetPassword()));
}

TEST_F(CorvaneRegistTest, ASecondSuperUserIsRefusedWithANotice)
{
    CParam first = Param("root", "Str0ng!pw");
    ASSERT_TRUE(m_regist.Regist(first));
    m_logStore.system.clear();
    m_journal.clear();

    for (CParam param : {Param("root2", "Str0ng!pw"), Param("root", "Str0ng!pw")}) {
        Dataloom::CInformationMgr().CloseAllNotices();
        EXPECT_FALSE(m_regist.Regist(param));
        EXPECT_EQ(NoticeTexts(), QStringList{"Create Super Admin Failed."});
    }
    std::vector<UserStruct> users;
    Users().GetAllUserStructs(users);
    EXPECT_EQ(1u, users.size());
    EXPECT_TRUE(m_logStore.system.empty());
    EXPECT_TRUE(m_journal.isEmpty());
}

}  // namespace corvane_user_login_test
}  // namespace corvane::test
