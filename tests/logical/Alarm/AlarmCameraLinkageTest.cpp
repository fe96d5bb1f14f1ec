// The camera the alarm center gives an alarm before it is queued: from the
// camera node bound to the alarm's object and that node's linkage.

#include <gtest/gtest.h>

#include "Alarm/AlarmSiteTest.h"
#include "Dataloom/AlarmEventTypeMap.h"
#include "Entity/SiteTreeTest.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/DeviceInfoAlarm.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane::test {
namespace alarm_camera_linkage_test {

constexpr std::uint32_t kNone = 0xFFFFFFFF;
constexpr std::uint32_t kFactoryCamera = 77;

class AlarmCameraLinkageTest : public SiteTreeTest
{
protected:
    void SetUp() override
    {
        SiteTreeTest::SetUp();
        simsite::DeviceInfo recorder = Recorder("REC-L", "Linked recorder", 2, 1);
        ASSERT_TRUE(m_site.AddDevice(5, recorder));
        ASSERT_TRUE(ImportMarb("REC-L"));
        ImportRecord();
        m_center.RegisterListener(&m_listener);
        m_center.RunCycle();
    }

    void TearDown() override
    {
        m_center.ClearAlarm();
        m_center.UnregisterListener(&m_listener);
        SiteTreeTest::TearDown();
    }

    std::uint32_t CameraOfChannel(int number)
    {
        CGroupManager::GroupPtr group;
        CGroupManager::CameraPtr camera;
        EXPECT_TRUE(Manager().FindGroupAndCameraByIChannelGUID(group, camera, ChannelGUID(number), kMarb));
        return camera ? camera->GetID() : 0;
    }

    static std::string ChannelGUID(int number) { return "REC-L-channel-" + std::to_string(number); }

    // The camera the begin of the pushed alarm names.
    std::uint32_t CameraGiven(IAlarm* alarm)
    {
        m_center.PushAlarm(alarm);
        m_center.RunCycle();
        const auto events = m_listener.Take();
        m_center.ClearAlarm();
        m_listener.Take();
        EXPECT_FALSE(events.empty());
        return events.empty() ? 0 : events.front().cameraID;
    }

    IAlarm* ChannelAlarm(long type, const std::string& channelGUID)
    {
        auto* alarm = new CChannelAlarm(Alarm::AlarmType(type), "REC-L", "Linked recorder", Device::EncodeDevice, kMarb,
                                        1000, channelGUID, "Cam", kNone, kNone);
        alarm->SetCameraID(kFactoryCamera);
        return alarm;
    }

    IAlarm* ContactIdAlarm(const std::string& channelGUID, const std::string& code)
    {
        return new CDeviceInfoAlarm(Alarm::AlarmType(1600), "REC-L", "Linked recorder", Device::EncodeDevice, kMarb,
                                    1000, "", kNone, "", channelGUID, code, kNone, kNone, "", kNone);
    }

    CAlarmCenter m_center;
    CRecordingAlarmListener m_listener;
};

// A channel whose linkage names no camera: an alarm type with an event keeps
// the factory's camera, one without event takes the bound camera.
TEST_F(AlarmCameraLinkageTest, AChannelAlarmTakesTheBoundCameraOnlyWhenItsTypeHasNoEvent)
{
    ASSERT_NE(Dataloom::AlarmEventTypeOf(3), Dataloom::kNoEventType);
    ASSERT_EQ(Dataloom::AlarmEventTypeOf(11), Dataloom::kNoEventType);
    EXPECT_EQ(CameraGiven(ChannelAlarm(3, ChannelGUID(1))), kFactoryCamera);
    EXPECT_EQ(CameraGiven(ChannelAlarm(11, ChannelGUID(2))), CameraOfChannel(2));
    EXPECT_EQ(CameraGiven(ChannelAlarm(11, "no-such-channel")), kFactoryCamera) << "no node: left as it was";
}

// An alarm input takes the camera its linkage names, none included.
TEST_F(AlarmCameraLinkageTest, AnAlarmInputTakesItsLinkedCamera)
{
    CGroupManager::GroupPtr group;
    CGroupManager::AlarmInputPtr input;
    ASSERT_TRUE(Manager().FindGroupAndAlarmInputNodeByIAbsAlarmInputGUID(group, input, "REC-L-alarminput-1", kMarb));
    auto* alarm = new CAlarmInputAlarm(Alarm::AlarmType(0), "REC-L", "Linked recorder", Device::EncodeDevice, kMarb,
                                       1000, "REC-L-alarminput-1", "Input 1");
    alarm->SetCameraID(kFactoryCamera);
    EXPECT_EQ(CameraGiven(alarm), kNone) << "no linkage stored: none";

    TriggerActionStruct action;
    action.LinkCameraID = static_cast<std::int32_t>(CameraOfChannel(2));
    ASSERT_TRUE(input->SetEvent(static_cast<Event::EventType>(Dataloom::AlarmEventTypeOf(0)), action));
    EXPECT_EQ(CameraGiven(new CAlarmInputAlarm(Alarm::AlarmType(0), "REC-L", "Linked recorder", Device::EncodeDevice,
                                               kMarb, 1000, "REC-L-alarminput-1", "Input 1")),
              CameraOfChannel(2));
}

// A Contact-ID event of a bound channel follows the linkage of the event its
// code names, or shows the bound camera for the other codes.
TEST_F(AlarmCameraLinkageTest, AContactIdEventFollowsTheLinkageItsCodeNames)
{
    EXPECT_EQ(CameraGiven(ContactIdAlarm(ChannelGUID(1), "1943")), CameraOfChannel(1));
    EXPECT_EQ(CameraGiven(ContactIdAlarm(ChannelGUID(1), "3941")), kNone)
        << "the channel's linkage for the event of code 3941 names no camera";
    EXPECT_EQ(CameraGiven(ContactIdAlarm("", "1943")), kNone) << "no channel: the camera stays none";
}

}  // namespace alarm_camera_linkage_test
}  // namespace corvane::test
