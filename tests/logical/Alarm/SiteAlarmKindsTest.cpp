// Every kind of report the simulated site raises becomes the alarm the
// client's factories make of it, through the device layer's callback.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include <QCoreApplication>

#include "Alarm/AlarmSiteTest.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/LinkbaySim.h"
#include "support/WholeAlarmEventSlices.h"

namespace corvane::test {
namespace site_alarm_kinds_test {

struct KindCase
{
    const char* kind;
    int objectNo;
    long alarmType;
    int objectType;
    // A part of the detail text the alarm panel and the alarm log show for
    // the alarm's begin, one that no translated label holds ("" where all of
    // it is labels: any text); null where the alarm has none to show, its
    // type alone telling what happened.
    const char* detail;
};

// The process's site, which the device layer's reports come from, with the
// process's center started over it.
class SiteAlarmKindsTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        DeliverAlarmEventsInWholeSlices(m_controller);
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
        QObject::connect(&m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            if (const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object))
                m_panelDetails.push_back(event->GetRecord().detail);
        });
        Center().RegisterListener(&m_controllerListener);
    }

    void TearDown() override
    {
        Center().UnregisterListener(&m_controllerListener);
        Center().UninitCenter();
        AlarmSiteTest::TearDown();
        simsite::CSite::Instance()->Reset();
    }

    // The first client alarm event the controller handed out since the last
    // call shows the part of a detail text, any text for "", none for null.
    void ExpectPanelDetail(const char* part)
    {
        QCoreApplication::processEvents();
        std::vector<std::string> details;
        details.swap(m_panelDetails);
        ASSERT_FALSE(details.empty());
        if (!part)
            EXPECT_EQ(details[0], "");
        else if (*part == '\0')
            EXPECT_NE(details[0], "");
        else
            EXPECT_THAT(details[0], ::testing::HasSubstr(part));
    }

    DevicePlugins::CMarbDeviceManager m_processSiteManager;
    CPublicClientController m_controller;
    Dataloom::CControllerAlarmListener m_controllerListener{m_controller};
    std::vector<std::string> m_panelDetails;
};

// A capture carries the day it was raised on, as the details show it.
std::string CaptureDayText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-" +
           std::to_string(local.tm_mday) + " ";
}

