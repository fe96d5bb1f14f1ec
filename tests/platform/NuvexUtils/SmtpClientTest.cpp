#include "NuvexUtils/NuvexSmtpClient.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "NuvexUtils/SmtpTransfer.h"
#include "SimulatedSite/Site.h"
#include "support/SmtpSink.h"

namespace nuvex_utils_smtp_test {

using corvane::test::CSmtpSink;

const char kSubject[] = "Email Test";
const char kBody[] = "Email test send successful.";
const char kAttachmentName[] = "Test attachment name.txt";
const char kAttachment[] = "Test attachment content.";

void Copy(char* field, std::size_t size, const std::string& text)
{
    std::strncpy(field, text.c_str(), size - 1);
}

tagNVX_UTILS_SMTP_PARAM Param(std::uint16_t port, std::int32_t encryption, const std::string& password)
{
    tagNVX_UTILS_SMTP_PARAM param;
    std::memset(&param, 0, sizeof param);
    param.encryption = encryption;
    param.reserved1 = 1;
    Copy(param.serverAddress, sizeof param.serverAddress, "127.0.0.1");
    param.port = port;
    Copy(param.sender, sizeof param.sender, "desk@example.org");
    Copy(param.subject, sizeof param.subject, kSubject);
    Copy(param.userName, sizeof param.userName, CSmtpSink::kLogin);
    Copy(param.password, sizeof param.password, password);
    param.authentication = 1;
    param.connectTimeout = param.sendTimeout = param.receiveTimeout = 30000;
    return param;
}

// One mail as the options dialog's test sends it; the last error of the
// first failing call, NUTILS_ERR_NONE when all went through. The handle is
// destroyed in any case.
std::uint32_t Send(const tagNVX_UTILS_SMTP_PARAM& param, const std::vector<std::string>& recipients)
{
    const int handle = NVX_SMTPCLIENT_Create(&param);
    if (handle == -1)
        return NVX_UTILS_GetLastError();
    bool sent = true;
    for (const std::string& recipient : recipients)
        sent = sent && NVX_SMTPCLIENT_AddRecipient(handle, 0, recipient.c_str(), 0);
    const tagSMTP_MAIL_BODY body{0, kBody, sizeof kBody};
    sent = sent && NVX_SMTPCLIENT_AddAttachment(handle, NVX_SMTP_ATTACHMENT_MEMORY, kAttachmentName, kAttachment,
                                                sizeof kAttachment);
    sent = sent && NVX_SMTPCLIENT_SetMailBody(handle, &body);
    sent = sent && NVX_SMTPCLIENT_SendMail(handle, 0, 0);
    const std::uint32_t error = sent ? NUTILS_ERR_NONE : NVX_UTILS_GetLastError();
    EXPECT_TRUE(NVX_SMTPCLIENT_Destroy(handle));
    return error;
}

class SmtpClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!CSmtpSink::Python())
            GTEST_SKIP() << "python3 with aiosmtpd (Debian python3-aiosmtpd) is needed for a local SMTP server";
        simsite::CSite::Instance()->Reset();
    }
    void TearDown() override { NuvexUtils::SetSmtpTrustedCertificates(std::string()); }

    // A sink in that mode whose certificate, if any, is trusted.
    void Start(CSmtpSink& sink, CSmtpSink::Mode mode, bool trusted = true)
    {
        QString error;
        ASSERT_TRUE(sink.Start(mode, error)) << error.toStdString();
        NuvexUtils::SetSmtpTrustedCertificates(trusted ? sink.CertificateFile().toStdString() : std::string());
    }
};

