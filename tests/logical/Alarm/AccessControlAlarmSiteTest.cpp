// Access-control events raised at the simulated site reach the client as
// client alarm events: through the device layer's callback, the factory, the
// alarm center and the data controller, with the device's event record.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "Alarm/AlarmSiteTest.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "Linkbay/AccessControlReports.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/LinkbaySim.h"
#include "logical/PublicInterface/ACSAlarmStruct.h"
#include "support/WholeAlarmEventSlices.h"

namespace corvane::test {
namespace access_control_alarm_site_test {

using ControllerHolder = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>;

const std::string kCardNo = "7700112233";
constexpr std::int32_t kDoorCamera = 55;
const auto kDoorForced = static_cast<Alarm::AlarmType>(201012);

// What the controller's receivers read of one client alarm event.
struct ClientEvent
{
    bool pulse;
    std::uint32_t cameraID;
    int objectType;
    long alarmType;
    std::string objectName;
    std::string acsObjectID;
    ACSAlarmStruct record;
};

// An access controller of the process's site, the process's center started
// over it and the data controller listening there.
class AccessControlAlarmSiteTest : public AlarmSiteTest
{
protected:
    static constexpr const char* kAcsGUID = "acs-site-ctl";

    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        DeliverAlarmEventsInWholeSlices(*m_controller);
        Registry().SetIAbstractMarbDeviceManager(&m_processSiteManager);
        simsite::DeviceInfo device;
        device.guid = kAcsGUID;
        device.name = "Staff Entrance";
        device.category = Device::AccessControlDevice;
        device.doors = {{"", 1, "Staff Door"}};
        // The door's own linkage names a camera for forced doors.
        simsite::LinkageInfo linkage;
        linkage.eventType = Dataloom::AlarmEventTypeOf(kDoorForced);
        linkage.linkCameraID = kDoorCamera;
        device.doors[0].linkage.push_back(linkage);
        device.cardReaders = {{"", 1, "Staff In"}, {"", 2, "Staff Out"}};
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(41, device));
        Center().InitCenter();
        Center().RegisterListener(&m_listener);
        Center().RunCycle();
        QObject::connect(m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            ASSERT_NE(event, nullptr);
            m_events.push_back({event->IsAlarmPulse(), event->GetLinkCameraID(), event->GetObjectType(),
                                event->GetAlarmType(), event->GetObjectName(), event->GetACSObjectID(),
                                event->GetACSAlarmData()});
        });
    }

    void TearDown() override
    {
        Center().ClearAlarm();
        Center().UnregisterListener(&m_listener);
        Center().UninitCenter();
        m_controller->UninitAlarmListener();
        ControllerHolder::ReleaseInstance();
        AlarmSiteTest::TearDown();
        simsite::CSite::Instance()->Reset();
    }

    // The pulses of the events the raised ones became.
    std::vector<ClientEvent> Deliver()
    {
        lbx::sim::WaitDelivered();
        Cycle();
        QCoreApplication::processEvents();
        std::vector<ClientEvent> pulses;
        for (const ClientEvent& event : std::exchange(m_events, {}))
            if (event.pulse)
                pulses.push_back(event);
        return pulses;
    }

    std::string ElementGUID(simsite::ElementKind kind, int number) const
    {
        const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDeviceByGUID(kAcsGUID);
        for (const auto& element : device->Elements(kind))
            if (element.number == number)
                return element.guid;
        return {};
    }

    DevicePlugins::CMarbDeviceManager m_processSiteManager;
    // The process's controller, which the center asks for the elements' linkage.
    CPublicClientController* const m_controller = ControllerHolder::Instance();
    Dataloom::CControllerAlarmListener m_listener{*m_controller};
    std::vector<ClientEvent> m_events;
};