TEST_F(SiteAlarmKindsTest, EachKindBecomesItsAlarm)
{
    const std::string captureDay = CaptureDayText();
    const KindCase cases[] = {
        {"alarmInput", 1, 0, IAlarm::ObjectAlarmInput, nullptr},
        {"motion", 2, 3, IAlarm::ObjectChannel, nullptr},
        {"videoLoss", 3, 2, IAlarm::ObjectChannel, nullptr},
        {"hddError", 2, 5, IAlarm::ObjectNone, nullptr},
        {"tampering", 4, 6, IAlarm::ObjectChannel, nullptr},
        {"defocus", 5, 1101, IAlarm::ObjectChannel, nullptr},
        {"sceneChange", 6, 1102, IAlarm::ObjectChannel, nullptr},
        {"audioException", 7, 1201, IAlarm::ObjectChannel, nullptr},
        {"lineCrossing", 8, 901, IAlarm::ObjectChannel, nullptr},
        {"vandalProof", 1, 100901, IAlarm::ObjectChannel, nullptr},
        {"faceComparison", 1, 100103, IAlarm::ObjectChannelUrl, "Emma Weber"},
        {"faceComparisonUrl", 2, 100103, IAlarm::ObjectChannelUrl, "87"},
        {"stranger", 3, 100506, IAlarm::ObjectChannelUrl, ""},
        {"humanSnap", 4, 100104, IAlarm::ObjectChannel, nullptr},
        {"videoQuality", 1, 17, IAlarm::ObjectChannel, nullptr},
        {"videoQualityDiagnosis", 2, 18, IAlarm::ObjectChannel, "Blurred Image"},
        {"ruleEvents", 3, 100002, IAlarm::ObjectChannel, nullptr},
        {"faceSnap", 4, 100101, IAlarm::ObjectChannel, captureDay.c_str()},
        {"faceDetection", 5, 100304, IAlarm::ObjectChannel, nullptr},
        {"faceDetectionPicture", 6, 100102, IAlarm::ObjectChannel, nullptr},
        {"vehicleBlockList", 7, 100503, IAlarm::ObjectChannel, "AB1234"},
        {"faceThermometry", 8, 100110, IAlarm::ObjectChannel, "37.5"},
        {"trafficIncident", 1, 100403, IAlarm::ObjectChannel, nullptr},
        {"tpsEvent", 2, 100408, IAlarm::ObjectChannel, nullptr},
        {"vehicleDetection", 3, 100501, IAlarm::ObjectChannel, "ABC123"},
        {"shipDetection", 4, 1004, IAlarm::ObjectChannel, "12.5"},
        {"temperature", 5, 1002, IAlarm::ObjectChannel, "56.3"},
        {"temperatureDifference", 6, 1003, IAlarm::ObjectChannel, "12.3"},
        {"fire", 7, 100801, IAlarm::ObjectChannel, " "},
        {"lamp", 8, 100700, IAlarm::ObjectChannel, ""},
        {"cvrFan", 2, 407, IAlarm::ObjectDeviceInfo, "2"},
        {"cvrVideoLoss", 3, 421, IAlarm::ObjectDeviceInfo, "Recorder encoder 3"},
        {"hotSpare", 0, 2100, IAlarm::ObjectNone, nullptr},
        {"storageDetection", 5, 100902, IAlarm::ObjectChannel, "12"},
        {"clusterStorageFull", 1, 100804, IAlarm::ObjectDeviceInfo, "950000MB"},
        {"hostException", 1, 1500, IAlarm::ObjectExtraInfo, "1"},
        {"contactId", 3, 1600, IAlarm::ObjectDeviceInfo, "1103"},
        {"helpCall", 1, 1600, IAlarm::ObjectDeviceInfo, "1129"},
        {"sensor", 2, 1400, IAlarm::ObjectSensor, "Sensor 2"},
        {"sensorValue", 2, 1800, IAlarm::ObjectDeviceInfo, "2#23.5"},
        {"switch", 3, 1300, IAlarm::ObjectSwitch, "Switch 3"},
        {"externalDevice", 40, 1700, IAlarm::ObjectExtraInfo, "2#40#380"},
        {"dataUpload", 7, 1901, IAlarm::ObjectExtraInfo, "1#2#0#0#0#0#7"},
        {"matrixFan", 4, 304, IAlarm::ObjectFan, "4"},
        {"matrixSubSystem", 2, 305, IAlarm::ObjectSubSystem, "1_2"},
        {"intercomAlarm", 7, 100607, IAlarm::ObjectDeviceInfo, ""},
        {"intercomUnlock", 1234, 100600, IAlarm::ObjectChannel, "1234"},
        {"gps", 60, 1601, IAlarm::ObjectDeviceInfo,
         "120\xC2\xB0"
         "1'1.5''E"},
        {"pir", 6, 801, IAlarm::ObjectChannel, nullptr},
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
        ExpectPanelDetail(c.detail);
    }
    // Every picture a report brought went with its alarm.
    Center().ClearAlarm();
    Center().RunCycle();
    EXPECT_EQ(CAlarmImageUploader::Instance()->JobCount(), 0u);
    EXPECT_EQ(CAlarmImageUploader::Instance()->StoredPictureCount(), 0u);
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
        const char* detail;
    } cases[] = {
        {"panelZone", "Warehouse Panel", 3, 206000, IAlarm::ObjectFerrantZone, "Zone 3"},
        {"cloudMotion", "Reception Cloud Camera", 1, 205000, IAlarm::ObjectSkyletChannel, nullptr},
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
        ExpectPanelDetail(c.detail);
    }
    Registry().SetIAbstractFerrantDeviceManager(nullptr);
    Registry().SetIAbstractSkyletManager(nullptr);
}

}  // namespace site_alarm_kinds_test
}  // namespace corvane::test
