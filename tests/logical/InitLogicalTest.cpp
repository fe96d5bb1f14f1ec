#include "logical/InitLogical.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <QByteArray>

#include <sqlite3.h>

#include "DatabaseTest.h"
#include "NuvexSDK/NuvexSDK.h"
#include "RunningLoops.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/FileUtil.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/EncpyLoader.h"
#include "logical/Entity/SMSManager.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/NetworkComm/MessageLoopForServerLogin.h"
#include "logical/Remote/BroadcastCtrl.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/LogCapture.h"

namespace init_logical_test {

using corvane::CCustomConfig;
using simsite::CSite;
using simsite::Outcome;
using simsite::SdkCall;

constexpr std::uint64_t kKeep = CCustomConfig::kUnchanged;
constexpr std::size_t kKeyFieldOffset = 384;

template <class T>
T* Service()
{
    return Foundry::CSingleton<T>::Instance();
}

CSite* Site()
{
    return CSite::Instance();
}

std::vector<std::string> Functions(const std::vector<SdkCall>& journal)
{
    std::vector<std::string> functions;
    for (const SdkCall& call : journal)
        functions.push_back(call.function);
    return functions;
}

// The limits and the name, in the order InitLogical takes them.
struct Branding
{
    std::uint64_t groups, cameras, camerasPerGroup, streamMediaServers, storageServers, users;
    std::string appName;

    static Branding Of(const CCustomConfig& config)
    {
        return {config.GetMaxGroupCount(), config.GetMaxCameraCount(), config.GetMaxCameraCountOfGroup(),
                config.GetMaxCountOfSMS(), config.GetMaxCountOfSS(),   config.GetMaxNumOfUsers(),
                config.GetAppName()};
    }

    bool operator==(const Branding& other) const
    {
        return groups == other.groups && cameras == other.cameras && camerasPerGroup == other.camerasPerGroup &&
               streamMediaServers == other.streamMediaServers && storageServers == other.storageServers &&
               users == other.users && appName == other.appName;
    }
};

// Whether each thread the logical start starts is running.
struct RunningThreads
{
    bool serverLoginLoop, logLoop, alarmCenter, logIDCache;

    static RunningThreads Now()
    {
        return {Service<corvane::CMessageLoopForServerLogin>()->IsRunning(),
                Service<corvane::CMessageLoopForLog>()->IsRunning(),
                Service<corvane::CAlarmCenter>()->IsThreadRunning(),
                Service<corvane::CLogIDCacheManager>()->IsThreadRunning()};
    }

    bool All() const { return serverLoginLoop && logLoop && alarmCenter && logIDCache; }
    bool None() const { return !serverLoginLoop && !logLoop && !alarmCenter && !logIDCache; }
};

class InitLogicalTest : public corvane::test::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Site()->Reset();
        m_builtIn = Branding::Of(*Service<CCustomConfig>());
    }

    void TearDown() override
    {
        corvane::UninitLogical();
        RestoreBranding(m_builtIn);
        SystemConfig()->SetNetworkPerfor(corvane::ISystemConfig::kNetworkPerformanceBest);
        ChooseKeySolution("0");
        Site()->Reset();
        DatabaseTest::TearDown();
    }

    static bool Start(const char* appName = nullptr)
    {
        return corvane::InitLogical(kLanguage, kCMSPort, kAMSPort, kKeep, kKeep, kKeep, kKeep, kKeep, kKeep, appName);
    }

    static bool Start(const Branding& branding)
    {
        return corvane::InitLogical(kLanguage, kCMSPort, kAMSPort, branding.groups, branding.cameras,
                                    branding.camerasPerGroup, branding.streamMediaServers, branding.storageServers,
                                    branding.users, branding.appName.c_str());
    }

    static void RestoreBranding(const Branding& branding)
    {
        Service<CCustomConfig>()->Init(branding.groups, branding.cameras, branding.camerasPerGroup,
                                       branding.streamMediaServers, branding.storageServers, branding.users,
                                       branding.appName.c_str());
    }

    // As the configuration loading does from "config2.xml".
    bool ChooseKeySolution(const char* solution) const
    {
        const std::string config2 = DataPath("config2.xml");
        std::ofstream(config2) << "<Config><EP_SOLUTION>" << solution << "</EP_SOLUTION></Config>";
        return corvane::EncpyLoader::Instance()->LoadKeyXml(QString::fromStdString(config2));
    }

    static corvane::CSystemConfig* SystemConfig() { return Service<corvane::CSystemManager>()->GetSystemConfig(); }

    std::string LogDirectory(const char* name) const { return DataPath(QString("log/%1/").arg(name)); }

    static constexpr std::int32_t kLanguage = 2;
    static constexpr std::int32_t kCMSPort = 7660;
    static constexpr std::int32_t kAMSPort = 7661;

    Branding m_builtIn{};
};

