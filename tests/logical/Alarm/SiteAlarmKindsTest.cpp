// Every kind of report the simulated site raises becomes the alarm the
// client's factories make of it, through the device layer's callback.

#include <gtest/gtest.h>

#include "Alarm/AlarmSiteTest.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/LinkbaySim.h"

namespace corvane::test {
namespace site_alarm_kinds_test {

struct KindCase
{
    const char* kind;
    int objectNo;
    long alarmType;
    int objectType;
};

// The process's site, which the device layer's reports come from, with the
// process's center started over it.
class SiteAlarmKindsTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        Registry().SetIAbstractMarbDeviceManager(&m_processSiteManager);
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Recorder";
        // Nothing serves its pictures: the URL form's alarm comes without them.
        device.address = "127.0.0.9";
        for (int c = 1; c <= 8; ++c)
            device.channels.push_back({"", c, "Cam " + std::to_string(c)});
        device.alarmInputs.push_back({"", 1, "Input 1"});
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLoginID, device));
        Center().InitCenter();
    }

    void TearDown() override
    {
        Center().UninitCenter();
        AlarmSiteTest::TearDown();
        simsite::CSite::Instance()->Reset();
    }

    DevicePlugins::CMarbDeviceManager m_processSiteManager;
};

TEST_F(SiteAlarmKindsTest, EachKindBecomesItsAlarm)
{
    const KindCase cases[] = {
        {"alarmInput", 1, 0, IAlarm::ObjectAlarmInput},
        {"motion", 2, 3, IAlarm::ObjectChannel},
        {"videoLoss", 3, 2, IAlarm::ObjectChannel},
        {"hddError", 2, 5, IAlarm::ObjectNone},
        {"tampering", 4, 6, IAlarm::ObjectChannel},
        {"defocus", 5, 1101, IAlarm::ObjectChannel},
        {"sceneChange", 6, 1102, IAlarm::ObjectChannel},
        {"audioException", 7, 1201, IAlarm::ObjectChannel},
        {"lineCrossing", 8, 901, IAlarm::ObjectChannel},
        {"vandalProof", 1, 100901, IAlarm::ObjectChannel},
        {"faceComparison", 1, 100103, IAlarm::ObjectChannelUrl},
        {"faceComparisonUrl", 2, 100103, IAlarm::ObjectChannelUrl},
        {"stranger", 3, 100506, IAlarm::ObjectChannelUrl},
        {"humanSnap", 4, 100104, IAlarm::ObjectChannel},
        {"videoQuality", 1, 17, IAlarm::ObjectChannel},
        {"videoQualityDiagnosis", 2, 18, IAlarm::ObjectChannel},
        {"ruleEvents", 3, 100002, IAlarm::ObjectChannel},
        {"faceSnap", 4, 100101, IAlarm::ObjectChannel},
        {"faceDetection", 5, 100304, IAlarm::ObjectChannel},
        {"faceDetectionPicture", 6, 100102, IAlarm::ObjectChannel},
        {"vehicleBlockList", 7, 100503, IAlarm::ObjectChannel},
        {"faceThermometry", 8, 100110, IAlarm::ObjectChannel},
        {"trafficIncident", 1, 100403, IAlarm::ObjectChannel},
        {"tpsEvent", 2, 100408, IAlarm::ObjectChannel},
        {"vehicleDetection", 3, 100501, IAlarm::ObjectChannel},
        {"shipDetection", 4, 1004, IAlarm::ObjectChannel},
        {"temperature", 5, 1002, IAlarm::ObjectChannel},
        {"temperatureDifference", 6, 1003, IAlarm::ObjectChannel},
        {"fire", 7, 100801, IAlarm::ObjectChannel},
        {"lamp", 8, 100700, IAlarm::ObjectChannel},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(lbx::sim::RaiseAlarm(c.kind, kLoginID, c.objectNo));
        lbx::sim::WaitDelivered();
        const auto events = Cycle();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].kind, AlarmEvent::Begin);
        EXPECT_EQ(events[0].alarmType, c.alarmType);
        EXPECT_EQ(events[0].objectType, c.objectType);
        EXPECT_EQ(events[0].deviceGUID, kDeviceGUID);
    }
}

}  // namespace site_alarm_kinds_test
}  // namespace corvane::test
