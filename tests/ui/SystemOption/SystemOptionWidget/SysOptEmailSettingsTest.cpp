#include "ui/SystemOption/SystemOptionWidget/SysOptEmailSettings.h"

#include <mutex>
#include <thread>

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "CorvaGUIToolkit/DialogScript.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexUtils/SmtpTransfer.h"
#include "SimulatedSite/Site.h"
#include "SystemOption/SystemOptionTest.h"
#include "libFoundry/Singleton.h"
#include "logical/System/EmailConfig.h"
#include "logical/System/SystemManager.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "support/ShownTip.h"
#include "support/SmtpSink.h"

namespace corvane::test {

namespace {

CEmailConfig& Email()
{
    return *Foundry::CSingleton<CSystemManager>::Instance()->GetEmailConfig();
}

const QString kClearLoginWarning =
    QStringLiteral("The e-mail password is sent unencrypted: choose SSL or STARTTLS to protect it.");

}  // namespace

TEST_F(SystemOptionWidgetTest, EmailReceiversSplitIntoThreeFieldsAndSaveWithTheirSeparators)
{
    const struct
    {
        const char* name;
        std::string stored;
        QStringList shown;
        std::string saved;
    } cases[] = {
        {"two receivers", "a@x;b@y", {"a@x", "b@y", ""}, "a@x;b@y;"},
        {"four parts keep three", "a@x;b@y;c@z;d@w", {"a@x", "b@y", "c@z"}, "a@x;b@y;c@z"},
        {"none", "", {"", "", ""}, ";;"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Email().SetEmialTo(c.stored));
        ASSERT_TRUE(Email().Save());
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
        const QStringList shown{Field<QLineEdit>(dialog, "m_pEditEmailTo1")->text(),
                                Field<QLineEdit>(dialog, "m_pEditEmailTo2")->text(),
                                Field<QLineEdit>(dialog, "m_pEditEmailTo3")->text()};
        EXPECT_EQ(shown, c.shown) << c.name;
        SaveShownPage(dialog);
        EXPECT_EQ(Email().GetEmialTo(), c.saved) << c.name;
    }
}

TEST_F(SystemOptionWidgetTest, EmailPortTextAndQuotesAreCheckedFieldByField)
{
    const struct
    {
        const char* name;
        const char* field;
        QString text;
        bool changed;
        const char* tip;  // null: accepted
    } cases[] = {
        {"a port written with a leading zero", "m_pEditSmtpPort", QStringLiteral("025"), true, nullptr},
        {"no port", "m_pEditSmtpPort", QString(), true, "SMTP port No. ranges from 1 to 65535."},
        {"a quote in the server", "m_pEditSmtpServer", QStringLiteral("mail'host"), true,
         "SMTP cannot contain the following symbol (')."},
        {"a quote in the first receiver", "m_pEditEmailTo1", QStringLiteral("o'brien@x"), true,
         "Address cannot contain the following symbol (')."},
        {"a quote in the second receiver passes", "m_pEditEmailTo2", QStringLiteral("o'brien@x"), true, nullptr},
        {"a receiver of exactly 48 characters", "m_pEditEmailTo3", QString(44, 'r') + QStringLiteral("@x.y"), true,
         nullptr},
    };
    for (const auto& c : cases) {
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
        dialog.show();
        Field<QLineEdit>(dialog, c.field)->setText(c.text);
        Corvane::CBaseSysOpt* page = dialog.CurrentPage();
        EXPECT_EQ(page->IsChanged(), c.changed) << c.name;
        EXPECT_EQ(page->CheckInputValid(), c.tip == nullptr) << c.name;
        if (c.tip) {
            ASSERT_NE(ShownTip(), nullptr) << c.name;
            EXPECT_EQ(ShownTip()->text(), c.tip) << c.name;
        }
    }
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
    EXPECT_EQ(Field<QLineEdit>(dialog, "m_pEditEmailTo1")->maxLength(), 48);
    EXPECT_TRUE(Field<QLineEdit>(dialog, "m_pEditEmailTo1")->validator()) << "addresses have their validator";
    EXPECT_FALSE(Field<QCheckBox>(dialog, "m_pSslCbox")->isVisibleTo(&dialog));
    Screenshot(QStringLiteral("SystemOptionEmail"), &dialog);
}

TEST_F(SystemOptionWidgetTest, SavingALoginWithoutEncryptionWarnsThatThePasswordGoesInClear)
{
    const struct
    {
        const char* name;
        bool login;
        const char* encryption;
        QStringList notices;
    } cases[] = {
        {"login, not encrypted", true, "m_pRadioOff", {"Save successful.", kClearLoginWarning}},
        {"login over STARTTLS", true, "m_pRadioTLS", {"Save successful."}},
        {"no login", false, "m_pRadioOff", {"Save successful."}},
    };
    for (const auto& c : cases) {
        Dataloom::CInformationMgr().CloseAllNotices();
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
        auto* login = Field<QCheckBox>(dialog, "m_pCheckBoxServerAuth");
        if (login->isChecked() != c.login)
            login->click();
        EXPECT_EQ(Field<QLineEdit>(dialog, "m_pEditPassword")->isEnabled(), c.login) << c.name;
        Field<QRadioButton>(dialog, c.encryption)->setChecked(true);
        SaveShownPage(dialog);
        QStringList notices = NoticeTexts();
        notices.sort();
        EXPECT_EQ(notices, c.notices) << c.name;
        EXPECT_EQ(Email().IsEnableSTARTTLS(), std::string(c.encryption) == "m_pRadioTLS") << c.name;
    }
}

// The test mail against a local SMTP server.
class TestEmailTest : public SystemOptionWidgetTest
{
protected:
    void SetUp() override
    {
        SystemOptionWidgetTest::SetUp();
        if (!CSmtpSink::Python())
            GTEST_SKIP() << "python3 with aiosmtpd (Debian python3-aiosmtpd) is needed for a local SMTP server";
        simsite::CSite::Instance()->Reset();
        // Which threads the SMTP client is called on.
        simsite::CSite::Instance()->SetCallDelay([this](const std::string& function) {
            if (function.rfind("NVX_SMTPCLIENT_", 0) == 0) {
                std::lock_guard<std::mutex> lock(m_threadMutex);
                m_callThreads.push_back(std::this_thread::get_id());
            }
        });
    }
    void TearDown() override
    {
        simsite::CSite::Instance()->SetCallDelay({});
        NuvexUtils::SetSmtpTrustedCertificates(std::string());
        SystemOptionWidgetTest::TearDown();
    }

