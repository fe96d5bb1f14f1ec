#include "ui/AlarmEvent/AlarmEventAlarmListener.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AlarmSiteTest.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAlarmInput.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/LogCapture.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"

namespace corvane::test {
namespace alarm_listener_test {

using Corvane::CAlarmEventAlarmListener;
using Corvane::CAlarmInfoEvent;
using Record = Dataloom::ClientAlarmEventRecord;

struct DoorSignal
{
    std::string kind;
    std::string deviceGUID;
    std::string doorID;
    time_t time;
};

// What the listener emitted, taken on the GUI thread; the events are owned here.
struct ListenerLog
{
    explicit ListenerLog(CAlarmEventAlarmListener* listener)
    {
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmInfoEvent, &receiver,
                         [this](QObject* event) { events.emplace_back(qobject_cast<CAlarmInfoEvent*>(event)); });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalAlarmStatusChanged, &receiver,
                         [this](bool start) { statuses.push_back(start); });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenOpenDoor, &receiver,
                         [this](std::string device, std::string door, time_t time) {
                             doors.push_back({"open", device, door, time});
                         });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenTimeOut, &receiver,
                         [this](std::string device, std::string door) {
                             doors.push_back({"timeout", device, door, 0});
                         });
        QObject::connect(listener, &CAlarmEventAlarmListener::SignalMultiAuthenException, &receiver,
                         [this](std::string device, std::string door) {
                             doors.push_back({"exception", device, door, 0});
                         });
    }

    QObject receiver;
    std::vector<std::unique_ptr<CAlarmInfoEvent>> events;
    std::vector<bool> statuses;
    std::vector<DoorSignal> doors;
};

corvane::TriggerActionStruct Linkage(bool sound, std::int32_t soundID, bool mail, bool preview, std::int32_t camera)
{
    corvane::TriggerActionStruct trigger;
    trigger.AudioWarning = sound;
    trigger.AlarmSoundID = soundID;
    trigger.EmailLinkage = mail;
    trigger.AlarmAutoPreview = preview;
    trigger.LinkCameraID = camera;
    return trigger;
}

void ExpectTrigger(const corvane::TriggerActionStruct& actual, const corvane::TriggerActionStruct& expected)
{
    EXPECT_EQ(actual.AudioWarning, expected.AudioWarning);
    EXPECT_EQ(actual.AlarmSoundID, expected.AlarmSoundID);
    EXPECT_EQ(actual.EmailLinkage, expected.EmailLinkage);
    EXPECT_EQ(actual.MapAlarm, expected.MapAlarm);
    EXPECT_EQ(actual.AlarmAutoPreview, expected.AlarmAutoPreview);
    EXPECT_EQ(actual.MonitorWarning, expected.MonitorWarning);
    EXPECT_EQ(actual.LinkCameraID, expected.LinkCameraID);
}

corvane::TriggerActionStruct FullTrigger(std::int32_t camera)
{
    corvane::TriggerActionStruct trigger = Linkage(true, -1, true, true, camera);
    trigger.MapAlarm = true;
    trigger.MonitorWarning = true;
    return trigger;
}

class AlarmListenerTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        m_log = std::make_unique<ListenerLog>(CorvaGUIToolkit::CUiSingleton<CAlarmEventAlarmListener>::Instance());
    }
    void TearDown() override
    {
        m_log.reset();
        AlarmSiteTest::TearDown();
    }

    static Record WithAction(Record record, Record::Action action)
    {
        record.action = action;
        return record;
    }

    std::unique_ptr<ListenerLog> m_log;
};

struct ListingCase
{
    const char* what;
    std::int32_t alarmType;
    Record::Action action;
    std::optional<int> listedAction;
    std::vector<bool> statuses;
};

