#include "Dataloom/ClientAlarmEventPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "RecordGroups.h"
#include "logical/PublicInterface/IAlarm.h"
#include "logical/PublicInterface/IAlarmDetails.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"
#include "logical/PublicInterface/IIntelAlarmInfo.h"
#include "support/WholeAlarmEventSlices.h"

namespace client_alarm_event_test {

using corvane::IAlarm;
using dataloom_test::CRecordGroups;

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr const char* kMarb = "plugin.marb";

// A pulse and details whose answers the test sets.
class CScriptedPulse : public corvane::IAlarmPulse
{
public:
    CScriptedPulse(std::time_t time, std::uint32_t number) : m_time(time), m_number(number) {}

    int GetPulseKind() const override { return IDSIntelPulse; }
    std::time_t GetTriggerTime() const override { return m_time; }
    std::uint32_t GetPulseNo() const override { return m_number; }

private:
    std::time_t m_time;
    std::uint32_t m_number;
};

class CScriptedDetails : public corvane::IAlarmDetails
{
public:
    explicit CScriptedDetails(std::string text) : m_text(std::move(text)) {}

    int GetDetailsKind() const override { return StorageDetails; }
    std::string GetDetails() const override { return m_text; }

private:
    std::string m_text;
};

// What a device reports about itself: a zone and a Contact-ID code beside the text.
class CScriptedDeviceInfo : public corvane::IDeviceInfoAlarmDetails
{
public:
    CScriptedDeviceInfo(std::string text, std::uint32_t zone, std::string code)
        : m_text(std::move(text)), m_zone(zone), m_code(std::move(code))
    {
    }

    int GetDetailsKind() const override { return DeviceInfoDetails; }
    std::string GetDetails() const override { return m_text; }
    std::uint32_t GetRegionNo() const override { return m_zone; }
    std::string GetAbsRegionGUID() const override { return {}; }
    std::string GetChannelGUID() const override { return {}; }
    std::string GetCIDCode() const override { return m_code; }
    std::uint32_t GetSubSysNo() const override { return kNone; }
    std::uint32_t GetUserType() const override { return kNone; }
    std::string GetUserName() const override { return {}; }
    std::uint32_t GetKeyUserNo() const override { return kNone; }

private:
    std::string m_text;
    std::uint32_t m_zone;
    std::string m_code;
};

// An alarm whose answers the test sets; the listener reads only what an
// alarm says of itself.
class CScriptedAlarm : public IAlarm
{
public:
    ObjectType objectType = ObjectChannel;
    std::uint32_t objectID = kNone;
    std::string objectGUID;
    std::string objectName;
    std::uint32_t alarmID = 1;
    std::string deviceGUID = "NVR-1";
    std::string deviceName = "Gate NVR";
    corvane::Device::DeviceCategory category = corvane::Device::EncodeDevice;
    std::string pluginID = kMarb;
    corvane::Alarm::AlarmType alarmType = corvane::Alarm::AlarmType(3);
    std::uint32_t cameraID = kNone;
    std::int32_t fireScanWaitMode = -1;
    std::vector<std::string> subChannelIDs;
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType urlType = corvane::AlarmPictureUrlType::PictureBuffer;
    std::shared_ptr<corvane::IAlarmPulse> pulse;
    std::shared_ptr<corvane::IAlarmDetails> details;