TEST_F(SmtpClientTest, OneMailArrivesWithItsTextAndAttachmentOverEveryEncryption)
{
    const struct
    {
        const char* name;
        CSmtpSink::Mode mode;
        std::int32_t encryption;
    } cases[] = {
        {"not encrypted", CSmtpSink::kPlain, NVX_SMTP_ENCRYPT_NONE},
        {"STARTTLS", CSmtpSink::kStartTls, NVX_SMTP_ENCRYPT_STARTTLS},
        {"SSL from the first byte", CSmtpSink::kImplicitTls, NVX_SMTP_ENCRYPT_SSL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSmtpSink sink;
        Start(sink, c.mode);
        EXPECT_EQ(
            Send(Param(sink.Port(), c.encryption, CSmtpSink::kPassword), {"ops@example.org", "night@example.org"}),
            NUTILS_ERR_NONE);
        const QJsonObject mail = sink.Received(1);
        EXPECT_TRUE(mail.value("authenticated").toBool());
        EXPECT_EQ(mail.value("rcpt_tos").toArray(), (QJsonArray{"ops@example.org", "night@example.org"}));
        EXPECT_EQ(mail.value("headers").toObject().value("Subject").toString(), kSubject);
        EXPECT_EQ(mail.value("body").toString().trimmed(), kBody);
        const QJsonArray attachments = mail.value("attachments").toArray();
        ASSERT_EQ(attachments.size(), 1);
        EXPECT_EQ(attachments[0].toObject().value("filename").toString(), kAttachmentName);
        EXPECT_EQ(QByteArray::fromBase64(attachments[0].toObject().value("content").toString().toLatin1()),
                  QByteArray(kAttachment))
            << "the zero byte that ends the text is not sent";
        EXPECT_TRUE(sink.Received(2).isEmpty());
    }
}

TEST_F(SmtpClientTest, AFailingServerOrSettingIsTheLastErrorAndNoMailGoes)
{
    const struct
    {
        const char* name;
        CSmtpSink::Mode mode;
        std::int32_t encryption;
        bool trusted;
        const char* password;
        const char* recipient;
        std::uint32_t timeoutMs;
        bool dead;
        std::uint32_t error;
    } cases[] = {
        {"wrong login", CSmtpSink::kPlain, NVX_SMTP_ENCRYPT_NONE, true, "wrong-Pa55", "ops@example.org", 30000, false,
         NUTILS_ERR_UNAUTHORIZED},
        {"refused recipient", CSmtpSink::kPlain, NVX_SMTP_ENCRYPT_NONE, true, CSmtpSink::kPassword,
         "refused@example.org", 30000, false, NUTILS_ERR_SMTP_REFUSED},
        {"dead server", CSmtpSink::kPlain, NVX_SMTP_ENCRYPT_NONE, true, CSmtpSink::kPassword, "ops@example.org", 30000,
         true, NUTILS_ERR_CONNECT},
        {"certificate nobody trusts, SSL", CSmtpSink::kImplicitTls, NVX_SMTP_ENCRYPT_SSL, false, CSmtpSink::kPassword,
         "ops@example.org", 30000, false, NUTILS_ERR_SMTP_SECURE},
        {"certificate nobody trusts, STARTTLS", CSmtpSink::kStartTls, NVX_SMTP_ENCRYPT_STARTTLS, false,
         CSmtpSink::kPassword, "ops@example.org", 30000, false, NUTILS_ERR_SMTP_SECURE},
        {"STARTTLS chosen, the server offers none", CSmtpSink::kPlain, NVX_SMTP_ENCRYPT_STARTTLS, true,
         CSmtpSink::kPassword, "ops@example.org", 30000, false, NUTILS_ERR_SMTP_SECURE},
        {"server silent past the record's limit", CSmtpSink::kStall, NVX_SMTP_ENCRYPT_NONE, true, CSmtpSink::kPassword,
         "ops@example.org", 100, false, NUTILS_ERR_TIMEOUT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSmtpSink sink;
        Start(sink, c.mode, c.trusted);
        tagNVX_UTILS_SMTP_PARAM param = Param(c.dead ? CSmtpSink::ClosedPort() : sink.Port(), c.encryption, c.password);
        param.connectTimeout = param.sendTimeout = param.receiveTimeout = c.timeoutMs;
        EXPECT_EQ(Send(param, {c.recipient}), c.error);
        EXPECT_TRUE(sink.Received(1).isEmpty());
    }
}

TEST_F(SmtpClientTest, EachCallIsJournalledInOrderWithoutThePassword)
{
    CSmtpSink sink;
    Start(sink, CSmtpSink::kPlain);
    ASSERT_EQ(Send(Param(sink.Port(), NVX_SMTP_ENCRYPT_NONE, CSmtpSink::kPassword), {"a@x", "b@y"}), NUTILS_ERR_NONE);
    std::vector<std::string> functions;
    for (const simsite::SdkCall& call : simsite::CSite::Instance()->GetJournal()) {
        functions.push_back(call.function);
        for (const std::string& argument : call.arguments)
            EXPECT_EQ(argument.find(CSmtpSink::kPassword), std::string::npos) << call.function;
    }
    EXPECT_EQ(functions, (std::vector<std::string>{"NVX_SMTPCLIENT_Create", "NVX_SMTPCLIENT_AddRecipient",
                                                   "NVX_SMTPCLIENT_AddRecipient", "NVX_SMTPCLIENT_AddAttachment",
                                                   "NVX_SMTPCLIENT_SetMailBody", "NVX_SMTPCLIENT_SendMail",
                                                   "NVX_SMTPCLIENT_Destroy"}));
}

TEST(SmtpClientInputTest, TextsThatOverrunTheirFieldOrBreakALineAreRefused)
{
    tagNVX_UTILS_SMTP_PARAM unterminated = Param(25, NVX_SMTP_ENCRYPT_NONE, "pw");
    std::memset(unterminated.serverAddress, 'h', sizeof unterminated.serverAddress);
    tagNVX_UTILS_SMTP_PARAM headerInSubject = Param(25, NVX_SMTP_ENCRYPT_NONE, "pw");
    Copy(headerInSubject.subject, sizeof headerInSubject.subject, "Test\r\nBcc: spy@example.org");
    tagNVX_UTILS_SMTP_PARAM unknownEncryption = Param(25, 3, "pw");
    for (const auto* param : {&unterminated, &headerInSubject, &unknownEncryption}) {
        EXPECT_EQ(NVX_SMTPCLIENT_Create(param), -1);
        EXPECT_EQ(NVX_UTILS_GetLastError(), NUTILS_ERR_PARAMETER);
    }
    const tagNVX_UTILS_SMTP_PARAM fine = Param(25, NVX_SMTP_ENCRYPT_NONE, "pw");
    const int handle = NVX_SMTPCLIENT_Create(&fine);
    ASSERT_NE(handle, -1);
    for (const char* address : {"", "a@x\r\nRCPT TO:<spy@example.org>", "a@x>", "a@x, b@y"}) {
        EXPECT_FALSE(NVX_SMTPCLIENT_AddRecipient(handle, 0, address, 0)) << address;
        EXPECT_EQ(NVX_UTILS_GetLastError(), NUTILS_ERR_PARAMETER) << address;
    }
    EXPECT_FALSE(NVX_SMTPCLIENT_SendMail(handle, 0, 0)) << "no recipient";
    EXPECT_TRUE(NVX_SMTPCLIENT_Destroy(handle));
    EXPECT_FALSE(NVX_SMTPCLIENT_SendMail(handle, 0, 0));
    EXPECT_EQ(NVX_UTILS_GetLastError(), NUTILS_ERR_UNKNOWN_HANDLE);
}

}  // namespace nuvex_utils_smtp_test
