#include "SimulatedSite/DeviceArming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

namespace device_arming_test {

using simsite::ArmingChange;
using simsite::ArmingReport;
using simsite::ArmingState;
using simsite::CDeviceArming;

// What the listener heard: key, report and the state after the change.
struct Heard
{
    std::string key;
    ArmingReport report;
    bool enabled;
    bool armed;
    std::int32_t errorType;
    std::int32_t errorCode;

    bool operator==(const Heard& other) const
    {
        return key == other.key && report == other.report && enabled == other.enabled && armed == other.armed &&
               errorType == other.errorType && errorCode == other.errorCode;
    }
};

class DeviceArmingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_nListener = m_arming.AddListener([this](const ArmingChange& change) {
            m_heard.push_back({change.key, change.report, change.state.enabled, change.state.armed,
                               change.state.errorType, change.state.errorCode});
        });
    }
    void TearDown() override { m_arming.RemoveListener(m_nListener); }

    CDeviceArming m_arming;
    std::vector<Heard> m_heard;
    int m_nListener = -1;
};

TEST_F(DeviceArmingTest, TheClientsRequestsMoveTheSwitchAndTellWhatTheDeviceDid)
{
    EXPECT_TRUE(m_arming.Get("NVR-1").online) << "a device the site never armed";
    EXPECT_FALSE(m_arming.Get("NVR-1").enabled);

    m_arming.Apply("NVR-1", true);
    m_arming.SetOnline("NVR-2", false);
    m_arming.Apply("NVR-2", true);
    m_arming.Apply("NVR-1", false);
    m_arming.Refuse("NVR-1", 1, 23);

    const std::vector<Heard> expected = {
        {"NVR-1", ArmingReport::Armed, true, true, 0, 0},
        {"NVR-2", ArmingReport::Offline, false, false, 0, 0},
        {"NVR-2", ArmingReport::Failed, true, false, 1, 7},
    };
    EXPECT_EQ(m_heard, expected) << "a disarm and a refusal are told to nobody";
    const ArmingState refused = m_arming.Get("NVR-1");
    EXPECT_FALSE(refused.enabled) << "a refusal keeps the switch";
    EXPECT_EQ(refused.errorCode, 23);
    EXPECT_TRUE(m_arming.Get("NVR-2").enabled) << "switched on, waiting for its link";
    EXPECT_FALSE(m_arming.Get("NVR-2").armed);
}

TEST_F(DeviceArmingTest, TheDevicesOwnReportsChangeTheGuardButNotTheSwitch)
{
    m_arming.Set("NVR-1", {true, true, true, 0, 0});
    m_arming.ReportFailure("NVR-1", 1, 13);
    m_arming.ReportArmed("NVR-1");
    m_arming.SetOnline("NVR-1", false);

    const std::vector<Heard> expected = {
        {"NVR-1", ArmingReport::Failed, true, false, 1, 13},
        {"NVR-1", ArmingReport::Armed, true, true, 1, 13},
        {"NVR-1", ArmingReport::Offline, true, false, 1, 13},
    };
    EXPECT_EQ(m_heard, expected);
    m_arming.RemoveListener(m_nListener);
    m_arming.ReportArmed("NVR-1");
    EXPECT_EQ(m_heard.size(), 3u) << "no report after the listener is gone";
}

TEST(DeviceArmingFileTest, TheSiteFileGivesTheStartingGuardAndAWrongEntryStartsDisarmed)
{
    simsite::CSite site;
    const char* const text = R"({
        "devices": [
            { "guid": "NVR-1", "name": "Armed", "arming": { "enabled": true, "armed": true } },
            { "guid": "NVR-2", "name": "Offline", "arming": { "enabled": true, "online": false } },
            { "guid": "NVR-3", "name": "Failed",
              "arming": { "enabled": true, "errorType": 1, "errorCode": 23 } },
            { "guid": "NVR-4", "name": "Wrong", "arming": { "enabled": "yes" } }
        ],
        "cloudAccounts": [ { "id": 2, "name": "Office",
            "devices": [ { "id": 41, "name": "Cloud 41", "arming": { "enabled": true, "armed": true } } ] } ]
    })";
    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, text, "arming.json"));
    const CDeviceArming& arming = site.Arming();
    EXPECT_TRUE(arming.Get("NVR-1").armed);
    EXPECT_FALSE(arming.Get("NVR-2").online);
    EXPECT_EQ(arming.Get("NVR-3").errorCode, 23);
    EXPECT_FALSE(arming.Get("NVR-4").enabled) << "the wrong entry is left out";
    EXPECT_TRUE(arming.Get(CDeviceArming::CloudKey(41)).armed);

    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, R"({ "devices": [] })", "empty.json"));
    EXPECT_FALSE(site.Arming().Get("NVR-1").armed) << "a new site file forgets the old guard";
}

}  // namespace device_arming_test