    ObjectType GetObjectType() const override { return objectType; }
    std::uint32_t GetObjectID() const override { return objectID; }
    std::string GetObjectGUID() const override { return objectGUID; }
    std::string GetObjectName() const override { return objectName; }
    int GetExtensionKind() const override { return PlainAlarm; }
    std::uint32_t GetAlarmID() const override { return alarmID; }
    corvane::Alarm::AlarmType GetAlarmType() const override { return alarmType; }
    std::string GetAbstrctDeviceGUID() const override { return deviceGUID; }
    std::uint32_t GetAbstrctDeviceID() const override { return kNone; }
    std::string GetDeviceName() const override { return deviceName; }
    corvane::Device::DeviceCategory GetDeviceCategory() const override { return category; }
    std::string GetPluginID() const override { return pluginID; }
    std::time_t GetOccurredTime() const override { return 1000; }
    std::string GetRelatedHDDNames() const override { return {}; }
    std::uint32_t GetAlarmPicID() const override { return kNone; }
    std::uint32_t GetAlarmPicID2() const override { return kNone; }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return {}; }
    std::vector<corvane::AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return {}; }
    std::uint32_t GetCameraID() const override { return cameraID; }
    void SetCameraID(std::uint32_t id) override { cameraID = id; }
    std::int32_t GetFireScanWaitMode() const override { return fireScanWaitMode; }
    std::vector<std::string> GetSubChannelIDs() const override { return subChannelIDs; }
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override { return urlType; }
    void SetAlarmPictureUrlType(const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType&) override {}
    const corvane::IAlarmPulse* GetLastAlarmPulse() const override { return pulse.get(); }
    const corvane::IAlarmDetails* GetAlarmDetails() const override { return details.get(); }
};

// An alarm that also carries an intelligent-analysis record.
class CScriptedIntelAlarm : public CScriptedAlarm, public corvane::IIntelAlarmInfo
{
public:
    corvane::IntelAlarmInfoStruct info;

    corvane::IntelAlarmInfoStruct GetIntelAlarmInfoData() const override { return info; }
};

// What a receiver read of one event inside its slot, the only place the
// event may be read.
struct SeenEvent
{
    std::uint32_t cameraID;
    std::uint32_t linkCameraID;
    bool start;
    bool pulse;
    int alarmType;
    QString name;
    std::string channelGUID;
    std::string pluginID;
    QThread* thread;
};

// Named "Cam <ID>".
// Everything else a receiver reads of an event, through its getters.
struct ReadEvent
{
    std::uint32_t alarmID;
    std::int32_t objectType;
    std::uint32_t objectID;
    std::string objectGUID;
    std::string deviceGUID;
    corvane::Device::DeviceCategory category;
    std::string deviceName;
    std::uint32_t alarmInputID;
    std::uint32_t regionNo;
    std::string acsObjectID;
    std::string cidCode;
    std::time_t alarmTime;
    std::time_t pulseTime;
    std::uint32_t pulseNo;
    QString detail;
    QString linkCameraName;
    bool intelValid;
    std::string intelName;
    std::uint32_t urlType;
    std::int32_t fireScanWaitMode;
    std::vector<std::string> subChannelIDs;
};

ReadEvent ReadAll(const Dataloom::CClientAlarmEventPool& event)
{
    return {event.GetAlarmID(),
            event.GetObjectType(),
            event.GetObjectID(),
            event.GetObjectGUID(),
            event.GetAbstractDeviceGUID(),
            event.GetDeviceCategory(),
            event.GetDeviceName(),
            event.GetAlarmInputID(),
            event.GetRegionNo(),
            event.GetACSObjectID(),
            event.GetCIDCode(),
            event.GetAlarmTime(),
            event.GetAlarmPulseTime(),
            event.GetPulseNo(),
            event.GetAlarmDetail(),
            event.GetLinkCameraName(),
            event.GetIntelAlarmData().bValid,
            event.GetIntelAlarmData().strName,
            event.GetAlarmPictureUrlType(),
            event.GetFireScanWaitMode(),
            event.GetSubChannelIDs()};
}

// A picture URL notice as the controller's signal gave it.
struct SeenUrl
{
    unsigned int alarmID;
    unsigned int pulseNo;
    std::string channelGUID;
    QString url;
    time_t time;
    unsigned int kind;
    QThread* thread;
};

corvane::CameraStruct ChannelCamera(std::uint32_t id, const std::string& channelGUID, const std::string& pluginID)
{
    corvane::CameraStruct camera;
    camera.CameraID = id;
    camera.CameraName = "Cam " + std::to_string(id);
    camera.ChannelGUID = channelGUID;
    camera.PluginID = pluginID;
    return camera;
}

class ClientAlarmEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        corvane::test::DeliverAlarmEventsInWholeSlices(m_controller);
        m_controller.InitController(nullptr, nullptr, nullptr, &m_groups);
        QObject::connect(&m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            ASSERT_NE(event, nullptr);
            m_seen.push_back({event->GetCameraID(), event->GetLinkCameraID(), event->IsAlarmStart(),
                              event->IsAlarmPulse(), int(event->GetAlarmType()), event->GetAlarmName(),
                              event->GetChannelGUID(), event->GetPluginID(), QThread::currentThread()});
            m_read.push_back(ReadAll(*event));
            m_order.push_back("event " + std::to_string(event->GetAlarmID()));
        });
        QObject::connect(
            &m_controller, &CPublicClientController::SignalClientAlarmEventUrl,
            [this](unsigned int alarmID, unsigned int pulseNo, const corvane::StrGUID& channelGUID, const QString& url,
                   time_t time, unsigned int kind) {
                m_urls.push_back({alarmID, pulseNo, channelGUID, url, time, kind, QThread::currentThread()});
                m_order.push_back("URL " + std::to_string(alarmID));
            });
    }

    // Hands the alarm to the listener on a thread of its own, as the alarm
    // center does, and returns once that thread is done.
    template <class Call>
    void OnCenterThread(Call call)
    {
        std::thread center(call);
        center.join();
    }

    // The camera the controller gives an alarm of the channel; 0 when none.
    std::uint32_t OwnCamera(const char* channelGUID)
    {
        CScriptedAlarm alarm;
        alarm.objectGUID = channelGUID;
        m_seen.clear();
        OnCenterThread([&] { m_listener.BeginAlarm(&alarm); });
        QCoreApplication::processEvents();
        return m_seen.empty() ? 0u : m_seen[0].cameraID;
    }

    // Camera 8 stands for the lobby channel of another plug-in; camera 9 for
    // the lobby channel too, in a later group.
    CRecordGroups m_groups{{
        {3, {ChannelCamera(5, "ch-lobby", kMarb), ChannelCamera(6, "ch-gate", kMarb)}, {}},
        {1, {ChannelCamera(8, "ch-lobby", "plugin.other"), ChannelCamera(9, "ch-lobby", kMarb)}, {}},
    }};
    CPublicClientController m_controller;
    Dataloom::CControllerAlarmListener m_listener{m_controller};
    std::vector<SeenEvent> m_seen;
    std::vector<ReadEvent> m_read;
    std::vector<SeenUrl> m_urls;
    // "event <alarm ID>" and "URL <alarm ID>" as they arrived.
    std::vector<std::string> m_order;
};

struct CameraCase
{
    const char* what;
    IAlarm::ObjectType objectType;
    const char* objectGUID;
    const char* pluginID;
    const char* objectName;
    std::uint32_t linkedCamera;
    std::uint32_t cameraID;
    const char* channelGUID;
    const char* name;
};