TEST_F(InitLogicalTest, StartAndStopReachTheLibrariesInTheirOrder)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(
        Functions(Site()->GetJournal()),
        (std::vector<std::string>{"NVX_Init", "LinkbayInit", "NUtils_Init", "NUtils_SetLibLoadPath", "NetSkyletLoadLib",
                                  "NVX_GetSDKLocalConfig", "NVX_SetSDKLocalConfig", "NVX_SetLogToFile",
                                  "NUtils_SetLogToFile", "NVX_SetConnectTime", "NVX_SetNetworkEnvironment",
                                  "NVX_SetSDKLocalCfg", "RegisterAlarmCallBack", "RegisterACSEventCallBack",
                                  "SetFerrantAlarmCallBack", "Portico_SetExceptionCallBack", "InitAvlink"}));
    const std::vector<SdkCall> startArguments = {
        {"LinkbayInit", {"2", "7660", "7661"}},
        {"NUtils_SetLibLoadPath", {"9", "/usr/lib"}},
        {"NetSkyletLoadLib", {Foundry::FileUtil::GetCurExeDir()}},
        {"NVX_SetLogToFile", {"3", LogDirectory("nuvexsdk"), "1"}},
        {"NUtils_SetLogToFile", {"3", LogDirectory("nuvexutils"), "1"}},
        {"NVX_SetConnectTime", {"3000", "0"}},
        {"NVX_SetNetworkEnvironment", {"0"}},
        {"Portico_SetExceptionCallBack", {"set", "set"}},
    };
    for (const SdkCall& call : startArguments)
        EXPECT_EQ(Site()->GetCalls(call.function), std::vector<SdkCall>{call});
    EXPECT_TRUE(RunningThreads::Now().All());

    Site()->ClearJournal();
    ASSERT_TRUE(corvane::UninitLogical());
    EXPECT_EQ(Site()->GetJournal(), (std::vector<SdkCall>{{"UninitAvlink", {}},
                                                          {"Portico_SetExceptionCallBack", {"null", "null"}},
                                                          {"UnRegisterAlarmCallBack", {"set"}},
                                                          {"UnRegisterACSEventCallBack", {"set"}},
                                                          {"SetFerrantAlarmCallBack", {"null", "null"}},
                                                          {"NetSkyletUnloadLib", {}},
                                                          {"LinkbayUnInit", {}},
                                                          {"NVX_Cleanup", {}},
                                                          {"NUtils_Fini", {}}}));
    EXPECT_TRUE(RunningThreads::Now().None()) << "the stop leaves no thread of the start running";
}

// The stream media servers kept in the entity database are listed from the
// start on, and the stop lets them go.
TEST_F(InitLogicalTest, TheKeptStreamMediaServersAreLoadedAtTheStart)
{
    corvane::CSMSManager& servers = *Service<corvane::CSMSManager>();
    ASSERT_TRUE(servers.CreateStreamMediaServer("Archive Media", "192.0.2.40", 554));
    servers.UninitManager();
    corvane::CSMSManager::ServerList listed;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(servers.IsInitedManager());
    servers.GetAllStreamMediaServers(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->GetName(), "Archive Media");
    EXPECT_EQ(listed[0]->GetPort(), 554);
    listed.clear();
    ASSERT_TRUE(corvane::UninitLogical());
    EXPECT_FALSE(servers.IsInitedManager());
}

