#include "logical/System/EmailConfig.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Entity/DatabaseSession/EncryptedDatabaseTest.h"
#include "System/ConfigTables.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace email_config_test {

// The stored row, each column as its text.
std::vector<std::string> StoredRow()
{
    Rowkeep::CSQLite3Recordset rs;
    ConfigDB().Execute("SELECT * FROM Email", rs);
    std::vector<std::string> row;
    for (int column = 0; !rs.IsEOF() && column < 9; ++column)
        row.push_back(rs.GetString(column));
    return row;
}

void Fill(CEmailConfig& config)
{
    config.SetSMTPAddress("smtp.example.org");
    config.SetSMTPPort(587);
    config.SetSMTPUserName("mailer");
    config.SetSMTPPassowrd("s3cret-pass");
    config.SetEmailFrom("O'Brien <alarm@example.org>");
    config.SetEmialTo("a@example.org;b@example.org");
    config.SetEnableSTARTTLS(true);
}

void ExpectDefaults(const CEmailConfig& config)
{
    EXPECT_EQ(config.GetSMTPAddress(), "");
    EXPECT_EQ(config.GetSMTPPort(), 25);
    EXPECT_EQ(config.GetSMTPUserName(), "");
    EXPECT_EQ(config.GetSMTPPassowrd(), "");
    EXPECT_EQ(config.GetEmailFrom(), "");
    EXPECT_EQ(config.GetEmialTo(), "");
    EXPECT_FALSE(config.IsEnableSSL());
    EXPECT_FALSE(config.IsEnableSTARTTLS());
    EXPECT_FALSE(config.IsEnableSmtpServerVerify());
    EXPECT_FALSE(config.IsAttachment());
}

class EmailConfigTest : public EncryptedDatabaseTest
{
protected:
    static CEmailConfig Reloaded(bool expectedResult = true)
    {
        CEmailConfig reloaded;
        EXPECT_EQ(reloaded.InitConfig(), expectedResult);
        return reloaded;
    }

    CEmailConfig m_config;
};

TEST_F(EmailConfigTest, AnEmptyTableGivesTheDefaults)
{
    EXPECT_FALSE(m_config.InitConfig());
    ExpectDefaults(m_config);
}

TEST_F(EmailConfigTest, TextsOverTheirWidthAreRefused)
{
    using Setter = bool (CEmailConfig::*)(const std::string&);
    using Getter = std::string (CEmailConfig::*)() const;
    struct Case
    {
        const char* what;
        Setter set;
        Getter get;
        std::size_t width;
    };
    const Case cases[] = {
        {"server", &CEmailConfig::SetSMTPAddress, &CEmailConfig::GetSMTPAddress, 256},
        {"user name", &CEmailConfig::SetSMTPUserName, &CEmailConfig::GetSMTPUserName, 64},
        {"password", &CEmailConfig::SetSMTPPassowrd, &CEmailConfig::GetSMTPPassowrd, 64},
        {"sender", &CEmailConfig::SetEmailFrom, &CEmailConfig::GetEmailFrom, 256},
        {"recipients", &CEmailConfig::SetEmialTo, &CEmailConfig::GetEmialTo, 512},
    };
    for (const Case& c : cases) {
        const std::string fits(c.width, 'x');
        EXPECT_TRUE((m_config.*c.set)(fits)) << c.what;
        EXPECT_FALSE((m_config.*c.set)(fits + "y")) << c.what;
        EXPECT_EQ((m_config.*c.get)(), fits) << c.what;
    }
    EXPECT_FALSE(m_config.SetAttachment(true));
    EXPECT_FALSE(m_config.IsAttachment());
}

TEST_F(EmailConfigTest, TheSettingsSurviveAReloadWithTheLoginEncrypted)
{
    Fill(m_config);
    ASSERT_TRUE(m_config.Save());

    const std::vector<std::string> row = StoredRow();
    ASSERT_EQ(row.size(), 9u);
    EXPECT_EQ(row[0], "smtp.example.org");
    EXPECT_EQ(row[1], "587");
    EXPECT_NE(row[2], "mailer");
    EXPECT_EQ(Decrypted(row[2]), "mailer");
    EXPECT_EQ(row[3].find("s3cret"), std::string::npos);
    EXPECT_EQ(Decrypted(row[3]), "s3cret-pass");
    EXPECT_EQ(row[4], "O'Brien <alarm@example.org>");

    const CEmailConfig reloaded = Reloaded();
    EXPECT_EQ(reloaded.GetSMTPAddress(), "smtp.example.org");
    EXPECT_EQ(reloaded.GetSMTPPort(), 587);
    EXPECT_EQ(reloaded.GetSMTPUserName(), "mailer");
    EXPECT_EQ(reloaded.GetSMTPPassowrd(), "s3cret-pass");
    EXPECT_EQ(reloaded.GetEmailFrom(), "O'Brien <alarm@example.org>");
    EXPECT_EQ(reloaded.GetEmialTo(), "a@example.org;b@example.org");
    EXPECT_TRUE(reloaded.IsEnableSTARTTLS());
}

