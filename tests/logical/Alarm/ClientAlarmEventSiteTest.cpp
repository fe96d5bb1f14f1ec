// The client alarm events the data controller makes of the alarm center's
// alarms: what each alarm class carries reaches the event, and the resource
// tree names the alarm's camera and alarm input.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "Alarm/AlarmSiteTest.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "Entity/SiteTreeTest.h"
#include "NuvexSDK/NuvexSDK.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmFactory.h"
#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/Alarm/FaceIntelAlarms.h"
#include "logical/Alarm/ThermalIntelAlarms.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/WholeAlarmEventSlices.h"

namespace corvane::test {
namespace client_alarm_event_site_test {

constexpr std::uint32_t kNone = 0xFFFFFFFF;

// What a receiver of the controller's signals read, in arrival order.
struct Received
{
    bool url;
    Dataloom::ClientAlarmEventRecord record;  // events
    std::uint32_t alarmID;                    // URL notices
    std::uint32_t pulseNo;
    QString text;
};

// Records every client alarm event and picture URL of a controller.
class CClientAlarmReceiver
{
public:
    explicit CClientAlarmReceiver(CPublicClientController& controller)
    {
        QObject::connect(&controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            ASSERT_NE(event, nullptr);
            received.push_back({false, event->GetRecord(), 0, 0, QString()});
        });
        QObject::connect(&controller, &CPublicClientController::SignalClientAlarmEventUrl,
                         [this](unsigned int alarmID, unsigned int pulseNo, const corvane::StrGUID&, const QString& url,
                                time_t, unsigned int) {
                             received.push_back({true, {}, alarmID, pulseNo, url});
                         });
    }

    // The events only.
    std::vector<Dataloom::ClientAlarmEventRecord> Events() const
    {
        std::vector<Dataloom::ClientAlarmEventRecord> events;
        for (const Received& one : received)
            if (!one.url)
                events.push_back(one.record);
        return events;
    }

    std::vector<Received> received;
};

// A recorder of the site imported into the group tree, the data controller
// over that tree listening at a center of its own beside a recording
// listener, whose calls the events are checked against.
class ClientAlarmEventTreeTest : public SiteTreeTest
{
protected:
    void SetUp() override
    {
        SiteTreeTest::SetUp();
        DeliverAlarmEventsInWholeSlices(m_controller);
        ASSERT_TRUE(m_site.AddDevice(5, Recorder("REC-C", "Yard recorder", 2, 1)));
        ASSERT_TRUE(ImportMarb("REC-C"));
        ImportRecord();
        m_controller.InitController(nullptr, nullptr, nullptr, &m_groups);
        m_center.RegisterListener(&m_recording);
        m_center.RegisterListener(&m_listener);
        m_center.RunCycle();
    }

    void TearDown() override
    {
        m_center.ClearAlarm();
        m_center.UnregisterListener(&m_listener);
        m_center.UnregisterListener(&m_recording);
        m_controller.UninitController();
        SiteTreeTest::TearDown();
    }

    static std::string ChannelGUID(int number) { return "REC-C-channel-" + std::to_string(number); }

    static CGroupManager::CameraPtr CameraNode(int channelNumber)
    {
        CGroupManager::GroupPtr group;
        CGroupManager::CameraPtr camera;
        EXPECT_TRUE(Manager().FindGroupAndCameraByIChannelGUID(group, camera, ChannelGUID(channelNumber), kMarb));
        return camera;
    }

    static std::uint32_t CameraOfChannel(int number)
    {
        const CGroupManager::CameraPtr camera = CameraNode(number);
        return camera ? camera->GetID() : kNone;
    }

    // Pushes the alarm, runs a cycle and what was posted to the controller's thread.
    void Deliver(IAlarm* alarm)
    {
        m_center.PushAlarm(alarm);
        m_center.RunCycle();
        QCoreApplication::processEvents();
    }

    CGroupManagerDeletage m_groups;
    CPublicClientController m_controller;
    CClientAlarmReceiver m_receiver{m_controller};
    Dataloom::CControllerAlarmListener m_listener{m_controller};
    CRecordingAlarmListener m_recording;
    CAlarmCenter m_center;
};

TEST_F(ClientAlarmEventTreeTest, AnAlarmInputsEventNamesTheInputOfTheTreeAndItsLinkedCamera)
{
    CGroupManager::GroupPtr group;
    CGroupManager::AlarmInputPtr input;
    ASSERT_TRUE(Manager().FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, input, "REC-C-alarminput-1", kMarb));
    TriggerActionStruct action;
    action.LinkCameraID = static_cast<std::int32_t>(CameraOfChannel(2));
    ASSERT_TRUE(input->SetEvent(static_cast<Event::EventType>(Dataloom::AlarmEventTypeOf(0)), action));

