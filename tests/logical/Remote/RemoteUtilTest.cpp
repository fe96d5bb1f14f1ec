#include "logical/Remote/RemoteUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"

namespace remote_util_test {

using corvane::CRemoteUtil;
using NetworkPerformance = corvane::ISystemConfig::NetworkPerformance;
using simsite::SdkCall;

class RemoteUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        Foundry::Error::SetLastError(kUntouched);
    }
    void TearDown() override { Site()->Reset(); }

    static simsite::CSite* Site() { return simsite::CSite::Instance(); }

    static constexpr Foundry::Error::_ErrorCode kUntouched{0, 4242};
};

TEST_F(RemoteUtilTest, NetworkPerformanceChoosesTimeOutAndEnvironment)
{
    struct Case
    {
        int performance;
        bool result;
        std::vector<SdkCall> calls;
    };
    const Case cases[] = {
        {0, true, {{"NVX_SetConnectTime", {"3000", "0"}}, {"NVX_SetNetworkEnvironment", {"0"}}}},
        {1, true, {{"NVX_SetConnectTime", {"15000", "0"}}, {"NVX_SetNetworkEnvironment", {"0"}}}},
        {2, true, {{"NVX_SetConnectTime", {"30000", "0"}}, {"NVX_SetNetworkEnvironment", {"1"}}}},
        {3, false, {}},
        {-1, false, {}},
    };
    for (const Case& c : cases) {
        Site()->ClearJournal();
        EXPECT_EQ(CRemoteUtil::SetNetWorkTimeOut(static_cast<NetworkPerformance>(c.performance)), c.result)
            << c.performance;
        EXPECT_EQ(Site()->GetJournal(), c.calls) << c.performance;
        EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched) << c.performance;
    }
}

TEST_F(RemoteUtilTest, AnSDKRefusalBecomesTheLastError)
{
    struct Case
    {
        const char* refusingFunction;
        std::uint32_t code;
        std::size_t callsMade;
    };
    const Case cases[] = {
        {"NVX_SetConnectTime", 77, 1},
        {"NVX_SetNetworkEnvironment", 78, 2},
    };
    for (const Case& c : cases) {
        Site()->ClearJournal();
        Site()->ScriptOutcome(c.refusingFunction, simsite::Outcome::Failure(c.code));
        EXPECT_FALSE(CRemoteUtil::SetNetWorkTimeOut(corvane::ISystemConfig::kNetworkPerformanceNormal))
            << c.refusingFunction;
        EXPECT_EQ(Foundry::Error::GetLastError(),
                  (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, static_cast<std::int32_t>(c.code)}));
        EXPECT_EQ(Site()->GetJournal().size(), c.callsMade) << c.refusingFunction;
    }
}

TEST_F(RemoteUtilTest, OnlineCheckHandsTheSDKItsRecord)
{
    ASSERT_TRUE(CRemoteUtil::SetCheckDev());
    // Type 10; 40000 and 3 as little-endian 32-bit values, then 256 zero bytes.
    EXPECT_EQ(Site()->GetCalls("NVX_SetSDKLocalCfg"),
              (std::vector<SdkCall>{{"NVX_SetSDKLocalCfg", {"10", "409c000003000000" + std::string(512, '0')}}}));

    const auto record = Site()->GetLocalConfig(NVX_LOCAL_CFG_CHECK_DEVICE);
    ASSERT_TRUE(record.has_value());
    std::vector<std::uint8_t> expected(8 + 256, 0);
    const std::uint32_t values[] = {40000, 3};
    std::memcpy(expected.data(), values, sizeof(values));
    EXPECT_EQ(*record, expected);
    EXPECT_EQ(Foundry::Error::GetLastError(), kUntouched);

    Site()->ScriptOutcome("NVX_SetSDKLocalCfg", simsite::Outcome::Failure(31));
    EXPECT_FALSE(CRemoteUtil::SetCheckDev());
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNetSDK, 31}));
}

}  // namespace remote_util_test