TEST_F(ClientAlarmEventTest, AnEventNamesTheCameraTheAlarmBelongsToAndTheLinkedOne)
{
    const CameraCase cases[] = {
        {"a channel alarm: the first camera of its channel", IAlarm::ObjectChannel, "ch-lobby", kMarb, "Lobby", 6, 5,
         "ch-lobby", "Lobby"},
        {"the channel of another plug-in", IAlarm::ObjectChannel, "ch-lobby", "plugin.other", "Lobby", kNone, 8,
         "ch-lobby", "Lobby"},
        {"a channel whose pictures travel as URLs", IAlarm::ObjectChannelUrl, "ch-gate", kMarb, "Gate", kNone, 6,
         "ch-gate", "Gate"},
        {"a channel no camera stands for", IAlarm::ObjectChannel, "ch-yard", kMarb, "Yard", 5, kNone, "ch-yard",
         "Yard"},
        {"an alarm input: the linked camera", IAlarm::ObjectAlarmInput, "in-door", kMarb, "Door contact", 6, 6,
         "ch-gate", "Door contact"},
        {"an alarm input without linked camera", IAlarm::ObjectAlarmInput, "in-door", kMarb, "Door contact", kNone,
         kNone, "", "Door contact"},
        {"a linked camera that is gone", IAlarm::ObjectAlarmInput, "in-door", kMarb, "Door contact", 12, 12, "",
         "Door contact"},
        {"a device alarm is named after its device", IAlarm::ObjectNone, "", kMarb, "", kNone, kNone, "", "Gate NVR"},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_seen.clear();
        CScriptedAlarm alarm;
        alarm.objectType = c.objectType;
        alarm.objectGUID = c.objectGUID;
        alarm.pluginID = c.pluginID;
        alarm.objectName = c.objectName;
        alarm.cameraID = c.linkedCamera;

        OnCenterThread([&] { m_listener.BeginAlarm(&alarm); });
        QCoreApplication::processEvents();

        ASSERT_EQ(m_seen.size(), 1u);
        EXPECT_EQ(m_seen[0].cameraID, c.cameraID);
        EXPECT_EQ(m_seen[0].linkCameraID, c.linkedCamera);
        EXPECT_EQ(m_seen[0].channelGUID, c.channelGUID);
        EXPECT_EQ(m_seen[0].pluginID, c.pluginID);
        EXPECT_EQ(m_seen[0].name, c.name);
        EXPECT_EQ(m_seen[0].alarmType, 3);
    }
}

TEST_F(ClientAlarmEventTest, BeginPulseAndEndArriveInOrderOnTheControllersThread)
{
    CScriptedAlarm alarm;
    alarm.objectGUID = "ch-gate";
    alarm.alarmType = corvane::Alarm::AlarmType(100001);

    OnCenterThread([&] {
        m_listener.BeginAlarm(&alarm);
        m_listener.AlarmPulseCallBack(&alarm);
        m_listener.EndAlarm(&alarm);
    });
    EXPECT_TRUE(m_seen.empty()) << "the events wait for the controller's thread";
    QCoreApplication::processEvents();

    ASSERT_EQ(m_seen.size(), 3u);
    const bool expected[][2] = {{true, false}, {true, true}, {false, false}};
    for (std::size_t i = 0; i < m_seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m_seen[i].start, expected[i][0]);
        EXPECT_EQ(m_seen[i].pulse, expected[i][1]);
        EXPECT_EQ(m_seen[i].alarmType, 100001);
        EXPECT_EQ(m_seen[i].cameraID, 6u);
        EXPECT_EQ(m_seen[i].thread, m_controller.thread());
    }
}

TEST_F(ClientAlarmEventTest, AnEventStillQueuedWhenTheControllerGoesIsDropped)
{
    auto* controller = new CPublicClientController;
    Dataloom::CControllerAlarmListener listener(*controller);
    int emitted = 0;
    QObject::connect(controller, &CPublicClientController::SignalClientAlarmEvent, [&emitted] { ++emitted; });
    CScriptedAlarm alarm;
    OnCenterThread([&] { listener.BeginAlarm(&alarm); });

    delete controller;
    QCoreApplication::processEvents();
    EXPECT_EQ(emitted, 0);
}

TEST_F(ClientAlarmEventTest, TheControllerKeepsOneCopyOfACameraUntilTheCameraGoes)
{
    corvane::ICamera* camera = m_controller.GetICameraByID(5);
    EXPECT_EQ(camera, m_groups.CameraStandIn(5));
    EXPECT_EQ(m_controller.GetICameraByID(5), camera);
    EXPECT_EQ(m_controller.GetICameraByID(6), m_groups.CameraStandIn(6));
    EXPECT_EQ(m_controller.GetICameraByID(12), nullptr);
    EXPECT_EQ(m_controller.GetICameraByID(kNone), nullptr);
    EXPECT_TRUE(m_groups.m_givenBack.empty()) << "the copies stay with the controller";

    m_groups.RemoveCamera(5);
    EXPECT_EQ(m_controller.GetICameraByID(5), nullptr);
    EXPECT_EQ(m_groups.m_givenBack, std::vector<const void*>{camera}) << "the copy of a deleted camera goes back";

    m_controller.UninitController();
    EXPECT_EQ(m_groups.m_givenBack.size(), 2u) << "stopping gives back the others";
    EXPECT_EQ(m_controller.GetICameraByID(6), nullptr);
}