    // The Email page filled in as an operator would, for a sink in that mode.
    void Fill(CSystemOptionWidget& dialog, const CSmtpSink& sink, const char* encryption, const char* password)
    {
        Field<QLineEdit>(dialog, "m_pEditSmtpServer")->setText(QStringLiteral("127.0.0.1"));
        Field<QLineEdit>(dialog, "m_pEditSmtpPort")->setText(QString::number(sink.Port()));
        auto* login = Field<QCheckBox>(dialog, "m_pCheckBoxServerAuth");
        if (!login->isChecked())
            login->click();
        Field<QLineEdit>(dialog, "m_pEditUserName")->setText(QString::fromLatin1(CSmtpSink::kLogin));
        Field<QLineEdit>(dialog, "m_pEditPassword")->setText(QString::fromLatin1(password));
        Field<QLineEdit>(dialog, "m_pEditEmailFrom")->setText(QStringLiteral("desk@example.org"));
        Field<QRadioButton>(dialog, encryption)->setChecked(true);
    }

    static std::vector<std::string> SmtpCalls()
    {
        std::vector<std::string> calls;
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetJournal()) {
            if (call.function.rfind("NVX_SMTPCLIENT_", 0) == 0)
                calls.push_back(call.function);
        }
        return calls;
    }

    std::mutex m_threadMutex;
    std::vector<std::thread::id> m_callThreads;
};