    Deliver(new CAlarmInputAlarm(Alarm::AlarmType(0), "REC-C", "Yard recorder", Device::EncodeDevice, kMarb, 1000,
                                 "REC-C-alarminput-1", "Input 1"));

    const auto events = m_receiver.Events();
    const auto calls = m_recording.Take();
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(calls.size(), 1u);
    const Dataloom::ClientAlarmEventRecord& event = events[0];
    EXPECT_EQ(event.action, Dataloom::ClientAlarmEventRecord::AlarmStart);
    EXPECT_EQ(event.alarmID, calls[0].alarmID);
    EXPECT_EQ(event.objectType, IAlarm::ObjectAlarmInput);
    EXPECT_EQ(event.objectGUID, "REC-C-alarminput-1");
    EXPECT_EQ(event.alarmInputID, input->GetID());
    EXPECT_EQ(event.deviceGUID, "REC-C");
    EXPECT_EQ(event.deviceCategory, Device::EncodeDevice);
    EXPECT_EQ(event.linkCameraID, CameraOfChannel(2));
    ASSERT_TRUE(CameraNode(2));
    EXPECT_EQ(event.linkCameraName, CameraNode(2)->GetCameraName());
    EXPECT_EQ(event.alarmTime, 1000);
    EXPECT_EQ(event.pulseTime, 1000) << "no pulse: the alarm's own time";
    EXPECT_EQ(event.pulseNo, kNone);
    EXPECT_TRUE(event.detail.empty());
    EXPECT_EQ(event.regionNo, kNone);
    EXPECT_TRUE(event.acsObjectID.empty());
}

TEST_F(ClientAlarmEventTreeTest, AContactIdEventCarriesItsZoneCodeTextAndPulse)
{
    Deliver(new CDeviceInfoAlarm(Alarm::AlarmType(1600), "REC-C", "Yard recorder", Device::EncodeDevice, kMarb, 1000,
                                 "Zone 7 burglary", 7, "", ChannelGUID(1), "1130", kNone, kNone, "", kNone));

    const auto events = m_receiver.Events();
    const auto calls = m_recording.Take();
    ASSERT_EQ(events.size(), 2u) << "its begin and its pulse";
    ASSERT_EQ(calls.size(), 2u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const Dataloom::ClientAlarmEventRecord& event = events[i];
        EXPECT_EQ(event.alarmID, calls[i].alarmID);
        EXPECT_EQ(event.pulseNo, calls[i].pulseNo);
        EXPECT_NE(event.pulseNo, kNone) << "the center numbered the pulse";
        EXPECT_EQ(event.regionNo, 7u);
        EXPECT_EQ(event.cidCode, "1130");
        EXPECT_EQ(event.detail, "Zone 7 burglary");
        EXPECT_EQ(event.pulseTime, 1000);
        EXPECT_EQ(event.alarmInputID, kNone);
    }
    EXPECT_EQ(events[0].action, Dataloom::ClientAlarmEventRecord::AlarmStart);
    EXPECT_EQ(events[1].action, Dataloom::ClientAlarmEventRecord::AlarmPulse);
}

TEST_F(ClientAlarmEventTreeTest, AFaceComparisonsRecordAndPictureUrlFollowItsPulseInOrder)
{
    IntelAlarmInfoStruct info;
    info.bValid = true;
    info.strName = "Ann";
    info.strSimilarity = "91";
    Deliver(new CChannelIntelUrlAlarm(Alarm::AlarmType(100103), "REC-C", "Yard recorder", Device::EncodeDevice, kMarb,
                                      1000, ChannelGUID(1), "Cam 1", 1002, "http://10.0.0.5/face.jpg", info));

    ASSERT_EQ(m_receiver.received.size(), 3u) << "begin, pulse and the pulse's URL";
    const Received& begin = m_receiver.received[0];
    const Received& pulse = m_receiver.received[1];
    const Received& url = m_receiver.received[2];
    ASSERT_FALSE(begin.url);
    ASSERT_FALSE(pulse.url);
    ASSERT_TRUE(url.url);
    EXPECT_EQ(pulse.record.action, Dataloom::ClientAlarmEventRecord::AlarmPulse);
    EXPECT_EQ(pulse.record.cameraID, CameraOfChannel(1)) << "the channel's own camera";
    EXPECT_EQ(pulse.record.channelGUID, ChannelGUID(1));
    EXPECT_EQ(pulse.record.pulseTime, 1002);
    EXPECT_TRUE(pulse.record.intelInfo.bValid);
    EXPECT_EQ(pulse.record.intelInfo.strName, "Ann");
    EXPECT_EQ(pulse.record.intelInfo.strSimilarity, "91");
    EXPECT_EQ(pulse.record.pictureUrlType, std::uint32_t(AlarmPictureUrlType::PictureUrl));
    EXPECT_EQ(url.alarmID, pulse.record.alarmID);
    EXPECT_EQ(url.pulseNo, pulse.record.pulseNo);
    EXPECT_EQ(url.text, "http://10.0.0.5/face.jpg");
}

