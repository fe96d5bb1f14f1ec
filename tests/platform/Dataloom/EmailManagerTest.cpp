#include "Dataloom/EmailManager.h"

#include <gtest/gtest.h>

#include <optional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexUtils/SmtpTransfer.h"
#include "logical/PublicInterface/EmailParamStruct.h"
#include "logical/PublicInterface/IEmailConfig.h"
#include "EmailConfigStub.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"
#include "support/SmtpSink.h"

namespace email_manager_test {

// What the local server accepts (SmtpSink.py).
const char* const kLogin = corvane::test::CSmtpSink::kLogin;
const char* const kPassword = corvane::test::CSmtpSink::kPassword;
constexpr int kGenerousMs = 60000;

using CEmailConfigStub = corvane::test::CEmailConfigStub;

std::uint16_t ClosedPort()
{
    return corvane::test::CSmtpSink::ClosedPort();
}

class EmailManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!corvane::test::CSmtpSink::Python())
            GTEST_SKIP() << "python3 with the aiosmtpd package (Debian python3-aiosmtpd) is needed for a local SMTP "
                            "server; the SMTP tests are skipped";
        QString error;
        ASSERT_TRUE(m_sink.Start(corvane::test::CSmtpSink::kPlain, error)) << error.toStdString();
        m_port = m_sink.Port();

        m_config.param.SMTPAddress = "127.0.0.1";
        m_config.param.SMTPPort = m_port;
        m_config.param.SMTPUserName = kLogin;
        m_config.param.SMTPPassword = kPassword;
        m_config.param.EmailFrom = "Alarm Desk <desk@example.org>";
        m_config.param.EmailTo =
            "ops@example.org; Zentrale S\xC3\xBC"
            "d <south@example.org>;night@example.org";
        m_manager.SetEmailConfig(&m_config);
    }

    void TearDown() override
    {
        Notices()->CloseAllNotices();
        Notices()->ClearEventList();
    }

    static Dataloom::CInformationMgr* Notices()
    {
        return CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    }

    // Sends and waits for the manager's word; answers the failure.
    int Send(const QString& subject, const QString& body, const QStringList& attachments = {})
    {
        QSignalSpy finished(&m_manager, &CEmailManager::SignalEmailFinished);
        m_manager.CreateEmail(nullptr, subject, body, attachments, 0, 1);
        EXPECT_EQ(finished.count(), 0) << "CreateEmail returns before the mail is sent";
        if (!finished.wait(kGenerousMs))
            return -1;
        return finished.takeFirst().at(0).toInt();
    }

    // The n-th mail the server accepted, as its mail parser read it.
    QJsonObject Received(int n) const { return m_sink.Received(n); }

    corvane::test::CSmtpSink m_sink;
    quint16 m_port = 0;
    CEmailConfigStub m_config;
    CEmailManager m_manager;
};

