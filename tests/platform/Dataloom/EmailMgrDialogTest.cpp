#include "Dataloom/EmailMgrDialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/EmailManager.h"
#include "Dataloom/InformationMgr.h"
#include "EmailConfigStub.h"
#include "support/Screenshot.h"
#include "support/SmtpSink.h"

namespace corvane::test {
namespace email_mgr_dialog_test {

using Manager = CorvaGUIToolkit::CUiSingleton<CEmailManager>;
constexpr int kGenerousMs = 60000;

// The client's e-mail manager sending to a server that takes the mails and
// never answers, so that the first mail stays on its way.
class EmailMgrDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CSmtpSink::Python())
            GTEST_SKIP() << "python3 with the aiosmtpd package (Debian python3-aiosmtpd) is needed for a local SMTP "
                            "server; the mail queue tests are skipped";
        QString error;
        ASSERT_TRUE(m_sink.Start(CSmtpSink::kStall, error)) << error.toStdString();
        m_config.param.SMTPAddress = "127.0.0.1";
        m_config.param.SMTPPort = m_sink.Port();
        m_config.param.EmailTo = "ops@example.org; night@example.org";
        Manager::Instance()->SetEmailConfig(&m_config);
    }

    void TearDown() override
    {
        Manager::ReleaseInstance();
        Dataloom::CInformationMgr* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
        notices->CloseAllNotices();
        notices->ClearEventList();
    }

    static void Send(const QString& subject)
    {
        Manager::Instance()->CreateEmail(nullptr, subject, QStringLiteral("body"), {}, 0, 1);
    }

    // Each row's subject, recipients, state and attempts.
    static std::vector<QStringList> Rows(const CEmailMgrDialog& dialog)
    {
        const QAbstractItemModel* model = dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pQueueTable")->model();
        std::vector<QStringList> rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            rows.push_back({});
            for (int column : {0, 1, 3, 4})
                rows.back() << model->index(row, column).data().toString();
        }
        return rows;
    }

    static bool QueueShown(const CEmailMgrDialog& dialog)
    {
        const bool table = dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pQueueTable")->isVisibleTo(&dialog);
        EXPECT_NE(table, dialog.findChild<QLabel*>("m_pQueueLabel")->isVisibleTo(&dialog));
        return table;
    }

    CSmtpSink m_sink;
    CEmailConfigStub m_config;
};

TEST_F(EmailMgrDialogTest, ShowsTheWaitingMailsWithTheirStateAndAttemptsAsTheQueueMoves)
{
    CEmailMgrDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetTitle(), "Message Queue");
    EXPECT_FALSE(QueueShown(dialog)) << "nothing waits";

    Send(QStringLiteral("Door 3 forced"));
    Send(QStringLiteral("Gate camera lost"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return Manager::Instance()->GetQueue().front().state == CEmailManager::kSending; }, kGenerousMs));
    EXPECT_TRUE(QueueShown(dialog));
    const QString recipients = QStringLiteral("ops@example.org; night@example.org");
    EXPECT_EQ(Rows(dialog), (std::vector<QStringList>{{"Door 3 forced", recipients, "Sending", "1"},
                                                      {"Gate camera lost", recipients, "Waiting", "0"}}));

    // A mail without a server cannot go: it is not queued.
    m_config.param.SMTPAddress.clear();
    QSignalSpy refused(Manager::Instance(), &CEmailManager::SignalEmailFinished);
    Send(QStringLiteral("Lobby motion"));
    ASSERT_TRUE(refused.wait(kGenerousMs));
    EXPECT_EQ(Rows(dialog).size(), 2u);
    Screenshot(QStringLiteral("mail-queue"), &dialog);

    // A mail the server did not take stays, saying why.
    Manager::ReleaseInstance();
    m_config.param.SMTPAddress = "127.0.0.1";
    m_config.param.SMTPPort = CSmtpSink::ClosedPort();
    Manager::Instance()->SetEmailConfig(&m_config);
    CEmailMgrDialog failed(nullptr);
    QSignalSpy finished(Manager::Instance(), &CEmailManager::SignalEmailFinished);
    Send(QStringLiteral("Lobby motion"));
    ASSERT_TRUE(finished.wait(kGenerousMs));
    EXPECT_EQ(Rows(failed), (std::vector<QStringList>{{"Lobby motion", recipients, "Not sent", "1"}}));
    const QAbstractItemModel* model = failed.findChild<CorvaGUIToolkit::CTableView*>("m_pQueueTable")->model();
    EXPECT_EQ(model->index(0, 3).data(Qt::ToolTipRole).toString(),
              "The e-mail was not sent: the e-mail server cannot be reached.");
}

}  // namespace email_mgr_dialog_test
}  // namespace corvane::test