TEST_F(InitLogicalTest, StartsOnlyWhenStoppedAndStopsOnlyWhenStarted)
{
    EXPECT_FALSE(corvane::UninitLogical());
    EXPECT_TRUE(Site()->GetJournal().empty()) << "a stop without a start calls nothing";

    ASSERT_TRUE(Start());
    Site()->ClearJournal();
    EXPECT_FALSE(Start()) << "second start";
    EXPECT_TRUE(Site()->GetJournal().empty()) << "the second start starts nothing twice";
    EXPECT_TRUE(RunningThreads::Now().All());

    ASSERT_TRUE(corvane::UninitLogical());
    Site()->ClearJournal();
    EXPECT_FALSE(corvane::UninitLogical());
    EXPECT_TRUE(Site()->GetJournal().empty()) << "a second stop calls nothing";

    EXPECT_TRUE(Start()) << "a stopped layer starts again";
    EXPECT_TRUE(RunningThreads::Now().All());
}

TEST_F(InitLogicalTest, AFailingSDKStartLeavesEverythingUntouched)
{
    corvane::test::LogCapture log;
    Site()->ScriptOutcome("NVX_Init", Outcome::Failure(NVX_ERR_PARAMETER));

    EXPECT_FALSE(Start(Branding{5, 6, 7, 8, 9, 10, "Branded"}));
    EXPECT_EQ(Functions(Site()->GetJournal()), std::vector<std::string>{"NVX_Init"});
    EXPECT_EQ(Branding::Of(*Service<CCustomConfig>()), m_builtIn);
    EXPECT_TRUE(RunningThreads::Now().None());
    EXPECT_EQ(log.Text(), "") << "the caller logs the failure";
    EXPECT_FALSE(corvane::UninitLogical()) << "the layer did not start";

    Site()->ClearJournal();
    EXPECT_TRUE(Start()) << "a later start tries again";
    EXPECT_EQ(Functions(Site()->GetJournal()).front(), "NVX_Init");
}

