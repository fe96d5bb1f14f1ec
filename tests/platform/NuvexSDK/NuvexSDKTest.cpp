#include "NuvexSDK/NuvexSDK.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "SimulatedSite/Site.h"

namespace nuvex_sdk_test {

using simsite::CSite;
using simsite::Outcome;
using simsite::SdkCall;

class NuvexSDKTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        Site()->AddDevice(kLoginID, simsite::DeviceInfo{"GUID-7", "Yard recorder", "10.0.0.7", 8000, 8});
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    static constexpr int kLoginID = 7;
};

std::vector<std::uint8_t> Bytes(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    return std::vector<std::uint8_t>(bytes, bytes + size);
}

TEST_F(NuvexSDKTest, EveryCallIsJournalledWithItsArguments)
{
    tagNVX_SDKLOCAL_CFG general{};
    general.bytes[0] = 0xAB;
    struct Case
    {
        std::function<void()> call;
        SdkCall journalled;
    };
    const Case cases[] = {
        {[] { NVX_SetConnectTime(3000, 0); }, {"NVX_SetConnectTime", {"3000", "0"}}},
        {[] { NVX_SetNetworkEnvironment(1); }, {"NVX_SetNetworkEnvironment", {"1"}}},
        {[&] { NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, &general); },
         {"NVX_SetSDKLocalCfg", {"20", "ab" + std::string(1022, '0')}}},
        {[] { NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, nullptr); }, {"NVX_SetSDKLocalCfg", {"20", "null"}}},
        {[&] { NVX_GetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, &general); }, {"NVX_GetSDKLocalCfg", {"20"}}},
        {[&] { NVX_SetSDKLocalConfig(&general); }, {"NVX_SetSDKLocalConfig", {"ab" + std::string(1022, '0')}}},
        {[&] { NVX_GetSDKLocalConfig(&general); }, {"NVX_GetSDKLocalConfig", {}}},
        {[] { NVX_Init(); }, {"NVX_Init", {}}},
        {[] { NVX_Cleanup(); }, {"NVX_Cleanup", {}}},
        {[] { NVX_SetLogToFile(3, "/data/log/nuvexsdk/", true); },
         {"NVX_SetLogToFile", {"3", "/data/log/nuvexsdk/", "1"}}},
        {[] { NVX_SetLogToFile(0, nullptr, false); }, {"NVX_SetLogToFile", {"0", "null", "0"}}},
        {[] { NVX_ClientAudioStart_V30(nullptr, nullptr); }, {"NVX_ClientAudioStart_V30", {"null", "null"}}},
        {[] { NVX_ClientAudioStop(); }, {"NVX_ClientAudioStop", {}}},
        {[] { NVX_AddDVR_V30(kLoginID, 2); }, {"NVX_AddDVR_V30", {"7", "2"}}},
        {[] { NVX_DelDVR_V30(41); }, {"NVX_DelDVR_V30", {"41"}}},
    };
    for (const Case& c : cases) {
        Site()->ClearJournal();
        c.call();
        EXPECT_EQ(Site()->GetJournal(), std::vector<SdkCall>{c.journalled}) << c.journalled.function;
    }
}

TEST_F(NuvexSDKTest, AScriptedFailureSetsTheCodeAndChangesNothing)
{
    NVX_CheckDeviceCfg check{};
    check.checkTimeMs = 1;
    tagNVX_SDKLOCAL_CFG general{};
    struct Case
    {
        const char* function;
        std::function<bool()> call;
    };
    const Case cases[] = {
        {"NVX_SetConnectTime", [] { return NVX_SetConnectTime(3000, 0); }},
        {"NVX_SetNetworkEnvironment", [] { return NVX_SetNetworkEnvironment(0); }},
        {"NVX_SetSDKLocalCfg", [&] { return NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_CHECK_DEVICE, &check); }},
        {"NVX_GetSDKLocalCfg", [&] { return NVX_GetSDKLocalCfg(NVX_LOCAL_CFG_CHECK_DEVICE, &check); }},
        {"NVX_GetSDKLocalConfig", [&] { return NVX_GetSDKLocalConfig(&general); }},
        {"NVX_SetSDKLocalConfig", [&] { return NVX_SetSDKLocalConfig(&general); }},
        {"NVX_Init", [] { return NVX_Init(); }},
        {"NVX_Cleanup", [] { return NVX_Cleanup(); }},
        {"NVX_SetLogToFile", [] { return NVX_SetLogToFile(3, "/tmp/", true); }},
        {"NVX_ClientAudioStart_V30", [] { return NVX_ClientAudioStart_V30(nullptr, nullptr); }},
        {"NVX_AddDVR_V30", [] { return NVX_AddDVR_V30(kLoginID, 1) != -1; }},
    };
    std::uint32_t code = 900;
    for (const Case& c : cases) {
        Site()->ScriptOutcome(c.function, Outcome::Failure(++code));
        EXPECT_FALSE(c.call()) << c.function;
        EXPECT_EQ(NVX_GetLastError(), code) << c.function;
        EXPECT_TRUE(c.call()) << c.function << ": the script held one failure";
        EXPECT_EQ(NVX_GetLastError(), NVX_ERR_NONE) << c.function;
    }
    EXPECT_EQ(Site()->GetCalls("NVX_SetSDKLocalCfg").size(), 2u);
    EXPECT_EQ(Site()->GetBroadcastMembers().size(), 1u) << "the failed add left no member";
}