QString Unix(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

TEST_F(EmailManagerTest, AnAlarmMailArrivesWithItsSubjectBodyAndRecipientsAndNoInjectedHeader)
{
    const QString subject = QString::fromUtf8(
        "Bewegungserkennung T\xC3\xBCr S\xC3\xBC"
        "d\r\nBcc: intruder@evil.example");
    const QString body = QString::fromUtf8(
        "Alarm Time: 2024-03-05 07:08:09\nAlarm Source: Kamera T\xC3\xBCr\n"
        "Alarm Detail: \xE7\xA7\xBB\xE5\x8A\xA8\n.\nBcc: not a header");
    const corvane::test::LogCapture log;

    ASSERT_EQ(Send(subject, body), CEmailManager::kSent);

    const QJsonObject mail = Received(1);
    ASSERT_FALSE(mail.isEmpty());
    const QJsonObject headers = mail.value("headers").toObject();
    EXPECT_EQ(headers.value("Subject").toString(), QString::fromUtf8("Bewegungserkennung T\xC3\xBCr S\xC3\xBC"
                                                                     "d Bcc: intruder@evil.example"));
    EXPECT_FALSE(mail.value("header_names").toArray().contains(QStringLiteral("Bcc")));
    EXPECT_EQ(Unix(mail.value("body").toString()), body);
    EXPECT_EQ(mail.value("body_encoding").toString(), "base64");
    EXPECT_EQ(mail.value("mail_from").toString(), "desk@example.org");
    EXPECT_EQ(mail.value("rcpt_tos").toArray(),
              (QJsonArray{"ops@example.org", "south@example.org", "night@example.org"}));
    EXPECT_EQ(headers.value("From").toString(), "Alarm Desk <desk@example.org>");
    EXPECT_EQ(headers.value("To").toString(), QString::fromUtf8("ops@example.org, Zentrale S\xC3\xBC"
                                                                "d <south@example.org>, night@example.org"));
    EXPECT_FALSE(headers.value("Date").toString().isEmpty());
    EXPECT_TRUE(headers.value("Message-ID").toString().endsWith("@example.org>"));
    EXPECT_TRUE(mail.value("authenticated").toBool());
    EXPECT_TRUE(log.Contains("sent to ops@example.org")) << log.Text();
    EXPECT_TRUE(log.Contains("send type 0, operation type 1")) << log.Text();
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(EmailManagerTest, AttachedFilesArriveAsTheyWereAndAnUnreadableOneIsLeftOut)
{
    QTemporaryDir files;
    const QString picture = files.filePath(QStringLiteral("Kamera 1.jpg"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray bytes("\xff\xd8\xff\xe0 picture\r\n--=_ bytes", 24);
    file.write(bytes);
    file.close();
    const corvane::test::LogCapture log;

    ASSERT_EQ(Send(QStringLiteral("Pictures"), QStringLiteral("two"), {picture, files.filePath("gone.jpg")}),
              CEmailManager::kSent);

    const QJsonArray attachments = Received(1).value("attachments").toArray();
    ASSERT_EQ(attachments.size(), 1);
    EXPECT_EQ(attachments[0].toObject().value("filename").toString(), "Kamera 1.jpg");
    EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value("content").toString().toLatin1()), bytes);
    EXPECT_TRUE(log.Contains("gone.jpg")) << log.Text();
}

// An encrypted connection is only as good as the certificate behind it: an
// alarm mail goes only to a server whose certificate is trusted.
TEST_F(EmailManagerTest, AnEncryptedMailGoesOnlyToAServerWithATrustedCertificate)
{
    const struct
    {
        const char* what;
        corvane::test::CSmtpSink::Mode mode;
        bool trusted;
        CEmailManager::Failure failure;
    } cases[] = {
        {"STARTTLS, trusted", corvane::test::CSmtpSink::kStartTls, true, CEmailManager::kSent},
        {"STARTTLS, untrusted", corvane::test::CSmtpSink::kStartTls, false, CEmailManager::kSecureFailed},
        {"SSL, untrusted", corvane::test::CSmtpSink::kImplicitTls, false, CEmailManager::kSecureFailed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        corvane::test::CSmtpSink sink;
        QString error;
        ASSERT_TRUE(sink.Start(c.mode, error)) << error.toStdString();
        NuvexUtils::SetSmtpTrustedCertificates(c.trusted ? sink.CertificateFile().toStdString() : std::string());
        m_config.param.SMTPPort = sink.Port();
        m_config.param.EnableSTARTTLS = c.mode == corvane::test::CSmtpSink::kStartTls;
        m_config.param.EnableSSL = c.mode == corvane::test::CSmtpSink::kImplicitTls;
        EXPECT_EQ(Send(QStringLiteral("Alarm"), QStringLiteral("body")), c.failure);
        EXPECT_EQ(sink.Received(1).isEmpty(), c.failure != CEmailManager::kSent);
        NuvexUtils::SetSmtpTrustedCertificates(std::string());
    }
}

TEST_F(EmailManagerTest, MailsCreatedInARowAreAllSentInTurn)
{
    QSignalSpy finished(&m_manager, &CEmailManager::SignalEmailFinished);
    for (int i = 1; i <= 3; ++i)
        m_manager.CreateEmail(nullptr, QStringLiteral("Alarm %1").arg(i), QStringLiteral("body"), {}, 0, 1);

    while (finished.count() < 3)
        ASSERT_TRUE(finished.wait(kGenerousMs));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(finished.at(i - 1).at(0).toInt(), CEmailManager::kSent);
        EXPECT_EQ(Received(i).value("headers").toObject().value("Subject").toString(),
                  QStringLiteral("Alarm %1").arg(i));
    }
}

TEST_F(EmailManagerTest, AMailNotSentIsToldAndLoggedInOneLineWithoutThePassword)
{
    struct Case
    {
        const char* what;
        void (*breakSettings)(corvane::EmailParamStruct&);
        CEmailManager::Failure failure;
        const char* notice;
    };
    const Case cases[] = {
        {"no server", [](corvane::EmailParamStruct& p) { p.SMTPAddress.clear(); }, CEmailManager::kNoSettings,
         "The e-mail was not sent: no e-mail server or recipient is set."},
        {"nothing listening", [](corvane::EmailParamStruct& p) { p.SMTPPort = ClosedPort(); },
         CEmailManager::kUnreachable, "The e-mail was not sent: the e-mail server cannot be reached."},
        // Told again: the mail before had a server and recipient.
        {"no recipient", [](corvane::EmailParamStruct& p) { p.EmailTo = " ; "; }, CEmailManager::kNoSettings,
         "The e-mail was not sent: no e-mail server or recipient is set."},
        {"wrong password", [](corvane::EmailParamStruct& p) { p.SMTPPassword = "wrong-Pa55"; },
         CEmailManager::kLoginRefused, "The e-mail was not sent: the e-mail server refused the user name or password."},
        {"recipient refused", [](corvane::EmailParamStruct& p) { p.EmailTo = "refused@example.org"; },
         CEmailManager::kRefused, "The e-mail was not sent: the e-mail server refused it."},
    };
    const corvane::EmailParamStruct working = m_config.param;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_config.param = working;
        c.breakSettings(m_config.param);
        Notices()->ClearEventList();
        const corvane::test::LogCapture log;

        EXPECT_EQ(Send(QStringLiteral("Alarm"), QStringLiteral("body")), c.failure);

        EXPECT_EQ(Notices()->GetEventList(), c.notice ? QStringList{c.notice} : QStringList());
        const std::string logged = log.Text();
        const std::size_t line = logged.find("E-mail (send type 0, operation type 1)");
        ASSERT_NE(line, std::string::npos) << logged;
        EXPECT_EQ(line, logged.rfind("E-mail (send type")) << "one line: " << logged;
        EXPECT_NE(logged.find("not sent", line), std::string::npos) << logged;
        EXPECT_EQ(logged.find(m_config.param.SMTPPassword), std::string::npos) << logged;
        EXPECT_EQ(logged.find(kPassword), std::string::npos) << logged;
    }
    EXPECT_TRUE(Received(1).isEmpty()) << "no mail got through";
}

// The alarms of a whole run may each send a mail: mail that is not set up is
// told again once a mail with a server and recipient came between, sent or
// not; any other failure is told again once a mail went between.
TEST_F(EmailManagerTest, MailNotSetUpIsToldAgainOnceAMailWithSettingsCameBetween)
{
    const corvane::EmailParamStruct working = m_config.param;
    const QString notSetUp = QStringLiteral("The e-mail was not sent: no e-mail server or recipient is set.");
    const QString unreachable = QStringLiteral("The e-mail was not sent: the e-mail server cannot be reached.");
    const struct
    {
        const char* what;
        void (*settings)(corvane::EmailParamStruct&);
        CEmailManager::Failure failure;
    } mails[] = {
        {"no server", [](corvane::EmailParamStruct& p) { p.SMTPAddress.clear(); }, CEmailManager::kNoSettings},
        {"nothing listening", [](corvane::EmailParamStruct& p) { p.SMTPPort = ClosedPort(); },
         CEmailManager::kUnreachable},
        {"no server again", [](corvane::EmailParamStruct& p) { p.SMTPAddress.clear(); }, CEmailManager::kNoSettings},
        {"working", [](corvane::EmailParamStruct&) {}, CEmailManager::kSent},
        {"no recipient", [](corvane::EmailParamStruct& p) { p.EmailTo.clear(); }, CEmailManager::kNoSettings},
        {"nothing listening again", [](corvane::EmailParamStruct& p) { p.SMTPPort = ClosedPort(); },
         CEmailManager::kUnreachable},
    };
    Notices()->ClearEventList();
    for (const auto& mail : mails) {
        m_config.param = working;
        mail.settings(m_config.param);
        EXPECT_EQ(Send(QStringLiteral("Alarm"), QStringLiteral("body")), mail.failure) << mail.what;
    }
    EXPECT_EQ(Notices()->GetEventList(), (QStringList{notSetUp, unreachable, notSetUp, notSetUp, unreachable}));
}

// Needs no server: nothing is sent.
TEST(EmailManagerWithoutSettingsTest, WithoutSettingsToReadEveryMailFailsAtOnceWithANotice)
{
    CEmailManager manager;
    Dataloom::CInformationMgr* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    notices->ClearEventList();
    QSignalSpy finished(&manager, &CEmailManager::SignalEmailFinished);

    manager.CreateEmail(nullptr, QStringLiteral("Alarm"), QStringLiteral("body"), {}, 0, 1);

    EXPECT_EQ(finished.count(), 0) << "CreateEmail returns first";
    EXPECT_TRUE(manager.GetQueue().empty()) << "a mail that cannot go is not queued";
    ASSERT_TRUE(finished.wait(kGenerousMs));
    EXPECT_EQ(finished.at(0).at(0).toInt(), CEmailManager::kNoSettings);
    EXPECT_TRUE(manager.GetQueue().empty());
    EXPECT_EQ(notices->GetEventList(),
              QStringList{QStringLiteral("The e-mail was not sent: no e-mail server or recipient is set.")});
    notices->CloseAllNotices();
    notices->ClearEventList();
}

int Occurrences(const std::string& text, const std::string& what)
{
    int count = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++count;
    return count;
}

// Needs no server: the one mail with settings goes to a port nobody listens on.
// Every alarm may ask for a mail: while mail is not set up, that is logged and
// told once however many alarms ask, and again once it was set up between.
TEST(EmailManagerWithoutSettingsTest, MailNotSetUpIsLoggedAndToldOnceUntilItWasSetUp)
{
    corvane::test::CEmailConfigStub config;
    CEmailManager manager;
    manager.SetEmailConfig(&config);
    Dataloom::CInformationMgr* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    notices->ClearEventList();
    const corvane::test::LogCapture log;
    const auto send = [&manager](int mails) {
        QSignalSpy finished(&manager, &CEmailManager::SignalEmailFinished);
        for (int alarm = 0; alarm < mails; ++alarm)
            manager.CreateEmail(nullptr, QStringLiteral("Alarm"), QStringLiteral("body"), {}, 0, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == mails; }, kGenerousMs));
    };
    const std::string logged = "operation type 1) not sent: no e-mail server or recipient is set";

    send(40);
    EXPECT_EQ(Occurrences(log.Text(), logged), 1) << log.Text();
    config.param.SMTPAddress = "127.0.0.1";
    config.param.SMTPPort = ClosedPort();
    config.param.EmailTo = "ops@example.org";
    send(1);
    config.param.EmailTo.clear();
    send(40);

    EXPECT_EQ(Occurrences(log.Text(), logged), 2) << log.Text();
    const QString notSetUp = QStringLiteral("The e-mail was not sent: no e-mail server or recipient is set.");
    EXPECT_EQ(notices->GetEventList(),
              (QStringList{notSetUp, QStringLiteral("The e-mail was not sent: the e-mail server cannot be reached."),
                           notSetUp}));
    notices->CloseAllNotices();
    notices->ClearEventList();
}