TEST_F(InitLogicalTest, LimitsAndNameReachTheCustomConfiguration)
{
    struct Case
    {
        const char* what;
        std::uint64_t limits[6];
        const char* appName;
        bool replaces;
    };
    const Case cases[] = {
        {"all bits set, no name", {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep}, nullptr, false},
        {"all bits set, empty name", {kKeep, kKeep, kKeep, kKeep, kKeep, kKeep}, "", false},
        {"given limits and name", {3, 4, 5, 6, 7, 8}, "Branded", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t* limits = c.limits;
        ASSERT_TRUE(corvane::InitLogical(kLanguage, kCMSPort, kAMSPort, limits[0], limits[1], limits[2], limits[3],
                                         limits[4], limits[5], c.appName));
        const Branding expected =
            c.replaces ? Branding{limits[0], limits[1], limits[2], limits[3], limits[4], limits[5], c.appName}
                       : m_builtIn;
        EXPECT_EQ(Branding::Of(*Service<CCustomConfig>()), expected);
        ASSERT_TRUE(corvane::UninitLogical());
        RestoreBranding(m_builtIn);
    }
}

TEST_F(InitLogicalTest, TheSQLiteBuildIsLogged)
{
    corvane::test::LogCapture log;
    ASSERT_TRUE(Start());
    const std::string expected[] = {
        std::string("INFO Vexl sqlite3 lib version = ") + sqlite3_libversion() + "\n",
        "INFO Vexl sqlite3 lib version number = " + std::to_string(sqlite3_libversion_number()) + "\n",
        "INFO Vexl The following information is very important: SQLITE_THREADSAFE = " +
            std::to_string(sqlite3_threadsafe()) +
            ", if the value is not equal to 1, the client will have disastrous consequences!\n",
        "INFO Vexl finish InitLogical\n",
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(log.Contains(line)) << line << "in\n" << log.Text();
}

TEST_F(InitLogicalTest, TheNetworkPerformanceChoiceSetsTheSDKTimeOut)
{
    SystemConfig()->SetNetworkPerfor(corvane::ISystemConfig::kNetworkPerformanceNormal);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Site()->GetCalls("NVX_SetConnectTime"), (std::vector<SdkCall>{{"NVX_SetConnectTime", {"30000", "0"}}}));
    EXPECT_EQ(Site()->GetCalls("NVX_SetNetworkEnvironment"),
              (std::vector<SdkCall>{{"NVX_SetNetworkEnvironment", {"1"}}}));
}

TEST_F(InitLogicalTest, TheKeySolutionIsWrittenIntoTheSDKLocalConfiguration)
{
    struct Case
    {
        const char* solution;  // EP_SOLUTION of config2.xml
        std::uint8_t enabled;  // byte 0
        std::uint8_t number;   // byte 3
    };
    const Case cases[] = {{"3", 1, 3}, {"0", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.solution);
        ASSERT_TRUE(ChooseKeySolution(c.solution));
        const std::vector<std::uint8_t> stored(sizeof(tagNVX_SDKLOCAL_CFG), 0xA5);
        Site()->SetLocalConfig(NVX_LOCAL_CFG_GENERAL, stored);

        ASSERT_TRUE(Start());
        std::vector<std::uint8_t> expected = stored;
        expected[0] = c.enabled;
        expected[3] = c.number;
        if (!corvane::EncpyLoader::Instance()->GetKeyConfig().key.isEmpty())
            std::fill(expected.begin() + kKeyFieldOffset, expected.end(), 0);
        EXPECT_EQ(Site()->GetLocalConfig(NVX_LOCAL_CFG_GENERAL), expected);
        ASSERT_TRUE(corvane::UninitLogical());
    }
}

TEST_F(InitLogicalTest, AnUnreadableLocalConfigurationIsNotOverwritten)
{
    Site()->ScriptOutcome("NVX_GetSDKLocalConfig", Outcome::Failure(NVX_ERR_PARAMETER));
    EXPECT_TRUE(Start()) << "the layer starts all the same";
    EXPECT_TRUE(Site()->GetCalls("NVX_SetSDKLocalConfig").empty());
    EXPECT_FALSE(Site()->GetLocalConfig(NVX_LOCAL_CFG_GENERAL).has_value());
}

TEST_F(InitLogicalTest, ARunningBroadcastStopsBeforeTheSDKIsCleanedUp)
{
    corvane::test::CRunningLoops loops;
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Service<corvane::CBroadcastCtrl>()->StartBroadcast());
    Site()->ClearJournal();

    ASSERT_TRUE(corvane::UninitLogical());
    const std::vector<std::string> stop = Functions(Site()->GetJournal());
    const std::vector<std::string> tail(stop.end() - 4, stop.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"LinkbayUnInit", "NVX_ClientAudioStop", "NVX_Cleanup", "NUtils_Fini"}));
    EXPECT_FALSE(Site()->IsAudioCaptureRunning());
    corvane::test::CRunningLoops::Flush();
}

TEST(InitEncpyKeyTest, SetsTheSolutionAndClearsTheKeyFieldOnlyForAKey)
{
    struct Case
    {
        const char* what;
        int number;
        QByteArray key;
        std::uint8_t enabled;  // byte 0
        std::uint8_t low;      // byte 3
        bool keyFieldCleared;
    };
    const Case cases[] = {
        {"no solution, no key", 0, QByteArray(), 0, 0, false},
        {"numbered solution with key", 3, QByteArray::fromHex("0303"), 1, 3, true},
        {"unnumbered solution with key", 0, QByteArray::fromHex("0505"), 0, 0, true},
        {"number past one byte", 0x104, QByteArray(), 1, 0x04, false},
        {"negative number", -1, QByteArray(), 1, 0xFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagNVX_SDKLOCAL_CFG config;
        std::fill(std::begin(config.bytes), std::end(config.bytes), 0xA5);
        corvane::InitEncpyKey(config, c.key, c.number);

        std::vector<std::uint8_t> expected(sizeof(config.bytes), 0xA5);
        expected[0] = c.enabled;
        expected[3] = c.low;
        if (c.keyFieldCleared)
            std::fill(expected.begin() + kKeyFieldOffset, expected.end(), 0);
        EXPECT_EQ(std::vector<std::uint8_t>(std::begin(config.bytes), std::end(config.bytes)), expected);
    }
}

}  // namespace init_logical_test