TEST_F(AlarmListenerTest, PulseDrivenTypesOnlyTellTheirStatusAndFilteredTypesNothing)
{
    const ListingCase cases[] = {
        {"a video-intercom event that the list leaves out", 100608, Record::AlarmStart, std::nullopt, {}},
        {"its pulse is left out too", 100608, Record::AlarmPulse, std::nullopt, {}},
        {"the start of a CID alarm", 1600, Record::AlarmStart, std::nullopt, {true}},
        {"the stop of a CID alarm", 1600, Record::AlarmStop, std::nullopt, {false}},
        {"a pulse of a CID alarm is listed", 1600, Record::AlarmPulse, CAlarmInfoEvent::AlarmPulse, {}},
        {"a motion start", 3, Record::AlarmStart, CAlarmInfoEvent::AlarmStart, {}},
        {"a motion stop", 3, Record::AlarmStop, CAlarmInfoEvent::AlarmStop, {}},
        {"a motion pulse", 3, Record::AlarmPulse, CAlarmInfoEvent::AlarmPulse, {}},
        {"an access-control pulse type's start", 201000, Record::AlarmStart, std::nullopt, {true}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_log->events.clear();
        m_log->statuses.clear();
        Raise(WithAction(CameraAlarm(c.alarmType, kNone, 4), c.action));
        EXPECT_EQ(m_log->statuses, c.statuses);
        ASSERT_EQ(m_log->events.size(), c.listedAction ? 1u : 0u);
        if (c.listedAction) {
            EXPECT_EQ(m_log->events.front()->iAction, *c.listedAction);
        }
    }
}

TEST_F(AlarmListenerTest, APulseIsListedAtItsPulseTime)
{
    Record record = CameraAlarm(3, kNone, 4);
    record.alarmTime = 1000;
    record.pulseTime = 2000;
    record.pulseNo = 3;
    Raise(WithAction(record, Record::AlarmPulse));
    Raise(WithAction(record, Record::AlarmStart));
    ASSERT_EQ(m_log->events.size(), 2u);
    EXPECT_EQ(m_log->events[0]->struAlarmInfo.tTime, 2000);
    EXPECT_EQ(m_log->events[0]->struAlarmInfo.uPulseNo, 3u);
    EXPECT_EQ(m_log->events[1]->struAlarmInfo.tTime, 1000);
}

struct LinkageCase
{
    const char* what;
    std::int32_t alarmType;
    const char* cidCode;
    corvane::TriggerActionStruct expected;
};

TEST_F(AlarmListenerTest, TheLinkageComesFromTheCameraForItsEventTypeOrGivesEveryAction)
{
    const std::uint32_t door = CameraID("Door_Lobby Recorder");
    const std::int32_t desk = std::int32_t(CameraID("Desk_Lobby Recorder"));
    // Motion (event type 11) and tampering (event type 10) linkages of the camera.
    const corvane::TriggerActionStruct motion = Linkage(true, 4, false, true, desk);
    const corvane::TriggerActionStruct tampering = Linkage(false, 2, true, false, -1);
    SetCameraLinkage(door, 11, motion);
    SetCameraLinkage(door, 10, tampering);
    const LinkageCase cases[] = {
        {"motion reads the motion linkage", 3, "", motion},
        {"a type without event type takes every action with its camera", 17, "", FullTrigger(std::int32_t(door))},
        {"CID 3941 reads the tampering linkage", 3, "3941", tampering},
        {"CID 1940 reads the motion linkage", 6, "1940", motion},
        {"another CID code takes every action with its camera", 3, "1130", FullTrigger(std::int32_t(door))},
        {"video loss, with no linkage stored, keeps everything off", 2, "", Linkage(false, -1, false, false, -1)},
    };
    for (const LinkageCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_log->events.clear();
        Record record = CameraAlarm(c.alarmType, door, 9);
        record.cidCode = c.cidCode;
        Raise(record);
        ASSERT_EQ(m_log->events.size(), 1u);
        ExpectTrigger(m_log->events.front()->struTrigger, c.expected);
        EXPECT_EQ(m_log->events.front()->strObjectName, QStringLiteral("Door_Lobby Recorder"));
        EXPECT_EQ(m_log->events.front()->strDeviceName, QStringLiteral("Lobby Recorder"));
        EXPECT_EQ(m_log->events.front()->struAlarmInfo.uObjectID, door);
        EXPECT_EQ(m_log->events.front()->strCIDCode, c.cidCode);
    }
}

TEST_F(AlarmListenerTest, AnAlarmInputGivesItsNameAndItsLinkage)
{
    const std::uint32_t input = AlarmInputID("Contact_Lobby Recorder");
    const corvane::TriggerActionStruct linkage = Linkage(true, 3, true, false, -1);
    corvane::IAlarmInput* element = Controller().GetIAlarmInputByID(input);
    ASSERT_NE(element, nullptr);
    ASSERT_TRUE(element->SetEvent(corvane::Event::EventType(0), linkage));
    Record record = CameraAlarm(0, kNone, 12);
    record.objectType = 3;
    record.alarmInputID = input;
    Raise(record);
    ASSERT_EQ(m_log->events.size(), 1u);
    ExpectTrigger(m_log->events.front()->struTrigger, linkage);
    EXPECT_EQ(m_log->events.front()->strObjectName, QStringLiteral("Contact_Lobby Recorder"));
    EXPECT_EQ(m_log->events.front()->struAlarmInfo.uObjectID, input);
}

TEST_F(AlarmListenerTest, AZoneTheControllerDoesNotKnowTakesEveryActionWithoutCamera)
{
    Record record = CameraAlarm(0, kNone, 5);
    record.deviceGUID = "REC-2";
    record.regionNo = 7;
    record.linkCameraID = CameraID("Gate_Yard Recorder");
    Raise(record);
    ASSERT_EQ(m_log->events.size(), 1u);
    ExpectTrigger(m_log->events.front()->struTrigger, FullTrigger(-1));
    EXPECT_TRUE(m_log->events.front()->strObjectName.isEmpty());
}

TEST_F(AlarmListenerTest, AMultiAuthenticationDoorRequestIsSignalledAndListed)
{
    Record record = CameraAlarm(201023, kNone, 6);  // the door's event 1524
    record.action = Record::AlarmPulse;
    record.objectType = 14;
    record.acsObjectID = "DOOR-9";
    record.deviceGUID = "ACS-9";
    record.alarmTime = 1700000123;
    Raise(record);
    ASSERT_EQ(m_log->doors.size(), 1u);
    EXPECT_EQ(m_log->doors[0].kind, "open");
    EXPECT_EQ(m_log->doors[0].deviceGUID, "ACS-9");
    EXPECT_EQ(m_log->doors[0].doorID, "DOOR-9");
    EXPECT_EQ(m_log->doors[0].time, 1700000123);
    ASSERT_EQ(m_log->events.size(), 1u);
    EXPECT_EQ(m_log->events.front()->strObjectName, QStringLiteral("Vault"));
    EXPECT_EQ(m_log->events.front()->strDeviceName, QStringLiteral("Vault Controller"));
}

// An element of an access controller with the site's linkage of one event type.
simsite::ElementInfo AcsElement(const char* guid, const char* name, int eventType,
                                const corvane::TriggerActionStruct& trigger)
{
    simsite::ElementInfo element{guid, 1, name};
    element.linkage.push_back({eventType, trigger.AudioWarning, trigger.AlarmSoundID, trigger.EmailLinkage,
                               trigger.MapAlarm, trigger.AlarmAutoPreview, trigger.MonitorWarning,
                               trigger.LinkCameraID});
    return element;
}

TEST_F(AlarmListenerTest, EachAccessControlElementGivesItsNameAndItsOwnLinkage)
{
    const corvane::TriggerActionStruct door = Linkage(true, 5, false, true, -1);
    const corvane::TriggerActionStruct reader = Linkage(false, 2, true, false, -1);
    const corvane::TriggerActionStruct input = Linkage(true, 1, true, false, -1);
    simsite::DeviceInfo acs;
    acs.guid = "ACS-7";
    acs.name = "Depot Controller";
    acs.category = Device::AccessControlDevice;
    // Event types 1503, 2504 and 1006: alarm types 201002, 202003 and 200504.
    acs.doors = {AcsElement("DOOR-7", "Depot Door", 1503, door)};
    acs.cardReaders = {AcsElement("READER-7", "Depot Reader", 2504, reader)};
    acs.alarmInputs = {AcsElement("INPUT-7", "Depot Contact", 1006, input)};
    ASSERT_TRUE(Site().AddDevice(acs));
    Deliver();

    const struct
    {
        const char* what;
        int objectType;
        const char* elementID;
        std::int32_t alarmType;
        const char* name;
        corvane::TriggerActionStruct expected;
    } cases[] = {
        {"a door", 14, "DOOR-7", 201002, "Depot Door", door},
        {"a card reader", 15, "READER-7", 202003, "Depot Reader", reader},
        {"an alarm input", 16, "INPUT-7", 200504, "Depot Contact", input},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_log->events.clear();
        // Access-control alarms are listed by their pulses.
        Record record = WithAction(CameraAlarm(c.alarmType, kNone, 20), Record::AlarmPulse);
        record.objectType = c.objectType;
        record.acsObjectID = c.elementID;
        record.deviceGUID = "ACS-7";
        Raise(record);
        ASSERT_EQ(m_log->events.size(), 1u);
        ExpectTrigger(m_log->events.front()->struTrigger, c.expected);
        EXPECT_EQ(m_log->events.front()->strObjectName, QString::fromUtf8(c.name));
        EXPECT_EQ(m_log->events.front()->strDeviceName, QStringLiteral("Depot Controller"));
    }
}

TEST_F(AlarmListenerTest, TheDeviceNameOfADeviceOfNoMakerPluginIsTheOneTheAlarmCarries)
{
    Record record = CameraAlarm(3, kNone, 8);
    record.deviceGUID = "";
    record.deviceName = "Bay Camera";
    record.deviceCategory = corvane::Device::DeviceCategory(7);
    Raise(record);
    ASSERT_EQ(m_log->events.size(), 1u);
    EXPECT_EQ(m_log->events.front()->strDeviceName, QStringLiteral("Bay Camera"));
}

TEST_F(AlarmListenerTest, AnAlarmThatFindsNoMemoryIsDroppedAndLogged)
{
    CAlarmInfoEvent::SetPoolCapForTest(1);
    LogCapture log;
    Raise(CameraAlarm(3, kNone, 10));
    Raise(CameraAlarm(3, kNone, 11));
    ASSERT_EQ(m_log->events.size(), 1u) << "the second alarm finds the pool at its bound";
    EXPECT_EQ(m_log->events.front()->struAlarmInfo.uAlarmID, 10u);
    EXPECT_TRUE(log.Contains("No memory for alarm 11")) << log.Text();
    m_log->events.clear();
    Raise(CameraAlarm(3, kNone, 12));
    EXPECT_EQ(m_log->events.size(), 1u) << "a freed event makes room again";
}

}  // namespace alarm_listener_test
}  // namespace corvane::test