// What an event must carry of its alarm, whatever the alarm's kind.
struct CarriedCase
{
    const char* what;
    std::function<std::unique_ptr<CScriptedAlarm>()> make;
    ReadEvent expected;
};

std::unique_ptr<CScriptedAlarm> ContactIdEvent()
{
    auto alarm = std::make_unique<CScriptedAlarm>();
    alarm->objectType = IAlarm::ObjectDeviceInfo;
    alarm->alarmID = 31;
    alarm->deviceGUID = "AH-12";
    alarm->deviceName = "Alarm host";
    alarm->category = corvane::Device::AlarmHost;
    alarm->alarmType = corvane::Alarm::AlarmType(1600);
    alarm->cameraID = 6;
    alarm->pulse = std::make_shared<CScriptedPulse>(1005, 42);
    alarm->details = std::make_shared<CScriptedDeviceInfo>("Zone 7 burglary", 7, "1130");
    return alarm;
}

std::unique_ptr<CScriptedAlarm> FaceComparison()
{
    auto alarm = std::make_unique<CScriptedIntelAlarm>();
    alarm->info.bValid = true;
    alarm->info.strName = "Ann";
    alarm->objectType = IAlarm::ObjectChannelUrl;
    alarm->objectGUID = "ch-gate";
    alarm->alarmID = 32;
    alarm->alarmType = corvane::Alarm::AlarmType(100103);
    alarm->cameraID = 5;
    alarm->urlType = corvane::AlarmPictureUrlType::PictureUrl;
    alarm->fireScanWaitMode = 2;
    alarm->subChannelIDs = {"ch-a", "ch-b"};
    alarm->pulse = std::make_shared<CScriptedPulse>(1003, 43);
    alarm->details = std::make_shared<CScriptedDetails>("Similarity 91");
    return alarm;
}

std::unique_ptr<CScriptedAlarm> DoorAlarm()
{
    auto alarm = std::make_unique<CScriptedAlarm>();
    alarm->objectType = IAlarm::ObjectAcsDoor;
    alarm->objectGUID = "door-3";
    alarm->alarmID = 33;
    alarm->deviceGUID = "ACS-1";
    alarm->category = corvane::Device::AccessControlDevice;
    alarm->alarmType = corvane::Alarm::AlarmType(1524);
    return alarm;
}

std::unique_ptr<CScriptedAlarm> BoardFault()
{
    auto alarm = std::make_unique<CScriptedAlarm>();
    alarm->objectType = IAlarm::ObjectSubBoard;
    alarm->objectID = 2;
    alarm->alarmID = 34;
    alarm->alarmType = corvane::Alarm::AlarmType(17);
    return alarm;
}

