#include "controller/ClientUpdate/ClientUpdateManager.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVersionNumber>

#include "CorvaneVersion.h"
#include "NuvexUtils/NuvexUtils.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/LogCapture.h"
#include "support/UpdateService.h"

namespace corvane::test {
namespace client_update_manager_test {

using Source = ClientUpdateManager::ClientCodeSource;
using Reply = ClientUpdateManager::SKYLET_DEVICEPACKAGE_RSPPARAM;

const char kEdgeCode[] =
    "00000002000009000000000100000002000000010000000100000001ffffffff0200000500191128ffffffff";

Source EnglishOnly()
{
    Source source;
    source.configValue = QStringLiteral("1");
    source.languages = {0};
    source.buildVersion = "V2.0.0.5";
    source.compileDate = "20191128";
    return source;
}

// Field n (from 1) of a client code.
std::string Field(const std::string& code, int n)
{
    return code.substr(static_cast<std::size_t>(n - 1) * 8, 8);
}

TEST(ClientUpdateCodeTest, TheCodeDescribesLanguageConfigurationVersionAndDate)
{
    const struct
    {
        const char* what;
        std::function<void(Source&)> change;
        const char* code;  // whole, or empty for none
        int field;         // else the field that differs from the first case
        const char* value;
    } cases[] = {
        {"English only, value 1, V2.0.0.5 of 20191128", [](Source&) {}, kEdgeCode, 0, ""},
        {"Chinese only", [](Source& s) { s.languages = {1}; }, "", 5, "00000002"},
        {"two languages or more", [](Source& s) { s.languages = {4, 0}; }, "", 5, "00000003"},
        {"value 0", [](Source& s) { s.configValue = QStringLiteral("0"); }, "", 7, "00000002"},
        {"a value that is no number counts as 0", [](Source& s) { s.configValue = QStringLiteral("one"); }, "", 7,
         "00000002"},
        {"a custom V2.0.0.10 build 20191201: version",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.10 build 20191201"); }, "", 9, "02000010"},
        {"a custom V2.0.0.10 build 20191201: date",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.10 build 20191201"); }, "", 10, "00191201"},
        {"build is found in capitals and without a blank",
         [](Source& s) { s.customVersion = QStringLiteral("V3.1.2.4BUILD20200102"); }, "", 10, "00200102"},
        {"two characters before the date are skipped",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.5 build:20191201"); }, "", 10, "00191201"},
        {"a number above 99 widens the version; 8 characters count",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.100 build 20191201"); }, "", 9, "02000010"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Source source = EnglishOnly();
        c.change(source);
        const std::string code = ClientUpdateManager::FormClientCode(source);
        ASSERT_EQ(code.size(), 88u);
        if (c.field == 0) {
            EXPECT_EQ(code, c.code);
            continue;
        }
        EXPECT_EQ(Field(code, c.field), c.value);
        // The version and the date are the branding's together; the fixed fields never change.
        for (int field : {1, 2, 3, 4, 5, 6, 7, 8, 11}) {
            if (field != c.field) {
                EXPECT_EQ(Field(code, field), Field(kEdgeCode, field)) << "field " << field;
            }
        }
    }
}

TEST(ClientUpdateCodeTest, NoCodeIsFormedWithoutWhatItNeeds)
{
    const struct
    {
        const char* what;
        std::function<void(Source&)> change;
    } cases[] = {
        {"no value of key 3", [](Source& s) { s.configValue.reset(); }},
        {"value 2", [](Source& s) { s.configValue = QStringLiteral("2"); }},
        {"no language", [](Source& s) { s.languages.clear(); }},
        {"one language other than English and Chinese", [](Source& s) { s.languages = {7}; }},
        {"a custom version without build", [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.10"); }},
        {"no date within two characters after build",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.5 build - 20191201"); }},
        {"fewer than 8 characters after build", [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.5 build 2019"); }},
        {"a date that is not eight digits, which would reach the path",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0.0.5 build 2019/../x"); }},
        {"a custom version of fewer than four numbers",
         [](Source& s) { s.customVersion = QStringLiteral("V2.0 build 20191201"); }},
        {"a build version of fewer than four numbers", [](Source& s) { s.buildVersion = "V2.0.5"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Source source = EnglishOnly();
        c.change(source);
        EXPECT_EQ(ClientUpdateManager::FormClientCode(source), "");
    }
}

TEST(ClientUpdateCodeTest, TheCompileDateIsReadAsTheCompilerWritesIt)
{
    const struct
    {
        const char* buildDate;
        const char* date;
    } cases[] = {
        {"Nov 28 2019", "20191128"},
        {"Mar  5 2020", "20200305"},
        {"Dec 31 1999", "19991231"},
        {"??? 01 2021", "20210001"},  // no month name: month 0
        {"", "00000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClientUpdateManager::CompileDateOf(c.buildDate), c.date) << c.buildDate;
    // The client's date is its own unit's: a cached build of that unit, or one
    // on the day before this test's, is older than this test, never newer.
    const std::string compiled = ClientUpdateManager::GetCompileDate();
    ASSERT_EQ(compiled.size(), 8u);
    EXPECT_TRUE(QDate::fromString(QString::fromStdString(compiled), "yyyyMMdd").isValid()) << compiled;
    EXPECT_LE(compiled, ClientUpdateManager::CompileDateOf(__DATE__));
}

// The client's one version, as the project names it, is the code's version.
TEST(ClientUpdateCodeTest, TheBuildVersionIsTheProjectVersion)
{
    QVector<int> numbers = QVersionNumber::fromString(QStringLiteral(CORVANE_VERSION)).segments();
    ASSERT_FALSE(numbers.isEmpty());
    while (numbers.size() < 4)
        numbers.append(0);
    QString expected;
    for (int i = 0; i < 4; ++i)
        expected += QStringLiteral("%1").arg(numbers[i], 2, 10, QLatin1Char('0'));

    Source source = EnglishOnly();
    source.buildVersion = ClientUpdateManager::BuildVersionText();
    EXPECT_EQ(Field(ClientUpdateManager::FormClientCode(source), 9), expected.left(8).toStdString())
        << ClientUpdateManager::BuildVersionText();
}

TEST(ClientUpdateReplyTest, TheReplyIsReadByTheKindsItsKeysMustHave)
{
    const struct
    {
        const char* what;
        const char* body;
        bool parsed;
        int code;
        const char* message;
        const char* version;
        const char* packageUrl;
    } cases[] = {
        {"an offer",
         R"({"meta":{"code":200,"message":"OK","moreInfo":"m"},"packageInfo":{"version":"V2.1","packageUrl":"https://p/x"}})",
         true, 200, "OK", "V2.1", "https://p/x"},
        {"no JSON", "<html>", false, 0, "", "", ""},
        {"an array", "[1,2]", false, 0, "", "", ""},
        {"no meta", R"({"packageInfo":{"version":"V2"}})", false, 0, "", "", ""},
        {"an empty meta", R"({"meta":{},"packageInfo":{"version":"V2"}})", false, 0, "", "", ""},
        {"meta of another kind", R"({"meta":[200],"packageInfo":{"version":"V2"}})", false, 0, "", "", ""},
        {"meta without packageInfo: meta is kept", R"({"meta":{"code":404,"message":"none"}})", false, 404, "none",
         "", ""},
        {"an empty packageInfo", R"({"meta":{"code":200},"packageInfo":{}})", false, 200, "", "", ""},
        {"values of other kinds read as 0 and empty",
         R"({"meta":{"code":"200","message":{"a":1}},"packageInfo":{"version":[1],"packageUrl":5}})", true, 0, "", "",
         ""},
        {"a code beyond 32 bits reads as 0", R"({"meta":{"code":4294967496},"packageInfo":{"version":"V"}})", true, 0,
         "", "V", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reply reply;
        EXPECT_EQ(ClientUpdateManager::ParseUpdatePackageRsp(c.body, std::strlen(c.body), reply), c.parsed);
        EXPECT_EQ(reply.iCode, c.code);
        EXPECT_EQ(reply.strMessage, c.message);
        EXPECT_EQ(reply.strVersion, c.version);
        EXPECT_EQ(reply.strPackageUrl, c.packageUrl);
    }
    Reply reply;
    EXPECT_FALSE(ClientUpdateManager::ParseUpdatePackageRsp(nullptr, 0, reply));
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    EXPECT_FALSE(ClientUpdateManager::ParseUpdatePackageRsp(deep.data(), deep.size(), reply))
        << "nested deeper than the reader goes: refused, not thrown";
}

TEST(ClientUpdateReplyTest, TheMethodTextPicksTheMethodCode)
{
    const struct
    {
        const char* method;
        std::uint8_t code;
    } cases[] = {{"GET", NUTILS_HTTP_METHOD_GET},   {"PUT", NUTILS_HTTP_METHOD_PUT},
                 {"POST", NUTILS_HTTP_METHOD_POST}, {"DELETE", NUTILS_HTTP_METHOD_DELETE},
                 {"get", NUTILS_HTTP_METHOD_GET},   {"PATCH", NUTILS_HTTP_METHOD_GET}};
    const char url[] = "https://a/b";
    for (const auto& c : cases) {
        NUTILS_HTTP_EXCHANGE exchange{};
        exchange.method = 9;
        ClientUpdateManager::SetExchangeParam(exchange, c.method, url);
        EXPECT_EQ(exchange.method, c.code) << c.method;
        EXPECT_EQ(exchange.url, url);
        EXPECT_EQ(exchange.urlLength, 11u);
    }
}

// The whole check against the local HTTPS server.
class ClientUpdateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_bPreviousPrompt = Config()->GetInitiativePromptClientUpdate();
        Config()->SetInitiativePromptClientUpdate(true);
        ASSERT_TRUE(m_service.Start());
    }

    void TearDown() override { Config()->SetInitiativePromptClientUpdate(m_bPreviousPrompt); }

    static CSystemConfig* Config() { return Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig(); }
    static ClientUpdateManager* Manager() { return CUpdateService::Manager::Instance(); }

    static std::pair<QString, QString> NewVersion()
    {
        std::pair<QString, QString> info{"stale", "stale"};
        Manager()->GetNewVersionInfo(info.first, info.second);
        return info;
    }

    // The path the check asks for with this installation's code.
    static QString ExpectedPath()
    {
        Source source = EnglishOnly();
        source.buildVersion = ClientUpdateManager::BuildVersionText();
        source.compileDate = ClientUpdateManager::GetCompileDate();
        return QString::fromStdString("/v3/packages/" + ClientUpdateManager::FormClientCode(source) + "/111111111");
    }

    CUpdateService m_service;
    bool m_bPreviousPrompt = true;
};

TEST_F(ClientUpdateManagerTest, AnOfferIsAskedForByTheClientCodeKeptAndPrompted)
{
    m_service.Offer("V2.1.0.3", "https://packages.example/client.zip");
    EXPECT_EQ(NewVersion(), std::make_pair(QString(), QString())) << "nothing before a check";
    QSignalSpy prompt(Manager(), &ClientUpdateManager::SignalPromptUpdate);
    LogCapture log;

    Manager()->SyncCheckNewVersion();

    EXPECT_EQ(m_service.Sink().Requests(), QStringList{ExpectedPath()});
    EXPECT_EQ(ExpectedPath().size(), 13 + 88 + 10);
    EXPECT_EQ(prompt.count(), 1);
    EXPECT_EQ(NewVersion(), std::make_pair(QString("V2.1.0.3"), QString("https://packages.example/client.zip")));
    EXPECT_TRUE(log.Contains("HTTP 200")) << log.Text();
    EXPECT_FALSE(log.Contains("\"meta\"")) << "the body is not logged";
}

// Each reply that offers nothing leaves the last offer as it was and prompts nothing.
TEST_F(ClientUpdateManagerTest, AReplyThatOffersNothingChangesNothing)
{
    const QByteArray tooLarge = CUpdateService::Reply(200, "V9", "https://p/x", std::string(70 * 1024, 'm'));
    const struct
    {
        const char* what;
        int status;
        QByteArray body;
        const char* logged;
    } cases[] = {
        {"meta.code 200 with an empty packageUrl", 200, CUpdateService::Reply(200, "V9", ""), "HTTP 200"},
        {"meta present, packageInfo empty", 200, R"({"meta":{"code":200},"packageInfo":{}})", "HTTP 200"},
        {"another meta.code", 200, CUpdateService::Reply(404, "V9", "https://p/x", "no package"),
         "Client check update return no package"},
        {"an HTTP status other than 200", 500, CUpdateService::Reply(200, "V9", "https://p/x"),
         "http return failed error code refer to http 500"},
        {"a package address that is no https address", 200, CUpdateService::Reply(200, "V9", "http://p/x"),
         "no https address"},
        {"a reply larger than a reply may be", 200, tooLarge, "error 9"},
        {"values of other kinds", 200, R"({"meta":{"code":200},"packageInfo":{"version":{},"packageUrl":[]}})",
         "HTTP 200"},
    };
    m_service.Offer("V2.1.0.3", "https://packages.example/client.zip");
    Manager()->SyncCheckNewVersion();
    const auto kept = NewVersion();
    ASSERT_EQ(kept.first, "V2.1.0.3");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_service.Sink().Reply(c.status, c.body);
        QSignalSpy prompt(Manager(), &ClientUpdateManager::SignalPromptUpdate);
        LogCapture log;
        EXPECT_FALSE(Manager()->IsNewVersionExist());
        Manager()->SyncCheckNewVersion();
        EXPECT_EQ(prompt.count(), 0);
        EXPECT_EQ(NewVersion(), kept);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
}

TEST_F(ClientUpdateManagerTest, WithPromptsOffAnOfferIsKeptButNotPrompted)
{
    Config()->SetInitiativePromptClientUpdate(false);
    m_service.Offer("V2.1.0.3", "https://packages.example/client.zip");
    QSignalSpy prompt(Manager(), &ClientUpdateManager::SignalPromptUpdate);
    Manager()->SyncCheckNewVersion();
    EXPECT_EQ(prompt.count(), 0);
    EXPECT_EQ(NewVersion().first, "V2.1.0.3");
}

// Nothing leaves the client without a usable address, a code, or a server it trusts.
TEST_F(ClientUpdateManagerTest, NothingIsSentWithoutAnAddressACodeOrATrustedServer)
{
    const std::string address = m_service.Sink().Address();
    const struct
    {
        const char* what;
        std::function<void(CUpdateService&)> change;
    } cases[] = {
        {"an empty address", [](CUpdateService&) { Manager()->SetServiceAddressSource([] { return std::string(); }); }},
        {"no address source", [](CUpdateService&) { Manager()->SetServiceAddressSource({}); }},
        {"an address with a path", [address](CUpdateService&) {
             Manager()->SetServiceAddressSource([address] { return address + "/other?x="; });
         }},
        {"an address with credentials", [address](CUpdateService&) {
             Manager()->SetServiceAddressSource([address] { return "user@" + address; });
         }},
        {"no value of key 3: no code", [](CUpdateService& s) { s.WriteClientConfig(nullptr, "0"); }},
        {"the system's store, which does not hold the run's certificate",
         [](CUpdateService&) { Manager()->SetTrustedCertificates(""); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(m_service.Reset());
        m_service.Offer("V2.1.0.3", "https://packages.example/client.zip");
        c.change(m_service);
        QSignalSpy prompt(Manager(), &ClientUpdateManager::SignalPromptUpdate);
        Manager()->SyncCheckNewVersion();
        EXPECT_EQ(m_service.Sink().Requests(), QStringList());
        EXPECT_EQ(prompt.count(), 0);
        EXPECT_EQ(NewVersion().first, "");
    }
}

// A code that could not be formed is tried again at the next check.
TEST_F(ClientUpdateManagerTest, TheCodeIsFormedAgainUntilItIsFormed)
{
    m_service.WriteClientConfig("2", "0");
    EXPECT_FALSE(Manager()->FormCorvaneFirmwareCode());
    EXPECT_FALSE(Manager()->IsNewVersionExist()) << "no code, no request";
    m_service.WriteClientConfig("1", "0");
    EXPECT_TRUE(Manager()->FormCorvaneFirmwareCode());
    m_service.WriteClientConfig("2", "0");
    EXPECT_TRUE(Manager()->FormCorvaneFirmwareCode()) << "formed once per process";
    EXPECT_EQ(m_service.Sink().Requests(), QStringList());
}

// The check's thread emits; the receiver on the GUI thread gets the call
// queued. Destroying the manager waits for a check under way.
TEST_F(ClientUpdateManagerTest, AnAsynchronousCheckIsJoinedAndPromptsThroughTheGuiThread)
{
    m_service.Offer("V3.0.0.1", "https://packages.example/v3.zip");
    int received = 0;
    QObject receiver;
    QObject::connect(Manager(), &ClientUpdateManager::SignalPromptUpdate, &receiver, [&received] { ++received; });
    Manager()->AsyncCheckNewVersion();
    CUpdateService::Manager::ReleaseInstance();
    EXPECT_EQ(m_service.Sink().Requests(), QStringList{ExpectedPath()}) << "the check ended before the manager";
    EXPECT_EQ(received, 0) << "the receiver lives on the GUI thread";
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 1);
}

}  // namespace client_update_manager_test
}  // namespace corvane::test
