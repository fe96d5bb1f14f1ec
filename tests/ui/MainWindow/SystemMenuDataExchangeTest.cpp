// The system menu's data exchange with the companion clients: the logins it
// stores and the questions it puts to the video-wall client over its pipe.

#include "ui/MainWindow/SystemMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "CorvaApplication/LoggedInUsersTest.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/OtherClientUserManager.h"
#include "logical/ProcessComm/VideoWallProcessComm/VideoWallProcessCommMgr.h"
#include "support/VideoWallPeer.h"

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

    // The operator types a login into the dialog and confirms it; before
    // typing, the dialog's fields are read into shown, and then() runs.
    static void ScriptLogin(const QString& name, const QString& password, bool autoLogin, QStringList* shown = nullptr,
                            std::function<void()> then = {})
    {
        CDialogScript::Push({kLoginDialog, QDialog::Accepted, [=](CBaseDialog& dialog) {
                                 auto* nameEdit = dialog.findChild<QLineEdit*>("m_pUserNameEdit");
                                 auto* passwordEdit = dialog.findChild<QLineEdit*>("m_pPasswordEdit");
                                 auto* check = dialog.findChild<QCheckBox*>("m_pAutoLoginCheck");
                                 if (shown)
                                     *shown = QStringList{nameEdit->text(), passwordEdit->text(),
                                                          check->isChecked() ? QString("auto") : QString("manual")};
                                 nameEdit->clear();
                                 QTest::keyClicks(nameEdit, name);
                                 passwordEdit->clear();
                                 QTest::keyClicks(passwordEdit, password);
                                 if (check->isChecked() != autoLogin)
                                     QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
                                 if (then)
                                     then();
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
    ScriptLogin("wall", "pw", true);
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(Dialogs(), QStringList{kLoginDialog}) << "no administrator known: the registration is asked";
    EXPECT_EQ(OpenNotices(), QStringList{"Register User failed"});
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
    ScriptLogin("wall", "pw-1", true);
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(OpenNotices(), QStringList{"Register User failed"});
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient), earlier);
    if (earlier) {
        EXPECT_EQ(earlier->GetUserName(), earlierName);
    }

    // Accepted registration: the login is kept.
    Answer("register_surper_admin", "register_surper_admin", true);
    NewStep();
    ScriptLogin("wall", "pw-1", true);
    Run("OnExportDataToVideoWallClient");
    EXPECT_TRUE(OpenNotices().isEmpty());
    auto stored = Stored(COtherClientUser::kVideoWallClient);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetUserName(), "wall");
    EXPECT_EQ(stored->GetPassword(), "pw-1");
    EXPECT_TRUE(stored->IsAutoLogin());
    const std::uint32_t id = stored->GetID();

    // Registering again updates that login instead of adding a second.
    NewStep();
    ScriptLogin("wall-b", "pw-2", false);
    Run("OnExportDataToVideoWallClient");
    stored = Stored(COtherClientUser::kVideoWallClient);
    EXPECT_EQ(stored->GetID(), id);
    EXPECT_EQ(stored->GetUserName(), "wall-b");
    EXPECT_FALSE(stored->IsAutoLogin());
    ASSERT_TRUE(stored->ModifyClientInfo("wall", "pw-1", true));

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
                                        "pw-1</password></request>");

    // The stored login is refused: the dialog shows it; the login entered is checked and kept.
    Answer("is_surper_admin", "is_surper_admin", false);
    QStringList shown;
    NewStep();
    ScriptLogin("wall-c", "pw-3", true, &shown, [this] { Answer("is_surper_admin", "is_surper_admin", true); });
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(shown, (QStringList{"wall", "pw-1", "auto"}));
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetUserName(), "wall-c");
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetPassword(), "pw-3");

    // A login the video-wall client refuses is not kept.
    Answer("is_surper_admin", "is_surper_admin", false);
    NewStep();
    ScriptLogin("intruder", "guess", true);
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(OpenNotices(), QStringList{"Username or password is not Valid."});
    EXPECT_EQ(Stored(COtherClientUser::kVideoWallClient)->GetUserName(), "wall-c");

    // Without automatic login the operator is asked, and nothing is tried first.
    ASSERT_TRUE(Stored(COtherClientUser::kVideoWallClient)->ModifyClientInfo("wall-c", "pw-3", false));
    const std::size_t manual = m_peer.Requests().size();
    NewStep();
    CDialogScript::Push(QDialog::Rejected, kLoginDialog);
    Run("OnExportDataToVideoWallClient");
    EXPECT_EQ(Dialogs(), QStringList{kLoginDialog});
    EXPECT_EQ(m_peer.Requests().size(), manual + 1) << "only the existence question";
}

TEST_F(SystemMenuDataExchangeTest, TheAccessControlLoginIsKeptAndTheSynchronisationWaitShown)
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
    ScriptLogin("door", "pw-d", true);
    Run("OnImportDataFromPortalis");
    EXPECT_EQ(Dialogs(), (QStringList{kLoginDialog, "CorvaGUIToolkit::CChaseDialog"}));
    auto stored = Stored(COtherClientUser::kAccessControlClient);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetUserName(), "door");
    EXPECT_EQ(stored->GetPassword(), "pw-d");
    const std::uint32_t id = stored->GetID();

    QStringList shown;
    NewStep();
    ScriptLogin("door-2", "pw-e", false, &shown);
    Run("OnImportDataFromPortalis");
    EXPECT_EQ(shown, (QStringList{"door", "pw-d", "auto"})) << "the stored login fills the dialog";
    stored = Stored(COtherClientUser::kAccessControlClient);
    EXPECT_EQ(stored->GetID(), id);
    EXPECT_EQ(stored->GetUserName(), "door-2");
    EXPECT_FALSE(stored->IsAutoLogin());
}

}  // namespace system_menu_data_exchange_test
}  // namespace corvane::test