TEST_F(ClientAlarmEventTest, AnEventCarriesTheAlarmsIdentityTimesPulseDetailsAndIntelligentRecord)
{
    using corvane::Device::AccessControlDevice;
    using corvane::Device::AlarmHost;
    using corvane::Device::EncodeDevice;
    // Each expectation, by line: identity and device; element numbers and
    // codes; times; texts, intelligent record, picture kind, fire scan and
    // sub-channels.
    // clang-format off
    const CarriedCase cases[] = {
        {"a Contact-ID event of an alarm host's zone", ContactIdEvent,
         {31, IAlarm::ObjectDeviceInfo, kNone, "", "AH-12", AlarmHost, "Alarm host",
          kNone, 7, "", "1130",
          1000, 1005, 42,
          "Zone 7 burglary", "Cam 6", false, "", 1, -1, {}}},
        {"a face comparison with its intelligent record", FaceComparison,
         {32, IAlarm::ObjectChannelUrl, kNone, "ch-gate", "NVR-1", EncodeDevice, "Gate NVR",
          kNone, kNone, "", "",
          1000, 1003, 43,
          "Similarity 91", "Cam 5", true, "Ann", 2, 2, {"ch-a", "ch-b"}}},
        {"a door alarm names the door as its access-control object", DoorAlarm,
         {33, IAlarm::ObjectAcsDoor, kNone, "door-3", "ACS-1", AccessControlDevice, "Gate NVR",
          kNone, kNone, "door-3", "",
          1000, 1000, kNone,
          "", "", false, "", 1, -1, {}}},
        {"an alarm without pulse or details: its own time, no pulse number", BoardFault,
         {34, IAlarm::ObjectSubBoard, 2, "", "NVR-1", EncodeDevice, "Gate NVR",
          kNone, kNone, "", "",
          1000, 1000, kNone,
          "", "", false, "", 1, -1, {}}},
    };
    // clang-format on
    for (const CarriedCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_read.clear();
        const std::unique_ptr<CScriptedAlarm> alarm = c.make();
        OnCenterThread([&] { m_listener.AlarmPulseCallBack(alarm.get()); });
        QCoreApplication::processEvents();

        ASSERT_EQ(m_read.size(), 1u);
        const ReadEvent& read = m_read[0];
        const ReadEvent& expected = c.expected;
        EXPECT_EQ(read.alarmID, expected.alarmID);
        EXPECT_EQ(read.objectType, expected.objectType);
        EXPECT_EQ(read.objectID, expected.objectID);
        EXPECT_EQ(read.objectGUID, expected.objectGUID);
        EXPECT_EQ(read.deviceGUID, expected.deviceGUID);
        EXPECT_EQ(read.category, expected.category);
        EXPECT_EQ(read.deviceName, expected.deviceName);
        EXPECT_EQ(read.alarmInputID, expected.alarmInputID);
        EXPECT_EQ(read.regionNo, expected.regionNo);
        EXPECT_EQ(read.acsObjectID, expected.acsObjectID);
        EXPECT_EQ(read.cidCode, expected.cidCode);
        EXPECT_EQ(read.alarmTime, expected.alarmTime);
        EXPECT_EQ(read.pulseTime, expected.pulseTime);
        EXPECT_EQ(read.pulseNo, expected.pulseNo);
        EXPECT_EQ(read.detail, expected.detail);
        EXPECT_EQ(read.linkCameraName, expected.linkCameraName);
        EXPECT_EQ(read.intelValid, expected.intelValid);
        EXPECT_EQ(read.intelName, expected.intelName);
        EXPECT_EQ(read.urlType, expected.urlType);
        EXPECT_EQ(read.fireScanWaitMode, expected.fireScanWaitMode);
        EXPECT_EQ(read.subChannelIDs, expected.subChannelIDs);
    }
}

TEST_F(ClientAlarmEventTest, APictureUrlFollowsTheEventsQueuedBeforeItOnTheControllersThread)
{
    CScriptedAlarm first;
    first.alarmID = 7;
    CScriptedAlarm second;
    second.alarmID = 8;
    OnCenterThread([&] {
        m_listener.AlarmPulseCallBack(&first);
        m_listener.SetAlarmUrl(7, 42, 1005, "ch-gate", u8"http://10.0.0.9/Tür 1.jpg", 2);
        m_listener.AlarmPulseCallBack(&second);
    });
    EXPECT_TRUE(m_order.empty()) << "the notice waits for the controller's thread";
    QCoreApplication::processEvents();

    EXPECT_EQ(m_order, (std::vector<std::string>{"event 7", "URL 7", "event 8"}));
    ASSERT_EQ(m_urls.size(), 1u);
    const SeenUrl& url = m_urls[0];
    EXPECT_EQ(url.alarmID, 7u);
    EXPECT_EQ(url.pulseNo, 42u);
    EXPECT_EQ(url.channelGUID, "ch-gate");
    EXPECT_EQ(url.url, QStringLiteral("http://10.0.0.9/T\u00fcr 1.jpg"));
    EXPECT_EQ(url.time, 1005);
    EXPECT_EQ(url.kind, 2u);
    EXPECT_EQ(url.thread, m_controller.thread());
}