TEST_F(TestEmailTest, OneTestMailGoesFromAWorkerBehindAWaitAndFailuresNameTheirCause)
{
    const std::vector<std::string> sent{"NVX_SMTPCLIENT_Create",       "NVX_SMTPCLIENT_AddRecipient",
                                        "NVX_SMTPCLIENT_AddRecipient", "NVX_SMTPCLIENT_AddAttachment",
                                        "NVX_SMTPCLIENT_SetMailBody",  "NVX_SMTPCLIENT_SendMail",
                                        "NVX_SMTPCLIENT_Destroy"};
    const struct
    {
        const char* name;
        CSmtpSink::Mode mode;
        const char* encryption;
        const char* password;
        QString second;  // the second receiver
        bool dead;
        std::uint32_t timeoutMs;
        QStringList notices;
        bool delivered;
    } cases[] = {
        {"delivered over STARTTLS",
         CSmtpSink::kStartTls,
         "m_pRadioTLS",
         CSmtpSink::kPassword,
         QStringLiteral("night@example.org"),
         false,
         30000,
         {"Email test send successful."},
         true},
        {"delivered over SSL",
         CSmtpSink::kImplicitTls,
         "m_pRadioSSL",
         CSmtpSink::kPassword,
         QStringLiteral("night@example.org"),
         false,
         30000,
         {"Email test send successful."},
         true},
        {"a refused receiver",
         CSmtpSink::kStartTls,
         "m_pRadioTLS",
         CSmtpSink::kPassword,
         QStringLiteral("refused@example.org"),
         false,
         30000,
         {"Failed to send email.The mail server refused the sender, a receiver or the mail."},
         false},
        {"a wrong login",
         CSmtpSink::kStartTls,
         "m_pRadioTLS",
         "wrong-Pa55",
         QStringLiteral("night@example.org"),
         false,
         30000,
         {"Failed to send email.Incorrect user name or password."},
         false},
        {"a dead server",
         CSmtpSink::kPlain,
         "m_pRadioTLS",
         CSmtpSink::kPassword,
         QStringLiteral("night@example.org"),
         true,
         30000,
         {"Failed to send email.The server cannot be reached."},
         false},
        {"a server silent past a short limit",
         CSmtpSink::kStall,
         "m_pRadioOff",
         CSmtpSink::kPassword,
         QStringLiteral("night@example.org"),
         false,
         200,
         {kClearLoginWarning, "Failed to send email.The server did not answer in time."},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dataloom::CInformationMgr().CloseAllNotices();
        simsite::CSite::Instance()->ClearJournal();
        CorvaGUIToolkit::CDialogScript::Clear();
        m_callThreads.clear();
        CSmtpSink sink;
        QString error;
        ASSERT_TRUE(sink.Start(c.mode, error)) << error.toStdString();
        NuvexUtils::SetSmtpTrustedCertificates(sink.CertificateFile().toStdString());
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
        dialog.SetSmtpTimeout(c.timeoutMs);
        Fill(dialog, sink, c.encryption, c.password);
        if (c.dead)
            Field<QLineEdit>(dialog, "m_pEditSmtpPort")->setText(QString::number(CSmtpSink::ClosedPort()));
        Field<QLineEdit>(dialog, "m_pEditEmailTo1")->setText(QStringLiteral("ops@example.org"));
        Field<QLineEdit>(dialog, "m_pEditEmailTo2")->setText(c.second);
        const LogCapture log;

        Field<QPushButton>(dialog, "pTestEmailBtn")->click();

        QStringList notices = NoticeTexts();
        notices.sort();
        QStringList expected = c.notices;
        expected.sort();
        EXPECT_EQ(notices, expected);
        EXPECT_EQ(SmtpCalls(), sent) << "the handle is destroyed in every case";
        ASSERT_FALSE(CorvaGUIToolkit::CDialogScript::Journal().empty());
        EXPECT_EQ(CorvaGUIToolkit::CDialogScript::Journal().front().ClassName, "CorvaGUIToolkit::CChaseDialog");
        for (const std::thread::id& thread : m_callThreads)
            EXPECT_NE(thread, std::this_thread::get_id()) << "the GUI thread never waits on the server";
        EXPECT_EQ(log.Text().find(CSmtpSink::kPassword), std::string::npos);
        for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetJournal()) {
            for (const std::string& argument : call.arguments)
                EXPECT_EQ(argument.find(c.password), std::string::npos) << call.function;
        }
        const QJsonObject mail = sink.Received(1);
        EXPECT_EQ(!mail.isEmpty(), c.delivered);
        if (c.delivered) {
            EXPECT_EQ(mail.value("headers").toObject().value("Subject").toString(), "Email Test");
            EXPECT_EQ(mail.value("rcpt_tos").toArray(), (QJsonArray{"ops@example.org", "night@example.org"}));
            const QJsonArray attachments = mail.value("attachments").toArray();
            ASSERT_EQ(attachments.size(), 1);
            EXPECT_EQ(attachments[0].toObject().value("filename").toString(), "Test attachment name.txt");
            EXPECT_TRUE(sink.Received(2).isEmpty()) << "one mail";
        }
        if (c.mode == CSmtpSink::kStartTls && !c.delivered && c.second.startsWith("refused"))
            Screenshot(QStringLiteral("SystemOptionEmailTestFailed"), &dialog);
    }
}

