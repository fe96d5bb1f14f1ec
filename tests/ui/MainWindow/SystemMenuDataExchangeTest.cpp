// The system menu's data exchange with the companion clients: the logins it
// stores and the questions it puts to the video-wall client over its pipe.

#include "ui/MainWindow/SystemMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/OtherClientUserManager.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"
#include "support/VideoWallPeer.h"
#include "ui/MainWindow/ToolDialogs/OtherClientUserLoginWidget.h"

namespace corvane::test {
namespace system_menu_data_exchange_test {

using CorvaGUIToolkit::CBaseDialog;
using CorvaGUIToolkit::CDialogScript;
using Corvane::CSystemMenu;
using Corvane::CVideoWallProcessCommMgr;

const char kLoginDialog[] = "corvane::COtherClientUserLoginWidget";

// The logins are process-wide and never deleted: each test works on one
// client type and tells its steps apart by what they change. The link is
// process-wide too and its watch keeps looking for the pipe: the pipes of the
// suite lie in one private folder, set before the watch runs and given back
// once it sleeps.
class SystemMenuDataExchangeTest : public LoggedInUsersTest
{
protected:
    static void SetUpTestSuite() { s_pRuntimeDir = new PrivateRuntimeDir; }

    static void TearDownTestSuite()
    {
        Corvane::VideoWallLinkTiming idle;
        idle.nSupervisionIntervalMs = 3600 * 1000;
        Link()->SetTiming(idle);
        delete s_pRuntimeDir;
        s_pRuntimeDir = nullptr;
    }

    void SetUp() override
    {
        LoggedInUsersTest::SetUp();
        Foundry::CSingleton<CEntityDBConn>::Instance()->Reopen();
        m_pWindow = std::make_unique<QWidget>();
        m_pWindow->show();
        m_pMenu = new CSystemMenu(new QAction("Lock", m_pWindow.get()), new QWidget(m_pWindow.get()));
        Corvane::VideoWallLinkTiming timing;
        timing.nSupervisionIntervalMs = 5;
        Link()->SetTiming(timing);
    }

    void TearDown() override
    {
        m_pWindow.reset();
        LoggedInUsersTest::TearDown();
    }

    static CVideoWallProcessCommMgr* Link() { return Foundry::CSingleton<CVideoWallProcessCommMgr>::Instance(); }

    static Foundry::CScopedRefptr<COtherClientUser> Stored(COtherClientUser::ClientType type)
    {
        return Foundry::CSingleton<COtherClientUserManager>::Instance()->FindOtherClientByClientType(type);
    }

    // Connects the process-wide link to a video-wall client of the test.
    void ConnectPeer()
    {
        ASSERT_TRUE(m_peer.Listen());
        Link()->InitSendMessagePipe();
        ASSERT_TRUE(m_peer.Accept());
        ASSERT_TRUE(EventuallyTrue([] { return Link()->IsConnected(); }));
    }

    void Answer(const std::string& requestEvent, const std::string& replyEvent, bool yes)
    {
        m_peer.SetReplies(requestEvent, {VideoWallPeer::Reply(replyEvent, yes ? "1" : "0")});
    }

    // The operator types a login into the dialog and presses its confirm
    // button; before typing, the dialog's boxes are read into shown, and
    // then() runs. A login the dialog refuses leaves it open: it is cancelled.
    static void ScriptLogin(const QString& name, const QString& password, QStringList* shown = nullptr,
                            std::function<void()> then = {})
    {
        CDialogScript::Push({kLoginDialog, QDialog::Rejected, [=](CBaseDialog& dialog) {
                                 auto* nameEdit = dialog.findChild<QLineEdit*>("m_pLineEditUserName");
                                 auto* passwordEdit = dialog.findChild<QLineEdit*>("m_pLineEditPassword");
                                 if (shown)
                                     *shown = QStringList{nameEdit->text(), passwordEdit->text()};
                                 nameEdit->clear();
                                 QTest::keyClicks(nameEdit, name);
                                 passwordEdit->clear();
                                 QTest::keyClicks(passwordEdit, password);
                                 if (then)
                                     then();
                                 static_cast<COtherClientUserLoginWidget&>(dialog).GetConfirmBtn()->click();
                             }});
    }