// Each alarm may send a mail: a failure that repeats is told once.
TEST(EmailManagerWithoutSettingsTest, TheSameFailureIsToldOnceWhileEveryMailIsReported)
{
    CEmailManager manager;
    Dataloom::CInformationMgr* notices = CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance();
    notices->ClearEventList();
    QSignalSpy finished(&manager, &CEmailManager::SignalEmailFinished);

    for (int alarm = 0; alarm < 3; ++alarm)
        manager.CreateEmail(nullptr, QStringLiteral("Alarm"), QStringLiteral("body"), {}, 0, 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 3; }, kGenerousMs));
    EXPECT_EQ(notices->GetEventList(),
              QStringList{QStringLiteral("The e-mail was not sent: no e-mail server or recipient is set.")});
    notices->CloseAllNotices();
    notices->ClearEventList();
}

// A mail is queued when made and leaves the queue once sent; one not sent
// stays with the reason and the times sending began. A mail without a server
// or recipient is never queued: at three alarms a second it would fill the
// queue with mails that cannot go.
TEST_F(EmailManagerTest, TheQueueHoldsEachMailUntilItIsSent)
{
    const corvane::EmailParamStruct working = m_config.param;
    const struct
    {
        const char* what;
        void (*settings)(corvane::EmailParamStruct&);
        bool queued;
        bool stays;
        int attempts;
        CEmailManager::Failure failure;
    } cases[] = {
        {"sent", [](corvane::EmailParamStruct&) {}, true, false, 0, CEmailManager::kSent},
        {"no server", [](corvane::EmailParamStruct& p) { p.SMTPAddress.clear(); }, false, false, 0,
         CEmailManager::kNoSettings},
        {"no recipient", [](corvane::EmailParamStruct& p) { p.EmailTo.clear(); }, false, false, 0,
         CEmailManager::kNoSettings},
        {"nothing listening", [](corvane::EmailParamStruct& p) { p.SMTPPort = ClosedPort(); }, true, true, 1,
         CEmailManager::kUnreachable},
    };
    for (const auto& c : cases) {
        CEmailManager manager;
        m_config.param = working;
        c.settings(m_config.param);
        manager.SetEmailConfig(&m_config);
        QSignalSpy finished(&manager, &CEmailManager::SignalEmailFinished);
        manager.CreateEmail(nullptr, QStringLiteral("Alarm"), QStringLiteral("body"), {}, 0, 1);
        if (!c.queued) {
            EXPECT_TRUE(manager.GetQueue().empty()) << c.what;
            ASSERT_TRUE(finished.wait(kGenerousMs)) << c.what;
            EXPECT_EQ(finished.at(0).at(0).toInt(), c.failure) << c.what;
            EXPECT_TRUE(manager.GetQueue().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(manager.GetQueue().size(), 1u) << c.what;
        EXPECT_EQ(manager.GetQueue()[0].state, CEmailManager::kWaiting) << c.what;
        EXPECT_EQ(manager.GetQueue()[0].attempts, 0) << c.what;
        EXPECT_EQ(manager.GetQueue()[0].subject, "Alarm") << c.what;

        ASSERT_TRUE(finished.wait(kGenerousMs)) << c.what;
        ASSERT_EQ(manager.GetQueue().size(), c.stays ? 1u : 0u) << c.what;
        if (!c.stays)
            continue;
        const CEmailManager::QueuedMail& mail = manager.GetQueue()[0];
        EXPECT_EQ(mail.state, CEmailManager::kNotSent) << c.what;
        EXPECT_EQ(mail.attempts, c.attempts) << c.what;
        EXPECT_EQ(mail.failure, c.failure) << c.what;
    }
}

// Behind a mail that the server holds up, the others wait their turn.
TEST_F(EmailManagerTest, MailsBehindTheOneOnItsWayWait)
{
    corvane::test::CSmtpSink stalling;
    QString error;
    ASSERT_TRUE(stalling.Start(corvane::test::CSmtpSink::kStall, error)) << error.toStdString();
    m_config.param.SMTPPort = stalling.Port();
    for (int i = 1; i <= 3; ++i)
        m_manager.CreateEmail(nullptr, QStringLiteral("Alarm %1").arg(i), QStringLiteral("body"), {}, 0, 1);
    const std::vector<CEmailManager::QueuedMail>& queue = m_manager.GetQueue();
    ASSERT_TRUE(QTest::qWaitFor([&] { return queue[0].state == CEmailManager::kSending; }, kGenerousMs));
    ASSERT_EQ(queue.size(), 3u);
    const CEmailManager::MailState states[] = {CEmailManager::kSending, CEmailManager::kWaiting,
                                               CEmailManager::kWaiting};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(queue[i].subject, QStringLiteral("Alarm %1").arg(i + 1));
        EXPECT_EQ(queue[i].state, states[i]) << i;
        EXPECT_EQ(queue[i].attempts, i == 0 ? 1 : 0) << i;
    }
}

// Every alarm may send a mail: of those not sent, the newest are kept.
TEST_F(EmailManagerTest, TheQueueKeepsTheNewestMailsNotSent)
{
    m_config.param.SMTPPort = ClosedPort();
    CEmailManager manager;
    manager.SetEmailConfig(&m_config);
    QSignalSpy finished(&manager, &CEmailManager::SignalEmailFinished);
    const int made = CEmailManager::kKeptNotSent + 2;
    for (int alarm = 1; alarm <= made; ++alarm)
        manager.CreateEmail(nullptr, QStringLiteral("Alarm %1").arg(alarm), QStringLiteral("body"), {}, 0, 1);

    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == made; }, kGenerousMs));
    const std::vector<CEmailManager::QueuedMail>& queue = manager.GetQueue();
    ASSERT_EQ(queue.size(), static_cast<std::size_t>(CEmailManager::kKeptNotSent));
    EXPECT_EQ(queue.front().subject, "Alarm 3");
    EXPECT_EQ(queue.back().subject, QStringLiteral("Alarm %1").arg(made));
}