TEST_F(TestEmailTest, TheTestSendsWhatThePageShowsToTheFilledReceiversOnly)
{
    CSmtpSink sink;
    QString error;
    ASSERT_TRUE(sink.Start(CSmtpSink::kPlain, error)) << error.toStdString();
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
    Fill(dialog, sink, "m_pRadioOff", CSmtpSink::kPassword);
    Field<QCheckBox>(dialog, "m_pCheckBoxServerAuth")->click();  // login off: no name or password goes
    Field<QLineEdit>(dialog, "m_pEditEmailTo3")->setText(QStringLiteral("third@example.org"));
    Field<QPushButton>(dialog, "pTestEmailBtn")->click();
    const QJsonObject mail = sink.Received(1);
    EXPECT_EQ(mail.value("rcpt_tos").toArray(), QJsonArray{"third@example.org"});
    EXPECT_FALSE(mail.value("authenticated").toBool());
    const std::vector<simsite::SdkCall> created = simsite::CSite::Instance()->GetCalls("NVX_SMTPCLIENT_Create");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].arguments.at(3), "0") << "authentication off";
    EXPECT_EQ(created[0].arguments.at(4), "") << "no user name";
    EXPECT_EQ(Email().GetEmialTo(), "") << "the test stores nothing";
}

TEST_F(TestEmailTest, WithoutReceiverOrTheSendRightNoMailIsTried)
{
    CSmtpSink sink;
    QString error;
    ASSERT_TRUE(sink.Start(CSmtpSink::kPlain, error)) << error.toStdString();
    {
        CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
        dialog.show();
        Fill(dialog, sink, "m_pRadioTLS", CSmtpSink::kPassword);
        Field<QPushButton>(dialog, "pTestEmailBtn")->click();
        ASSERT_NE(ShownTip(), nullptr);
        EXPECT_EQ(ShownTip()->text(), "At least one receiver needed.");
    }
    const char kOperatorPassword[] = "Op#2024pw";
    CreateUser("op", kOperatorPassword, UserRole::Operator);
    ASSERT_TRUE(Users().UserLogin("op", CUserConfig::PasswordDigest(kOperatorPassword)));
    CSystemOptionWidget dialog(nullptr, SystemOptionType::Email);
    Fill(dialog, sink, "m_pRadioTLS", CSmtpSink::kPassword);
    Field<QLineEdit>(dialog, "m_pEditEmailTo1")->setText(QStringLiteral("ops@example.org"));
    Field<QPushButton>(dialog, "pTestEmailBtn")->click();
    EXPECT_TRUE(SmtpCalls().empty());
    EXPECT_TRUE(sink.Received(1).isEmpty());
    EXPECT_FALSE(Field<QPushButton>(dialog, "m_pSaveBtn")->isEnabled()) << "nor the right to save";
}

}  // namespace corvane::test