TEST_F(EmailConfigTest, EachFlagHasItsOwnColumn)
{
    struct Case
    {
        const char* what;
        std::function<void(CEmailConfig&)> enable;
        std::function<bool(const CEmailConfig&)> isEnabled;
        std::vector<std::string> flagColumns;  // EnableSSL, EnableSmtpServerVerify, EnableSTARTTLS
    };
    const Case cases[] = {
        {"SSL", [](CEmailConfig& c) { c.SetEnableSSL(true); }, &CEmailConfig::IsEnableSSL, {"1", "0", "0"}},
        {"server verification",
         [](CEmailConfig& c) { c.SetEnableSmtpServerVerify(true); },
         &CEmailConfig::IsEnableSmtpServerVerify,
         {"0", "1", "0"}},
        {"STARTTLS",
         [](CEmailConfig& c) { c.SetEnableSTARTTLS(true); },
         &CEmailConfig::IsEnableSTARTTLS,
         {"0", "0", "1"}},
    };
    for (const Case& c : cases) {
        CEmailConfig config;
        c.enable(config);
        ASSERT_TRUE(config.Save()) << c.what;
        const std::vector<std::string> row = StoredRow();
        ASSERT_EQ(row.size(), 9u) << c.what;
        EXPECT_EQ(std::vector<std::string>(row.begin() + 6, row.end()), c.flagColumns) << c.what;
        EXPECT_TRUE(c.isEnabled(Reloaded())) << c.what;
    }
}

TEST_F(EmailConfigTest, ASecondSaveRewritesTheOneRow)
{
    Fill(m_config);
    ASSERT_TRUE(m_config.Save());
    m_config.SetSMTPPort(465);
    m_config.SetEnableSSL(true);
    ASSERT_TRUE(m_config.Save());
    EXPECT_EQ(StoredCount("Email"), 1);
    EXPECT_EQ(Reloaded().GetSMTPPort(), 465);
}

TEST_F(EmailConfigTest, SettingsBackAtTheDefaultsLeaveNoRow)
{
    Fill(m_config);
    ASSERT_TRUE(m_config.Save());
    EXPECT_TRUE(m_config.Default());
    ExpectDefaults(m_config);
    EXPECT_EQ(StoredCount("Email"), 0);
    ExpectDefaults(Reloaded(false));

    Fill(m_config);
    ASSERT_TRUE(m_config.Save());
    CEmailConfig cleared;
    EXPECT_TRUE(cleared.Save()) << "the defaults saved as such";
    EXPECT_EQ(StoredCount("Email"), 0);
}

TEST_F(EmailConfigTest, ALoginThatNoLongerDecryptsLoadsPartlyAndIsRewritten)
{
    Fill(m_config);
    ASSERT_TRUE(m_config.Save());
    struct Case
    {
        const char* column;
        const char* logged;
        std::string userName;  // as loaded
    };
    const Case cases[] = {
        {"SMTPUserName", "AESBase64Decode error, [not-base64!]", ""},
        {"SMTPPwd", "AESBase64Decode error, []", "mailer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        ASSERT_TRUE(m_config.Save());
        const std::string storedPwd = StoredRow()[3];
        ConfigDB().Execute(std::string("UPDATE Email SET ") + c.column + " = 'not-base64!'");
        LogCapture log;
        CEmailConfig damaged;
        damaged.SetEmailFrom("before@example.org");
        EXPECT_FALSE(damaged.InitConfig());
        EXPECT_TRUE(log.Contains("ERROR Vexl " + std::string(c.logged) + "\n")) << log.Text();
        EXPECT_EQ(log.Text().find(storedPwd), std::string::npos);
        EXPECT_EQ(damaged.GetSMTPAddress(), "smtp.example.org");
        EXPECT_EQ(damaged.GetSMTPPort(), 587);
        EXPECT_EQ(damaged.GetSMTPUserName(), c.userName);
        EXPECT_EQ(damaged.GetEmailFrom(), "before@example.org") << "fields after the failure keep their values";

        damaged.SetSMTPUserName("mailer2");
        damaged.SetSMTPPassowrd("pass2");
        ASSERT_TRUE(damaged.Save());
        EXPECT_EQ(StoredCount("Email"), 1);
        EXPECT_EQ(Reloaded().GetSMTPPassowrd(), "pass2");
    }
}

TEST_F(EmailConfigTest, NothingIsWrittenWhenTheLoginCannotBeEncrypted)
{
    Fill(m_config);
    ASSERT_TRUE(m_config.Save());
    const std::vector<std::string> before = StoredRow();
    m_config.SetSMTPPort(2525);
    LogCapture log;
    BreakAESParams();
    EXPECT_FALSE(m_config.Save());
    EXPECT_TRUE(log.Contains("ERROR Vexl Base64Encode error, [mailer]\n")) << log.Text();
    EXPECT_EQ(log.Text().find("s3cret"), std::string::npos);
    EXPECT_EQ(StoredRow(), before);
}

}  // namespace email_config_test
}  // namespace corvane::test