TEST_F(NuvexSDKTest, TheLastErrorBelongsToTheCallingThread)
{
    ASSERT_EQ(NVX_AddDVR_V30(99, 1), -1);
    std::uint32_t otherThreadError = 1234;
    std::thread([&otherThreadError] {
        NVX_SetConnectTime(3000, 0);
        otherThreadError = NVX_GetLastError();
    }).join();
    EXPECT_EQ(otherThreadError, NVX_ERR_NONE);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
}

TEST_F(NuvexSDKTest, LocalConfigurationRecordsGoThroughTheSite)
{
    tagNVX_SDKLOCAL_CFG general{};
    ASSERT_TRUE(NVX_GetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, &general));
    EXPECT_EQ(Bytes(&general, sizeof(general)), std::vector<std::uint8_t>(512, 0)) << "never written: zeroed";

    general.bytes[0] = 1;
    general.bytes[3] = 2;
    general.bytes[511] = 0x5A;
    ASSERT_TRUE(NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, &general));
    EXPECT_EQ(Site()->GetLocalConfig(NVX_LOCAL_CFG_GENERAL), Bytes(&general, sizeof(general)));

    tagNVX_SDKLOCAL_CFG readBack{};
    ASSERT_TRUE(NVX_GetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, &readBack));
    EXPECT_EQ(std::memcmp(&readBack, &general, sizeof(general)), 0);

    // The whole-record calls reach the same general record.
    tagNVX_SDKLOCAL_CFG whole{};
    ASSERT_TRUE(NVX_GetSDKLocalConfig(&whole));
    EXPECT_EQ(std::memcmp(&whole, &general, sizeof(general)), 0);
    whole.bytes[3] = 9;
    ASSERT_TRUE(NVX_SetSDKLocalConfig(&whole));
    EXPECT_EQ(Site()->GetLocalConfig(NVX_LOCAL_CFG_GENERAL), Bytes(&whole, sizeof(whole)));

    NVX_CheckDeviceCfg check{};
    check.checkTimeMs = 40000;
    check.failuresOffline = 3;
    ASSERT_TRUE(NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_CHECK_DEVICE, &check));
    EXPECT_EQ(Site()->GetLocalConfig(NVX_LOCAL_CFG_CHECK_DEVICE)->size(), sizeof(NVX_CheckDeviceCfg));
}

TEST_F(NuvexSDKTest, LocalConfigurationRefusesUnknownTypesAndNullRecords)
{
    tagNVX_SDKLOCAL_CFG general{};
    EXPECT_FALSE(NVX_SetSDKLocalCfg(11, &general));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_GetSDKLocalCfg(11, &general));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_SetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_GetSDKLocalCfg(NVX_LOCAL_CFG_GENERAL, nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_SetSDKLocalConfig(nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(NVX_GetSDKLocalConfig(nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
    EXPECT_FALSE(Site()->GetLocalConfig(NVX_LOCAL_CFG_GENERAL).has_value());
    EXPECT_FALSE(Site()->GetLocalConfig(11).has_value());
}

TEST_F(NuvexSDKTest, TheLogNeedsADirectory)
{
    EXPECT_TRUE(NVX_SetLogToFile(3, "/tmp/", true));
    EXPECT_FALSE(NVX_SetLogToFile(3, nullptr, true));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

TEST_F(NuvexSDKTest, NetworkEnvironmentIsLocalOrWideArea)
{
    EXPECT_TRUE(NVX_SetNetworkEnvironment(0));
    EXPECT_TRUE(NVX_SetNetworkEnvironment(1));
    EXPECT_FALSE(NVX_SetNetworkEnvironment(2));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

TEST_F(NuvexSDKTest, VoiceBroadcastFollowsTheSite)
{
    EXPECT_FALSE(NVX_ClientAudioStop());
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_AUDIO_NOT_STARTED);
    EXPECT_TRUE(NVX_ClientAudioStart_V30(nullptr, nullptr));
    EXPECT_TRUE(Site()->IsAudioCaptureRunning());
    EXPECT_FALSE(NVX_ClientAudioStart_V30(nullptr, nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_AUDIO_BUSY);

    EXPECT_EQ(NVX_AddDVR_V30(8, 1), -1);
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
    const int handle = NVX_AddDVR_V30(kLoginID, 1);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(Site()->GetBroadcastMembers().at(handle), std::make_pair(kLoginID, 1));

    EXPECT_TRUE(NVX_DelDVR_V30(handle));
    EXPECT_FALSE(NVX_DelDVR_V30(handle));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_HANDLE);

    EXPECT_TRUE(NVX_ClientAudioStop());
    EXPECT_FALSE(Site()->IsAudioCaptureRunning());
}

}  // namespace nuvex_sdk_test