    // Forgets the dialogs and notices of the step before.
    static void NewStep()
    {
        CDialogScript::Clear();
        Dataloom::CInformationMgr().CloseAllNotices();
    }

    void Run(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(m_pMenu, slot)); }

    static QStringList Dialogs()
    {
        QStringList classes;
        for (const CDialogScript::Shown& shown : CDialogScript::Journal())
            classes.append(shown.ClassName);
        return classes;
    }

    static PrivateRuntimeDir* s_pRuntimeDir;
    VideoWallPeer m_peer{CVideoWallProcessCommMgr::kPipeName};
    std::unique_ptr<QWidget> m_pWindow;
    CSystemMenu* m_pMenu = nullptr;
};

PrivateRuntimeDir* SystemMenuDataExchangeTest::s_pRuntimeDir = nullptr;

TEST_F(SystemMenuDataExchangeTest, AnUnreachableVideoWallClientRefusesTheRegistration)
{
    ASSERT_TRUE(EventuallyTrue([] { return !Link()->IsConnected(); }));
    NewStep();
    ScriptLogin("wall", "Wallpass-0");
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(Dialogs(), QStringList{kLoginDialog}) << "no administrator known: the registration is asked";
    EXPECT_EQ(OpenNotices(), QStringList{"Register User failed"});
}

// The dialog refuses these entries, so the video-wall client never hears of them.
TEST_F(SystemMenuDataExchangeTest, AnEntryTheDialogRefusesIsNeverRegistered)
{
    ConnectPeer();
    Answer("is_has_surper_admin", "has_surper_admin", false);
    Answer("register_surper_admin", "register_surper_admin", true);
    const auto earlier = Stored(COtherClientUser::kVideoWallClient);
    const struct
    {
        const char* what;
        QString name;
        QString password;
    } cases[] = {
        {"empty credentials", "", ""},
        {"no user name", "", "Wallpass-1"},
        {"a weak password", "wall", "short"},
        {"the user name as password", "Wallpass-1", "Wallpass-1"},
    };
    for (const auto& c : cases) {
        NewStep();
        ScriptLogin(c.name, c.password);
        Run("OnExportDataToVideoWallClient");
        EXPECT_EQ(Dialogs(), QStringList{kLoginDialog}) << c.what;
        EXPECT_TRUE(OpenNotices().isEmpty()) << c.what;
        for (const std::string& request : m_peer.Requests())
            EXPECT_EQ(request.find("register_surper_admin"), std::string::npos) << c.what;
        EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient), earlier) << c.what;
    }
}