TEST_F(ClientAlarmEventTest, ChannelCamerasAndAlarmInputsAreKeptAsCamerasAre)
{
    corvane::AlarmInputStruct door;
    door.AlarmInputID = 40;
    m_groups.m_alarmInputs.push_back(door);

    EXPECT_EQ(m_controller.GetICameraByGuid("ch-lobby", kMarb), m_groups.CameraStandIn(5)) << "the first group's";
    EXPECT_EQ(m_controller.GetICameraByGuid("ch-lobby", "plugin.other"), m_groups.CameraStandIn(8));
    EXPECT_EQ(m_controller.GetICameraByGuid("ch-lobby", kMarb), m_controller.GetICameraByID(5)) << "one copy";
    EXPECT_EQ(m_controller.GetICameraByGuid("ch-yard", kMarb), nullptr);
    EXPECT_EQ(m_controller.GetICameraByGuid("", kMarb), nullptr);

    corvane::IAlarmInput* input = m_controller.GetIAlarmInputByID(40);
    EXPECT_EQ(input, m_groups.AlarmInputStandIn(40));
    EXPECT_EQ(m_controller.GetIAlarmInputByID(40), input);
    EXPECT_EQ(m_controller.GetIAlarmInputByID(41), nullptr);
    EXPECT_TRUE(m_groups.m_givenBack.empty()) << "the copies stay with the controller";

    m_groups.m_alarmInputs.clear();
    EXPECT_EQ(m_controller.GetIAlarmInputByID(40), nullptr);
    EXPECT_EQ(m_groups.m_givenBack, std::vector<const void*>{input}) << "the copy of a deleted input goes back";
}

// The controller reads the channels' cameras once and again after the group
// manager reports a change or a camera it found is gone.
TEST_F(ClientAlarmEventTest, TheChannelsCamerasFollowTheTreesChanges)
{
    EXPECT_EQ(OwnCamera("ch-yard"), kNone);

    m_groups.AddCamera(1, ChannelCamera(11, "ch-yard", kMarb));
    EXPECT_EQ(OwnCamera("ch-yard"), kNone) << "not told yet";
    ASSERT_NE(m_groups.m_pObserver, nullptr);
    corvane::IGroupManagerObserver::Param imported;
    imported.kind = corvane::IGroupManagerObserver::kImportFinished;
    m_groups.m_pObserver->UpdateGroupManagerState(imported);
    EXPECT_EQ(OwnCamera("ch-yard"), 11u);

    EXPECT_EQ(OwnCamera("ch-lobby"), 5u);
    m_groups.RemoveCamera(5);
    EXPECT_EQ(OwnCamera("ch-lobby"), 9u) << "the camera found was gone: the next one of the channel";
    m_groups.RemoveCamera(9);
    EXPECT_EQ(OwnCamera("ch-lobby"), kNone);

    m_controller.UninitController();
    EXPECT_EQ(m_groups.m_pObserver, nullptr) << "the controller stopped listening to the group manager";
}

// A camera imported into a group that exists already is told by that group
// alone, not by the group manager.
TEST_F(ClientAlarmEventTest, ACameraAddedToAnExistingGroupIsFoundOnceTheGroupTellsOfIt)
{
    EXPECT_EQ(OwnCamera("ch-yard"), kNone);

    m_groups.AddCamera(3, ChannelCamera(12, "ch-yard", kMarb));
    const struct
    {
        corvane::IGroupObserver::Kind report;
        std::uint32_t found;
    } reports[] = {
        {corvane::IGroupObserver::kNameChanged, kNone},
        {corvane::IGroupObserver::kCameraAdded, 12u},
    };
    for (const auto& r : reports) {
        m_groups.ReportToGroup(3, r.report);
        EXPECT_EQ(OwnCamera("ch-yard"), r.found) << "group report " << r.report;
    }

    m_controller.UninitController();
    EXPECT_EQ(m_groups.GroupCopiesOut(), 0u) << "the groups' copies are given back";
}

}  // namespace client_alarm_event_test