TEST_F(AccessControlAlarmSiteTest, ACardSwipeReachesTheClientWithItsCardAndReader)
{
    ASSERT_TRUE(lbx::sim::RaiseCardSwipe(kAcsGUID, {kCardNo, 2, 1, lbx::sim::AcsPassage::Out, true}));
    const std::vector<ClientEvent> pulses = Deliver();
    ASSERT_EQ(pulses.size(), 1u);
    const ClientEvent& swipe = pulses[0];
    EXPECT_EQ(swipe.objectType, IAlarm::ObjectAcsCardReader);
    EXPECT_EQ(swipe.alarmType, 202002);
    EXPECT_EQ(swipe.objectName, "Staff Out");
    EXPECT_EQ(swipe.acsObjectID, ElementGUID(simsite::ElementKind::CardReader, 2));
    EXPECT_EQ(swipe.record.ExtEventCode, lbx::sim::kAcsCardGranted);
    EXPECT_EQ(swipe.record.ExtEventCardNo, kCardNo);
    EXPECT_EQ(swipe.record.ExtEventReaderID, 2);
    EXPECT_EQ(swipe.record.ExtEventDoorID, 1);
    EXPECT_EQ(swipe.record.ExtEventInOut, 2);
}

TEST_F(AccessControlAlarmSiteTest, DoorEventsAndRequestsReachTheClientAsDoorAlarms)
{
    const struct
    {
        const char* name;
        std::function<bool()> raise;
        long alarmType;
        int code;
    } cases[] = {
        {"forced", [] { return lbx::sim::RaiseDoorEvent(kAcsGUID, 1, lbx::sim::AcsDoorEvent::Forced); }, 201012,
         0x30801},
        {"held open", [] { return lbx::sim::RaiseDoorEvent(kAcsGUID, 1, lbx::sim::AcsDoorEvent::HeldOpen); }, 201013,
         0x30700},
        {"multi-authentication request", [] { return lbx::sim::RaiseMultiAuthRequest(kAcsGUID, 1); }, 201023, 0x3030E},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.raise());
        const std::vector<ClientEvent> pulses = Deliver();
        ASSERT_EQ(pulses.size(), 1u);
        EXPECT_EQ(pulses[0].objectType, IAlarm::ObjectAcsDoor);
        EXPECT_EQ(pulses[0].alarmType, c.alarmType);
        EXPECT_EQ(pulses[0].objectName, "Staff Door");
        EXPECT_EQ(pulses[0].acsObjectID, ElementGUID(simsite::ElementKind::Door, 1));
        EXPECT_EQ(pulses[0].record.ExtEventCode, c.code);
        EXPECT_EQ(pulses[0].record.ExtEventDoorID, 1);
        EXPECT_TRUE(pulses[0].record.ExtEventCardNo.empty());
    }
}

TEST_F(AccessControlAlarmSiteTest, ADoorAlarmShowsTheCameraItsDoorsLinkageNames)
{
    ASSERT_TRUE(lbx::sim::RaiseDoorEvent(kAcsGUID, 1, lbx::sim::AcsDoorEvent::Forced));
    std::vector<ClientEvent> pulses = Deliver();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0].cameraID, 0xFFFFFFFFu) << "without the maker-device manager no linkage is read";

    m_controller->InitAlarmListener(&m_processSiteManager, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_TRUE(lbx::sim::RaiseDoorEvent(kAcsGUID, 1, lbx::sim::AcsDoorEvent::Forced));
    ASSERT_TRUE(lbx::sim::RaiseDoorEvent(kAcsGUID, 1, lbx::sim::AcsDoorEvent::HeldOpen));
    pulses = Deliver();
    ASSERT_EQ(pulses.size(), 2u);
    EXPECT_EQ(pulses[0].cameraID, std::uint32_t(kDoorCamera));
    EXPECT_EQ(pulses[1].cameraID, 0xFFFFFFFFu) << "the door links no camera to a door held open";
}

TEST_F(AccessControlAlarmSiteTest, OtherAlarmsCarryNoAccessControlRecord)
{
    simsite::DeviceInfo recorder;
    recorder.guid = "rec-site";
    recorder.name = "Recorder";
    recorder.alarmInputs = {{"", 1, "Input 1"}};
    ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLoginID, recorder));
    ASSERT_TRUE(lbx::sim::RaiseAlarm("alarmInput", kLoginID, 1));
    lbx::sim::WaitDelivered();
    Cycle();
    QCoreApplication::processEvents();
    ASSERT_FALSE(m_events.empty());
    for (const ClientEvent& event : m_events) {
        EXPECT_EQ(event.objectType, IAlarm::ObjectAlarmInput);
        EXPECT_EQ(event.record.ExtEventCode, 0);
        EXPECT_TRUE(event.acsObjectID.empty());
    }
}

}  // namespace access_control_alarm_site_test
}  // namespace corvane::test