TEST_F(SystemMenuDataExchangeTest, TheVideoWallLoginIsRegisteredCheckedAndKept)
{
    ConnectPeer();
    // Only this test changes the video-wall login; a repeated run finds the last one's.
    const auto earlier = Stored(COtherClientUser::kVideoWallClient);
    const std::string earlierName = earlier ? earlier->GetUserName() : std::string();

    // Refused registration: nothing kept or changed.
    Answer("is_has_surper_admin", "has_surper_admin", false);
    Answer("register_surper_admin", "register_surper_admin", false);
    NewStep();
    ScriptLogin("wall", "Wallpass-1");
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(OpenNotices(), QStringList{"Register User failed"});
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient), earlier);
    if (earlier) {
        EXPECT_EQ(earlier->GetUserName(), earlierName);
    }

    // Accepted registration: the login is kept.
    Answer("register_surper_admin", "register_surper_admin", true);
    NewStep();
    ScriptLogin("wall", "Wallpass-1");
    Run("OnExportDataToVideoWallClient");
    EXPECT_TRUE(OpenNotices().isEmpty());
    auto stored = Stored(COtherClientUser::kVideoWallClient);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetUserName(), "wall");
    EXPECT_EQ(stored->GetPassword(), "Wallpass-1");
    EXPECT_FALSE(stored->IsAutoLogin()) << "the form has no automatic-login box";
    const std::uint32_t id = stored->GetID();

    // Registering again updates that login instead of adding a second.
    NewStep();
    ScriptLogin("wall-b", "Wallpass-2");
    Run("OnExportDataToVideoWallClient");
    stored = Stored(COtherClientUser::kVideoWallClient);
    EXPECT_EQ(stored->GetID(), id);
    EXPECT_EQ(stored->GetUserName(), "wall-b");
    EXPECT_FALSE(stored->IsAutoLogin());
    ASSERT_TRUE(stored->ModifyClientInfo("wall", "Wallpass-1", true));

    // An administrator exists and takes the stored automatic login: no dialog.
    Answer("is_has_surper_admin", "has_surper_admin", true);
    Answer("is_surper_admin", "is_surper_admin", true);
    const std::size_t before = m_peer.Requests().size();
    NewStep();
    Run("OnExportDataToVideoWallClient");
    EXPECT_TRUE(Dialogs().isEmpty());
    EXPECT_TRUE(OpenNotices().isEmpty());
    ASSERT_EQ(m_peer.Requests().size(), before + 2);
    EXPECT_EQ(m_peer.Requests().back(), "<request><event>is_surper_admin</event><username>wall</username><password>"
                                        "Wallpass-1</password></request>");

    // The stored login is refused: the dialog shows it; the login entered is checked and kept.
    Answer("is_surper_admin", "is_surper_admin", false);
    QStringList shown;
    NewStep();
    ScriptLogin("wall-c", "Wallpass-3", &shown, [this] { Answer("is_surper_admin", "is_surper_admin", true); });
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(shown, (QStringList{"wall", "Wallpass-1"}));
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetUserName(), "wall-c");
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetPassword(), "Wallpass-3");
    EXPECT_TRUE(Stored(COtherClientUser::kVideoWallClient)->IsAutoLogin()) << "the stored flag passes through";

    // A login the video-wall client refuses is not kept.
    Answer("is_surper_admin", "is_surper_admin", false);
    NewStep();
    ScriptLogin("intruder", "Guessword-9");
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(OpenNotices(), QStringList{"Username or password is not Valid."});
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetUserName(), "wall-c");

    // Without automatic login the operator is asked, and nothing is tried first.
    ASSERT_TRUE(Stored(COtherClientUser::kVideoWallClient)->ModifyClientInfo("wall-c", "Wallpass-3", false));
    const std::size_t manual = m_peer.Requests().size();
    NewStep();
    CDialogScript::Push(QDialog::Rejected, kLoginDialog);
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(Dialogs(), QStringList{kLoginDialog});
    EXPECT_EQ(m_peer.Requests().size(), manual + 1) << "only the existence question";
}

TEST_F(SystemMenuDataExchangeTest, TheAccessControlLoginIsKeptAndTheSynchronisationToldAfterItsWait)
{
    // Only this test changes the access-control login; a repeated run finds the last one's.
    const auto earlier = Stored(COtherClientUser::kAccessControlClient);
    const std::string earlierName = earlier ? earlier->GetUserName() : std::string();
    NewStep();
    CDialogScript::Push(QDialog::Rejected, kLoginDialog);
    Run("OnImportDataFromPortalis");
    EXPECT_EQ(Dialogs(), QStringList{kLoginDialog});
    EXPECT_EQ(Stored(COtherClientUser::kAccessControlClient), earlier) << "a cancelled login is not kept";
    if (earlier) {
        EXPECT_EQ(earlier->GetUserName(), earlierName);
    }

    NewStep();
    ScriptLogin("door", "Doorpass-d");
    Run("OnImportDataFromPortalis");
    EXPECT_EQ(Dialogs(), (QStringList{kLoginDialog, "CorvaGUIToolkit::CChaseDialog"}));
    EXPECT_EQ(OpenNotices(), QStringList{"Import ACS data failed."}) << "no access-control client is connected";
    auto stored = Stored(COtherClientUser::kAccessControlClient);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetUserName(), "door");
    EXPECT_EQ(stored->GetPassword(), "Doorpass-d");
    const std::uint32_t id = stored->GetID();

    QStringList shown;
    NewStep();
    ScriptLogin("door-2", "Doorpass-e", &shown);
    Run("OnImportDataFromPortalis");
    EXPECT_EQ(shown, (QStringList{"door", "Doorpass-d"})) << "the stored login fills the dialog";
    stored = Stored(COtherClientUser::kAccessControlClient);
    EXPECT_EQ(stored->GetID(), id);
    EXPECT_EQ(stored->GetUserName(), "door-2");
    EXPECT_FALSE(stored->IsAutoLogin());
}

}  // namespace system_menu_data_exchange_test
}  // namespace corvane::test