// Behind a server that holds every mail up, alarms would queue mails without
// end: past kMostQueued a mail is refused, told once and logged.
TEST_F(EmailManagerTest, MailsBeyondTheMostQueuedAreRefusedAndToldOnce)
{
    corvane::test::CSmtpSink stalling;
    QString error;
    ASSERT_TRUE(stalling.Start(corvane::test::CSmtpSink::kStall, error)) << error.toStdString();
    m_config.param.SMTPPort = stalling.Port();
    Notices()->ClearEventList();
    QSignalSpy finished(&m_manager, &CEmailManager::SignalEmailFinished);
    const int made = CEmailManager::kMostQueued + 3;
    for (int alarm = 1; alarm <= made; ++alarm)
        m_manager.CreateEmail(nullptr, QStringLiteral("Alarm %1").arg(alarm), QStringLiteral("body"), {}, 0, 1);

    const std::vector<CEmailManager::QueuedMail>& queue = m_manager.GetQueue();
    ASSERT_EQ(queue.size(), static_cast<std::size_t>(CEmailManager::kMostQueued));
    EXPECT_EQ(queue.back().subject, QStringLiteral("Alarm %1").arg(CEmailManager::kMostQueued));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 3; }, kGenerousMs));
    for (const QList<QVariant>& result : finished)
        EXPECT_EQ(result.at(0).toInt(), CEmailManager::kQueueFull);
    EXPECT_EQ(Notices()->GetEventList(),
              QStringList{QStringLiteral("The e-mail was not sent: too many e-mails are waiting to be sent.")});
    EXPECT_EQ(queue.size(), static_cast<std::size_t>(CEmailManager::kMostQueued));
}

}  // namespace email_manager_test
