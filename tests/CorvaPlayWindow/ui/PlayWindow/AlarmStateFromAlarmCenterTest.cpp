// A device alarm of the alarm center reaches the video windows' alarm state:
// through the client controller's listener at the center, its client alarm
// event on the GUI thread, to the alarm-state listener.

#include <gtest/gtest.h>

#include <ctime>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "AlarmStateTest.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"

namespace alarm_state_from_alarm_center_test {

using alarm_state_test::Announcement;
using alarm_state_test::kMarb;
using corvane::CAlarmCenter;

constexpr std::uint32_t kNoPicture = 0xFFFFFFFF;

class AlarmStateFromAlarmCenterTest : public alarm_state_test::AlarmStateTest
{
protected:
    void SetUp() override
    {
        AlarmStateTest::SetUp();
        Center().SetClock([this] { return m_now; });
        m_controller->InitController(nullptr, nullptr, &m_center, &m_groups);
        m_controller->InitAlarmListener(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        ASSERT_TRUE(m_controller->StartListenAlarm());
    }

    void TearDown() override
    {
        m_controller->UninitController();
        Center().ClearAlarm();
        Center().SetClock([] { return std::time(nullptr); });
        AlarmStateTest::TearDown();
    }

    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }

    // One cycle of the center on a thread of its own, as the center's thread
    // runs it; then the GUI thread handles what reached it.
    void CenterCycle()
    {
        std::thread center([] { Center().RunCycle(); });
        center.join();
        QCoreApplication::processEvents();
    }

    static void PushMotion(const std::string& channelGUID, const std::string& channelName)
    {
        Center().PushAlarm(new corvane::CChannelAlarm(corvane::Alarm::AlarmType(3), "NVR-1", "Gate NVR",
                                                      corvane::Device::EncodeDevice, kMarb, 1000, channelGUID,
                                                      channelName, kNoPicture, kNoPicture));
    }

    std::time_t m_now = 1000;
    corvane::CAlarmCenterDelegate m_center;
};

TEST_F(AlarmStateFromAlarmCenterTest, AMotionAlarmMarksItsCameraUntilTheAlarmEnds)
{
    PushMotion("ch-lobby", "Lobby");
    PushMotion("ch-yard", "Yard");
    CenterCycle();

    EXPECT_TRUE(m_listener->IsCameraAlarm(Camera(5), corvane::Alarm::AlarmType(3)));
    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(6), corvane::Alarm::AlarmType(3)));
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{"ch-lobby", kMarb, 3, true, "Lobby"}}))
        << "a channel no camera stands for marks nothing";

    m_now += CAlarmCenter::kQuietSeconds;
    CenterCycle();

    EXPECT_FALSE(m_listener->IsCameraAlarm(Camera(5), corvane::Alarm::AlarmType(3)));
    EXPECT_EQ(m_announced, (std::vector<Announcement>{{"ch-lobby", kMarb, 3, true, "Lobby"},
                                                      {"ch-lobby", kMarb, 3, false, "Lobby"}}));
    for (const Announcement& announcement : m_announced)
        EXPECT_EQ(announcement.thread, QCoreApplication::instance()->thread());
}

}  // namespace alarm_state_from_alarm_center_test
