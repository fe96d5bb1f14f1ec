#include "Dataloom/ClientAlarmEventPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QThread>

#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "RecordGroups.h"
#include "logical/Alarm/IAlarm.h"

namespace client_alarm_event_test {

using corvane::IAlarm;
using dataloom_test::CRecordGroups;

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr const char* kMarb = "plugin.marb";

// An alarm whose answers the test sets; the listener reads only what an
// alarm says of itself.
class CScriptedAlarm : public IAlarm
{
public:
    ObjectType objectType = ObjectChannel;
    std::string objectGUID;
    std::string objectName;
    std::string deviceName = "Gate NVR";
    std::string pluginID = kMarb;
    corvane::Alarm::AlarmType alarmType = corvane::Alarm::AlarmType(3);
    std::uint32_t cameraID = kNone;

    ObjectType GetObjectType() const override { return objectType; }
    std::uint32_t GetObjectID() const override { return kNone; }
    std::string GetObjectGUID() const override { return objectGUID; }
    std::string GetObjectName() const override { return objectName; }
    int GetExtensionKind() const override { return PlainAlarm; }
    std::uint32_t GetAlarmID() const override { return 1; }
    corvane::Alarm::AlarmType GetAlarmType() const override { return alarmType; }
    std::string GetAbstrctDeviceGUID() const override { return "NVR-1"; }
    std::uint32_t GetAbstrctDeviceID() const override { return kNone; }
    std::string GetDeviceName() const override { return deviceName; }
    corvane::Device::DeviceCategory GetDeviceCategory() const override { return corvane::Device::EncodeDevice; }
    std::string GetPluginID() const override { return pluginID; }
    std::time_t GetOccurredTime() const override { return 1000; }
    std::string GetRelatedHDDNames() const override { return {}; }
    std::uint32_t GetAlarmPicID() const override { return kNone; }
    std::uint32_t GetAlarmPicID2() const override { return kNone; }
    std::vector<std::uint32_t> GetAlarmPicSubIDs() const override { return {}; }
    std::vector<corvane::AlarmPictureBufferInfo> GetAlarmPicBufferInfo() const override { return {}; }
    std::uint32_t GetCameraID() const override { return cameraID; }
    void SetCameraID(std::uint32_t id) override { cameraID = id; }
    std::int32_t GetFireScanWaitMode() const override { return -1; }
    std::vector<std::string> GetSubChannelIDs() const override { return {}; }
    corvane::AlarmPictureUrlType::enumAlarmPictureUrlType GetAlarmPictureUrlType() const override
    {
        return corvane::AlarmPictureUrlType::PictureBuffer;
    }
    void SetAlarmPictureUrlType(const corvane::AlarmPictureUrlType::enumAlarmPictureUrlType&) override {}
    const corvane::IAlarmPulse* GetLastAlarmPulse() const override { return nullptr; }
    const corvane::IAlarmDetails* GetAlarmDetails() const override { return nullptr; }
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

corvane::CameraStruct ChannelCamera(std::uint32_t id, const std::string& channelGUID, const std::string& pluginID)
{
    corvane::CameraStruct camera;
    camera.CameraID = id;
    camera.ChannelGUID = channelGUID;
    camera.PluginID = pluginID;
    return camera;
}

class ClientAlarmEventTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_controller.InitController(nullptr, nullptr, nullptr, &m_groups);
        QObject::connect(&m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            ASSERT_NE(event, nullptr);
            m_seen.push_back({event->GetCameraID(), event->GetLinkCameraID(), event->IsAlarmStart(),
                              event->IsAlarmPulse(), int(event->GetAlarmType()), event->GetAlarmName(),
                              event->GetChannelGUID(), event->GetPluginID(), QThread::currentThread()});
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

    // Camera 8 stands for the lobby channel of another plug-in; camera 9 for
    // the lobby channel too, in a later group.
    CRecordGroups m_groups{{
        {3, {ChannelCamera(5, "ch-lobby", kMarb), ChannelCamera(6, "ch-gate", kMarb)}, {}},
        {1, {ChannelCamera(8, "ch-lobby", "plugin.other"), ChannelCamera(9, "ch-lobby", kMarb)}, {}},
    }};
    CPublicClientController m_controller;
    Dataloom::CControllerAlarmListener m_listener{m_controller};
    std::vector<SeenEvent> m_seen;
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

}  // namespace client_alarm_event_test
