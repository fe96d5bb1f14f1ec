#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"

namespace alarm_outputs_test {

using simsite::CSite;
using simsite::DeviceInfo;

constexpr int kLogin = 7;
constexpr char kGuid[] = "NVR-OUT";

// A recorder with own outputs 1 and 3 (the second switched on) and the
// output of its IP device in entry 2 of the IP list (element 34).
class AlarmOutputsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Site()->Reset();
        DeviceInfo recorder{kGuid, "Yard Recorder", "10.0.0.9", 8000, 4};
        recorder.alarmOutputs = {{"", 1, "Siren"}, {"", 3, "Strobe"}, {"", 34, "Camera Relay"}};
        recorder.alarmOutputs[1].opened = true;
        ASSERT_TRUE(Site()->AddDevice(kLogin, recorder));
    }
    void TearDown() override { Site()->Reset(); }

    static CSite* Site() { return CSite::Instance(); }

    static std::vector<int> SwitchedOn()
    {
        NVX_ALARMOUTSTATUS_V30 states;
        std::memset(&states, 0xEE, sizeof states);
        EXPECT_TRUE(NVX_GetAlarmOut_V30(kLogin, &states));
        std::vector<int> on;
        for (int n = 0; n < NVX_MAX_ALARMOUT_V30; ++n) {
            EXPECT_TRUE(states.Output[n] == 0 || states.Output[n] == 1) << "output " << n;
            if (states.Output[n])
                on.push_back(n);
        }
        return on;
    }
};

TEST_F(AlarmOutputsTest, StatesFollowTheOutputsAndTheirSwitching)
{
    EXPECT_EQ(SwitchedOn(), std::vector<int>{2}) << "output number n is the element numbered n + 1";
    ASSERT_TRUE(NVX_SetAlarmOut(kLogin, 33, 1));
    ASSERT_TRUE(NVX_SetAlarmOut(kLogin, 2, 0));
    EXPECT_EQ(SwitchedOn(), std::vector<int>{33});
    EXPECT_TRUE(Site()->FindDevice(kLogin)->alarmOutputs[2].opened);
    EXPECT_EQ(
        Site()->GetCalls("NVX_SetAlarmOut"),
        (std::vector<simsite::SdkCall>{{"NVX_SetAlarmOut", {"7", "33", "1"}}, {"NVX_SetAlarmOut", {"7", "2", "0"}}}));
}

TEST_F(AlarmOutputsTest, RefusalsLeaveTheOutputsAsTheyWere)
{
    struct Case
    {
        const char* shows;
        int login;
        int output;
        int state;
        std::uint32_t error;
    };
    const Case cases[] = {
        {"an output the device lacks", kLogin, 1, 1, NVX_ERR_PARAMETER},
        {"a negative output", kLogin, -1, 1, NVX_ERR_PARAMETER},
        {"a state other than 0 and 1", kLogin, 0, 2, NVX_ERR_PARAMETER},
        {"an unknown login", 99, 0, 1, NVX_ERR_UNKNOWN_LOGIN},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(NVX_SetAlarmOut(c.login, c.output, c.state)) << c.shows;
        EXPECT_EQ(NVX_GetLastError(), c.error) << c.shows;
    }
    Site()->ScriptOutcome("NVX_SetAlarmOut", simsite::Outcome::Failure(NVX_ERR_TIMEOUT));
    EXPECT_FALSE(NVX_SetAlarmOut(kLogin, 0, 1));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_TIMEOUT);
    EXPECT_EQ(SwitchedOn(), std::vector<int>{2});

    NVX_ALARMOUTSTATUS_V30 states{};
    EXPECT_FALSE(NVX_GetAlarmOut_V30(99, &states));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_UNKNOWN_LOGIN);
    EXPECT_FALSE(NVX_GetAlarmOut_V30(kLogin, nullptr));
    EXPECT_EQ(NVX_GetLastError(), NVX_ERR_PARAMETER);
}

// The device record counts the own outputs, and the older IP list names the
// IP device of each IP output, as the I/O control reads them.
TEST_F(AlarmOutputsTest, TheDeviceRecordAndIPListDescribeTheOutputs)
{
    std::vector<std::uint8_t> record(180);
    std::uint32_t returned = 0;
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1100, -1, record.data(), 180, &returned));
    EXPECT_EQ(record[117], 3) << "the highest own output";
    std::vector<std::uint8_t> list(1284);
    ASSERT_TRUE(NVX_GetDVRConfig(kLogin, 1052, 0, list.data(), 1284, &returned));
    EXPECT_EQ(returned, 1284u);
    EXPECT_EQ(std::vector<int>({list[4], list[24], list[25], list[44]}), std::vector<int>({0, 2, 1, 0}));
}

}  // namespace alarm_outputs_test
