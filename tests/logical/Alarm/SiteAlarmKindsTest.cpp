// Every kind of report the simulated site raises becomes the alarm the
// client's factories make of it, through the device layer's callback.

#include <gtest/gtest.h>

#include "Alarm/AlarmSiteTest.h"
#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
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
        {"cvrFan", 2, 407, IAlarm::ObjectDeviceInfo},
        {"cvrVideoLoss", 3, 421, IAlarm::ObjectDeviceInfo},
        {"hotSpare", 0, 2100, IAlarm::ObjectNone},
        {"storageDetection", 5, 100902, IAlarm::ObjectChannel},
        {"clusterStorageFull", 1, 100804, IAlarm::ObjectDeviceInfo},
        {"hostException", 1, 1500, IAlarm::ObjectExtraInfo},
        {"contactId", 3, 1600, IAlarm::ObjectDeviceInfo},
        {"helpCall", 1, 1600, IAlarm::ObjectDeviceInfo},
        {"sensor", 2, 1400, IAlarm::ObjectSensor},
        {"sensorValue", 2, 1800, IAlarm::ObjectDeviceInfo},
        {"switch", 3, 1300, IAlarm::ObjectSwitch},
        {"externalDevice", 40, 1700, IAlarm::ObjectExtraInfo},
        {"dataUpload", 7, 1901, IAlarm::ObjectExtraInfo},
        {"matrixFan", 4, 304, IAlarm::ObjectFan},
        {"matrixSubSystem", 2, 305, IAlarm::ObjectSubSystem},
        {"intercomAlarm", 7, 100607, IAlarm::ObjectDeviceInfo},
        {"intercomUnlock", 1234, 100600, IAlarm::ObjectChannel},
        {"gps", 60, 1601, IAlarm::ObjectDeviceInfo},
        {"pir", 6, 801, IAlarm::ObjectChannel},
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

// A panel-brand panel's zone comes as a panel text, a cloud camera's motion as
// a cloud message, neither from a logged-in device.
TEST_F(SiteAlarmKindsTest, PanelTextsAndCloudMessagesBecomeTheirAlarms)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.id = 17;
    panel.name = "Warehouse Panel";
    ASSERT_TRUE(site.AddDevice(panel));
    ASSERT_TRUE(AddCloudCamera(site));
    DevicePlugins::CFerrantDeviceManager ferrant;
    DevicePlugins::CSkyletManager skylet;
    Registry().SetIAbstractFerrantDeviceManager(&ferrant);
    Registry().SetIAbstractSkyletManager(&skylet);

    const struct
    {
        const char* kind;
        const char* device;
        int objectNo;
        long alarmType;
        int objectType;
    } cases[] = {
        {"panelZone", "Warehouse Panel", 3, 206000, IAlarm::ObjectFerrantZone},
        {"cloudMotion", "Reception Cloud Camera", 1, 205000, IAlarm::ObjectSkyletChannel},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto device = site.FindDeviceByGUIDOrName(c.device);
        ASSERT_TRUE(device);
        const auto report = lbx::sim::MakeAlarmReport(c.kind, *device, c.objectNo);
        ASSERT_TRUE(report);
        ASSERT_TRUE(lbx::sim::DeliverAlarmReport(device->loginID, *report));
        lbx::sim::WaitDelivered();
        const auto events = Cycle();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events[0].alarmType, c.alarmType);
        EXPECT_EQ(events[0].objectType, c.objectType);
    }
    Registry().SetIAbstractFerrantDeviceManager(nullptr);
    Registry().SetIAbstractSkyletManager(nullptr);
}

}  // namespace site_alarm_kinds_test
}  // namespace corvane::test
