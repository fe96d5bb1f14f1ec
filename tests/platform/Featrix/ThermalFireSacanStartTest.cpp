#include "Featrix/ThermalFireSacanStart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "support/LogCapture.h"

namespace fire_scan_start_test {

using Featrix::ThermalFireSacanStart;

constexpr char kCall[] = "ThermalFireSacanStart::FireSacanStart";

class ThermalFireSacanStartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo thermal;
        thermal.guid = "THERM-1";
        thermal.name = "Thermal Camera";
        thermal.loginID = 6;
        thermal.channels = {{"TH-1", 2, "Roof"}};
        ASSERT_TRUE(site.AddDevice(thermal));
    }
    void TearDown() override { simsite::CSite::Instance()->Reset(); }
};

TEST_F(ThermalFireSacanStartTest, TheSiteAnswersAndJournalsTheRestart)
{
    const struct
    {
        const char* name;
        int loginID;
        bool scriptFailure;
        bool restarted;
        int errorCode;
    } cases[] = {
        {"a logged-in camera", 6, false, true, ThermalFireSacanStart::kNoError},
        {"the device refuses", 6, true, false, 23},
        {"no device under the login", 9, false, false, ThermalFireSacanStart::kNotLoggedIn},
    };
    for (const auto& c : cases) {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.ClearJournal();
        if (c.scriptFailure)
            site.ScriptOutcome(kCall, simsite::Outcome::Failure(23));
        corvane::test::LogCapture log;
        int errorCode = -1;
        EXPECT_EQ(ThermalFireSacanStart::FireSacanStart(errorCode, c.loginID, 2), c.restarted) << c.name;
        EXPECT_EQ(errorCode, c.errorCode) << c.name;
        const std::vector<simsite::SdkCall> calls = site.GetCalls(kCall);
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].arguments, std::vector<std::string>({std::to_string(c.loginID), "2"})) << c.name;
        EXPECT_EQ(log.Contains("fire scan did not restart"), !c.restarted) << c.name;
    }
}

}  // namespace fire_scan_start_test