// The target-capture page shows a body cut with its face as a match: the
// controller flags that picture, which the alarm layer leaves clear.
TEST_F(ClientAlarmEventTreeTest, ATargetCapturesFaceAndBodyPictureCarriesThePictureFlag)
{
    const std::string scene = "scene";
    std::vector<AlarmPictureBufferInfo> pictures(3);
    const std::vector<std::vector<AlarmPictureRect>> rects = {
        {{0.1F, 0.1F, 0.2F, 0.5F}}, {{0.4F, 0.1F, 0.2F, 0.5F}, {0.45F, 0.1F, 0.1F, 0.1F}}, {}};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].pPicBuffer = scene.data();
        pictures[i].nPicLen = std::uint32_t(scene.size());
        pictures[i].vecRects = rects[i];
    }
    Deliver(new CHumanSnapAlarm("REC-C", "Yard recorder", Device::EncodeDevice, kMarb, 1000, ChannelGUID(1), "Cam 1",
                                1002, std::string(), 0, {}, pictures));
    ASSERT_GE(m_receiver.received.size(), 2u);
    const Received& pulse = m_receiver.received[1];
    ASSERT_EQ(pulse.record.pictures.size(), 3u);
    EXPECT_FALSE(pulse.record.pictures[0].reserved) << "a body alone: a capture";
    EXPECT_TRUE(pulse.record.pictures[1].reserved) << "a body and its face: a match";
    EXPECT_FALSE(pulse.record.pictures[2].reserved);
}

TEST_F(ClientAlarmEventTreeTest, AFireDetectionCarriesItsSubChannelsAndScanWaitMode)
{
    Deliver(new CFireDetectionIntelAlarm("REC-C", "Yard recorder", Device::EncodeDevice, kMarb, 1000, ChannelGUID(2),
                                         "Cam 2", 1001, "Fire", kNone, {"sub-1", "sub-2"}, kNone, 3));

    const auto events = m_receiver.Events();
    ASSERT_FALSE(events.empty());
    for (const Dataloom::ClientAlarmEventRecord& event : events) {
        EXPECT_EQ(event.subChannelIDs, (std::vector<std::string>{"sub-1", "sub-2"}));
        EXPECT_EQ(event.fireScanWaitMode, 3);
        EXPECT_EQ(event.detail, "Fire");
        EXPECT_FALSE(event.intelInfo.bValid);
    }
}

// Device reports through the factories and the process's alarm center: the
// events say of each alarm what the center's other listeners hear of it.
class ClientAlarmEventReportTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        DeliverAlarmEventsInWholeSlices(m_controller);
        Center().RegisterListener(&m_listener);
        Center().RunCycle();
    }

    void TearDown() override
    {
        Center().ClearAlarm();
        Center().UnregisterListener(&m_listener);
        AlarmSiteTest::TearDown();
    }

    CPublicClientController m_controller;
    CClientAlarmReceiver m_receiver{m_controller};
    Dataloom::CControllerAlarmListener m_listener{m_controller};
    CAlarmV30Factory m_factory;
};

TEST_F(ClientAlarmEventReportTest, EachReportedAlarmArrivesWithTheCentersIdentityAndTime)
{
    AddRecorder(2, 1);
    NVX_ALARMINFO_V30 input{};
    input.dwAlarmType = 0;
    input.dwAlarmInputNumber = 1;
    Report(m_factory, 0x4000, input);
    NVX_ALARMINFO_V30 offline{};
    offline.dwAlarmType = 110000;
    Report(m_factory, 0x4000, offline);
    const auto calls = Cycle();
    QCoreApplication::processEvents();

    const auto events = m_receiver.Events();
    ASSERT_EQ(events.size(), calls.size());
    ASSERT_FALSE(events.empty());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].action, calls[i].kind == AlarmEvent::Pulse ? Dataloom::ClientAlarmEventRecord::AlarmPulse
                                                                       : Dataloom::ClientAlarmEventRecord::AlarmStart);
        EXPECT_EQ(events[i].alarmID, calls[i].alarmID);
        EXPECT_EQ(long(events[i].alarmType), calls[i].alarmType);
        EXPECT_EQ(events[i].objectType, calls[i].objectType);
        EXPECT_EQ(events[i].objectGUID, calls[i].objectGUID);
        EXPECT_EQ(events[i].deviceGUID, kDeviceGUID);
        EXPECT_EQ(events[i].alarmTime, calls[i].occurredTime);
        EXPECT_EQ(events[i].pulseNo, calls[i].pulseNo);
    }
}

}  // namespace client_alarm_event_site_test
}  // namespace corvane::test
