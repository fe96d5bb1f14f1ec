#include "Linkbay/AlarmScheduleRunner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "ReportRecorder.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKAlarm.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace alarm_schedule_runner_test {

using corvane::test::CReportRecorder;
using corvane::test::ReceivedReport;
using lbx::sim::CAlarmScheduleRunner;
using simsite::AlarmScheduleEntry;
using std::chrono::seconds;

constexpr int kLobbyLogin = 1;

// A clock that jumps an hour at every reading, so every entry is due at every
// tick of a thread that reads it.
class CJumpingClock
{
public:
    lbx::sim::ScheduleClock Clock()
    {
        return {[this] { return std::chrono::steady_clock::time_point() + std::chrono::hours(++m_nReadings); },
                std::chrono::steady_clock::duration::zero()};
    }
    int Readings() const { return m_nReadings.load(); }

private:
    std::atomic<int> m_nReadings{0};
};

template <class Condition>
void WaitUntil(Condition condition)
{
    while (!condition())
        std::this_thread::yield();
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class AlarmScheduleRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_site.Reset();
        simsite::DeviceInfo lobby{"REC-LOBBY", "Lobby Recorder", "192.0.2.10", 8000};
        lobby.loginID = kLobbyLogin;
        ASSERT_TRUE(m_site.AddDevice(lobby));
        ASSERT_TRUE(m_site.AddDevice({"REC-YARD", "Yard Recorder", "192.0.2.11", 8000}));
        ASSERT_TRUE(lbx::RegisterAlarmCallBack(&CReportRecorder::CallBack, &m_recorder));
    }

    void TearDown() override
    {
        lbx::LinkbayUnInit();
        lbx::sim::SetAlarmScheduleClock();
        m_site.Reset();
    }

    // The alarm types delivered, in order.
    std::vector<int> DeliveredTypes()
    {
        lbx::sim::WaitDelivered();
        std::vector<int> types;
        for (const ReceivedReport& report : m_recorder.Take())
            types.push_back(report.alarmType);
        return types;
    }

    // Raising looks devices up in the process's site.
    simsite::CSite& m_site = *simsite::CSite::Instance();
    CReportRecorder m_recorder;
    const CAlarmScheduleRunner::TimePoint m_start = std::chrono::steady_clock::time_point() + std::chrono::hours(1);
};

TEST_F(AlarmScheduleRunnerTest, EachEntryIsRaisedOnceAPeriodAfterItIsFirstSeen)
{
    m_site.SetAlarmSchedule({{"motion", "REC-LOBBY", 1, 20}, {"alarmInput", "Lobby Recorder", 2, 30}});
    CAlarmScheduleRunner runner(m_site);
    struct Step
    {
        int second;
        std::vector<int> types;  // 3 motion, 0 alarm input
    };
    const Step steps[] = {
        {0, {}}, {19, {}}, {20, {3}}, {30, {0}}, {39, {}}, {40, {3}}, {60, {3, 0}},
        // Late: once each, then again at the next point of each one's phase.
        {200, {3, 0}}, {209, {}}, {210, {0}}, {219, {}}, {220, {3}}, {230, {}}, {240, {3, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.second);
        EXPECT_EQ(runner.Tick(m_start + seconds(step.second)), step.types.size());
        EXPECT_EQ(DeliveredTypes(), step.types);
    }
}

// An offset moves the first alarm, and so each later one, after its period.
TEST_F(AlarmScheduleRunnerTest, AnOffsetEntryFollowsItsPartnerEachPeriod)
{
    AlarmScheduleEntry follower{"alarmInput", "Lobby Recorder", 2, 20};
    follower.offsetSeconds = 5;
    m_site.SetAlarmSchedule({{"motion", "REC-LOBBY", 1, 20}, follower});
    CAlarmScheduleRunner runner(m_site);
    struct Step
    {
        int second;
        std::vector<int> types;  // 3 motion, 0 alarm input
    };
    const Step steps[] = {{0, {}}, {20, {3}}, {24, {}}, {25, {0}}, {40, {3}}, {45, {0}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.second);
        EXPECT_EQ(runner.Tick(m_start + seconds(step.second)), step.types.size());
        EXPECT_EQ(DeliveredTypes(), step.types);
    }
}

// A help-call station that calls every 180 s and hangs up 45 s later.
class AlarmScheduleRunnerCallTest : public AlarmScheduleRunnerTest
{
protected:
    void SetUp() override
    {
        AlarmScheduleRunnerTest::SetUp();
        simsite::DeviceInfo station{"HCS-LOBBY", "Lobby Call Point", "192.0.2.49", 8000};
        station.loginID = kStationLogin;
        station.deviceType = 149;
        ASSERT_TRUE(m_site.AddDevice(station));
    }

    static std::vector<AlarmScheduleEntry> CallAndEnd(int first = 0, bool afterGrouping = false)
    {
        AlarmScheduleEntry call{"helpCall", "HCS-LOBBY", 1, 180};
        AlarmScheduleEntry end{"helpCallEnd", "Lobby Call Point", 1, 180};
        end.offsetSeconds = 45;
        for (AlarmScheduleEntry* entry : {&call, &end}) {
            entry->firstSeconds = first;
            entry->afterGrouping = afterGrouping;
        }
        return {call, end};
    }

    // The reports of each tick, a call as "call" and its end as "end".
    std::vector<std::string> Tick(CAlarmScheduleRunner& runner, int second)
    {
        runner.Tick(m_start + seconds(second));
        lbx::sim::WaitDelivered();
        std::vector<std::string> reports;
        for (const ReceivedReport& report : m_recorder.Take())
            reports.push_back(report.cidCode == "1129" ? "call" : report.cidCode == "3129" ? "end" : report.cidCode);
        return reports;
    }

    static constexpr int kStationLogin = 49;
};

// A stall of many periods (the whole process starved) brings one late call,
// and its end comes 45 s after it, never with it; later calls keep the phase.
TEST_F(AlarmScheduleRunnerCallTest, AfterAStallACallAndItsEndStayApart)
{
    m_site.SetAlarmSchedule(CallAndEnd());
    CAlarmScheduleRunner runner(m_site);
    struct Step
    {
        int second;
        std::vector<std::string> reports;
    };
    const Step steps[] = {
        {0, {}}, {180, {"call"}}, {224, {}}, {225, {"end"}},
        // Stalled from 226 s to 1000 s: the calls of 360 s to 900 s are not made up.
        {1000, {"call"}}, {1044, {}}, {1045, {"end"}}, {1079, {}}, {1080, {"call"}}, {1125, {"end"}},
        // Stalled over the call of 1260 s until 20 s before the next one: a
        // late call would still ring then, so it waits for that one.
        {1420, {}}, {1440, {"call"}}, {1485, {"end"}},
        // Stalled over a call's end and the next call: the end comes first.
        {1620, {"call"}}, {1810, {"end", "call"}}, {1855, {"end"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.second);
        EXPECT_EQ(Tick(runner, step.second), step.reports);
    }
}

// The demo's call point calls a few minutes after its camera joins a group,
// then once a period.
TEST_F(AlarmScheduleRunnerCallTest, AnEntryThatWaitsForGroupingStartsWhenItsCameraIsInAGroup)
{
    m_site.SetAlarmSchedule(CallAndEnd(60, true));
    CAlarmScheduleRunner runner(m_site);
    EXPECT_TRUE(Tick(runner, 0).empty());
    EXPECT_TRUE(Tick(runner, 600).empty()) << "no camera of the station is in a group";
    m_site.SetGroupedDevices({"REC-LOBBY"});
    EXPECT_TRUE(Tick(runner, 700).empty()) << "another device's camera";

    m_site.SetGroupedDevices({"REC-LOBBY", "HCS-LOBBY"});
    EXPECT_TRUE(Tick(runner, 800).empty());
    EXPECT_TRUE(Tick(runner, 859).empty());
    EXPECT_EQ(Tick(runner, 860), std::vector<std::string>{"call"});
    EXPECT_EQ(Tick(runner, 905), std::vector<std::string>{"end"});
    EXPECT_TRUE(Tick(runner, 1039).empty());
    EXPECT_EQ(Tick(runner, 1040), std::vector<std::string>{"call"}) << "a period after the first call";
}

// A station whose call no entry ends rings out: it ends each call once it has
// rung its ring-out time, as its ring-time record says; a call of a period no
// longer than that gets no end of its own.
TEST_F(AlarmScheduleRunnerCallTest, ACallNoEntryEndsRingsOutAfterTheStationsRingTime)
{
    ASSERT_EQ(simsite::kStationRingOutSeconds, 60);
    const std::vector<std::uint8_t> record =
        *m_site.Config().Read(*m_site.FindDeviceByGUIDOrName("HCS-LOBBY"), simsite::kStationRingTimeBlock, -1);
    std::uint32_t ringTime = 0;
    std::memcpy(&ringTime, record.data() + 12, sizeof ringTime);
    EXPECT_EQ(ringTime, std::uint32_t(simsite::kStationRingOutSeconds)) << "the station tells the time it rings";

    m_site.SetAlarmSchedule({CallAndEnd(60, true).front()});
    m_site.SetGroupedDevices({"HCS-LOBBY"});
    CAlarmScheduleRunner runner(m_site);
    struct Step
    {
        int second;
        std::vector<std::string> reports;
    };
    const Step steps[] = {{0, {}},   {60, {"call"}},  {119, {}},     {120, {"end"}},
                          {239, {}}, {240, {"call"}}, {300, {"end"}}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.second);
        EXPECT_EQ(Tick(runner, step.second), step.reports);
    }

    AlarmScheduleEntry often = CallAndEnd().front();
    often.periodSeconds = simsite::kStationRingOutSeconds;
    m_site.SetAlarmSchedule({often});
    CAlarmScheduleRunner busy(m_site);
    EXPECT_TRUE(Tick(busy, 0).empty());
    for (int second : {60, 120, 180})
        EXPECT_EQ(Tick(busy, second), std::vector<std::string>{"call"}) << second;
}

TEST_F(AlarmScheduleRunnerTest, OnlyLoggedInDevicesReport)
{
    m_site.SetAlarmSchedule({{"tampering", "REC-YARD", 1, 20}});
    CAlarmScheduleRunner runner(m_site);
    runner.Tick(m_start);
    EXPECT_EQ(runner.Tick(m_start + seconds(20)), 0u) << "the yard recorder is not logged in";

    const int login = m_site.LogIn("192.0.2.11", 8000);
    ASSERT_GE(login, 0);
    EXPECT_EQ(runner.Tick(m_start + seconds(30)), 0u) << "the missed period is not made up";
    EXPECT_EQ(runner.Tick(m_start + seconds(40)), 1u);
    const std::vector<ReceivedReport> reports = (lbx::sim::WaitDelivered(), m_recorder.Take());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].loginID, login);
    EXPECT_EQ(reports[0].alarmType, 6);
}

TEST_F(AlarmScheduleRunnerTest, EntriesThatMakeNoReportAreLoggedOnceAndNotRun)
{
    m_site.SetAlarmSchedule({
        {"smokeDetected", "REC-LOBBY", 1, 20},
        {"motion", "Nowhere", 1, 20},
        {"motion", "REC-LOBBY", 65, 20},
        {"motion", "REC-LOBBY", 2, 0},
        {"tampering", "REC-LOBBY", 2, 20},
    });
    corvane::test::LogCapture log;
    CAlarmScheduleRunner runner(m_site);
    for (int second = 0; second <= 100; second += 20)
        runner.Tick(m_start + seconds(second));

    EXPECT_EQ(DeliveredTypes(), std::vector<int>(5, 6)) << "the good entry runs all the same";
    const std::string text = log.Text();
    EXPECT_EQ(Occurrences(text, "Alarm kind \"smokeDetected\" is unknown"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "no device \"Nowhere\""), 1u) << text;
    EXPECT_EQ(Occurrences(text, "cannot report object 65"), 1u) << text;
    EXPECT_EQ(Occurrences(text, "has a period of 0 s"), 1u) << text;
}

TEST_F(AlarmScheduleRunnerTest, AChangedScheduleIsTakenAtTheNextTick)
{
    CAlarmScheduleRunner runner(m_site);
    EXPECT_EQ(runner.Tick(m_start), 0u) << "no schedule yet";
    m_site.SetAlarmSchedule({{"motion", "REC-LOBBY", 1, 20}});
    EXPECT_EQ(runner.Tick(m_start + seconds(10)), 0u);
    EXPECT_EQ(runner.Tick(m_start + seconds(30)), 1u);

    m_site.SetAlarmSchedule({{"hddError", "REC-LOBBY", 2, 50}});
    EXPECT_EQ(runner.Tick(m_start + seconds(50)), 0u) << "a new entry waits its period";
    EXPECT_EQ(runner.Tick(m_start + seconds(100)), 1u);
    EXPECT_EQ(DeliveredTypes(), (std::vector<int>{3, 5}));
}

TEST_F(AlarmScheduleRunnerTest, StartedItTicksOnItsOwnThreadUntilStopJoinsIt)
{
    m_site.SetAlarmSchedule({{"motion", "REC-LOBBY", 1, 20}});
    CJumpingClock clock;
    CAlarmScheduleRunner runner(m_site, clock.Clock());
    ASSERT_TRUE(runner.Start());
    EXPECT_FALSE(runner.Start());
    WaitUntil([&] { return m_recorder.Count() >= 3; });
    runner.Stop();

    const int readings = clock.Readings();
    const std::vector<int> types = DeliveredTypes();
    EXPECT_GE(types.size(), 3u);
    EXPECT_EQ(types, std::vector<int>(types.size(), 3));
    EXPECT_TRUE(DeliveredTypes().empty());
    EXPECT_EQ(clock.Readings(), readings) << "the clock was read after Stop returned";
}

TEST_F(AlarmScheduleRunnerTest, LinkbayRunsTheSitesScheduleFromInitToUnInit)
{
    m_site.SetAlarmSchedule({{"alarmInput", "REC-LOBBY", 2, 30}});
    CJumpingClock clock;
    lbx::sim::SetAlarmScheduleClock(clock.Clock());
    m_site.ScriptOutcome("LinkbayInit", simsite::Outcome::Failure(1));
    ASSERT_FALSE(lbx::LinkbayInit({}));
    EXPECT_FALSE(lbx::sim::IsAlarmScheduleRunning()) << "a failed start runs nothing";

    ASSERT_TRUE(lbx::LinkbayInit({}));
    ASSERT_TRUE(lbx::RegisterAlarmCallBack(&CReportRecorder::CallBack, &m_recorder));
    EXPECT_TRUE(lbx::sim::IsAlarmScheduleRunning());
    WaitUntil([&] { return m_recorder.Count() >= 2; });
    ASSERT_TRUE(lbx::LinkbayUnInit());

    EXPECT_FALSE(lbx::sim::IsAlarmScheduleRunning());
    const int readings = clock.Readings();
    const std::vector<ReceivedReport> reports = m_recorder.Take();
    ASSERT_GE(reports.size(), 2u);
    EXPECT_EQ(reports[0].alarmInput, 2);
    EXPECT_EQ(reports[0].loginID, kLobbyLogin);
    EXPECT_EQ(clock.Readings(), readings);
}

// Every entry of the shipped demo site is runnable, and its devices are
// logged in, so each one reports once its period has passed.
TEST_F(AlarmScheduleRunnerTest, TheDemoSitesScheduleRunsWhole)
{
    corvane::test::LogCapture log;
    ASSERT_TRUE(simsite::CSiteFile::Load(m_site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const std::vector<AlarmScheduleEntry> schedule = m_site.GetAlarmSchedule();
    ASSERT_FALSE(schedule.empty());
    // The intelligent alarm streams report at their own pace, on a clock of
    // their own: only the schedule is counted here.
    m_site.SetIntelligentAlarmStreams({});

    // Panel texts come through the panel callback, cloud messages through the
    // cloud library's.
    CReportRecorder panelTexts;
    ASSERT_TRUE(lbx::SetFerrantAlarmCallBack(&CReportRecorder::CallBack, &panelTexts));
    static std::atomic<int> cloudMessages;
    cloudMessages = 0;
    SkyletOpenSDKComm::CSkyletOpenSDKAlarm().SetAlarmMsgCallBack(
        [](const char*, const char*, const char*, void*) { ++cloudMessages; }, nullptr);

    // Each entry on its own, from the start: one tick once the latest first
    // alarm is due raises each once.
    std::vector<AlarmScheduleEntry> alone = schedule;
    int latest = 0;
    for (AlarmScheduleEntry& entry : alone) {
        entry.offsetSeconds = entry.firstSeconds = 0;
        entry.afterGrouping = false;
        latest = std::max(latest, entry.periodSeconds);
    }
    m_site.SetAlarmSchedule(alone);
    CAlarmScheduleRunner runner(m_site);
    runner.Tick(m_start);
    EXPECT_EQ(runner.Tick(m_start + seconds(latest)), schedule.size());
    // The wait for the deliveries comes first: the panel's texts arrive by
    // the same dispatcher, and the operands of a sum are read in no set order.
    const std::size_t delivered = DeliveredTypes().size();
    EXPECT_EQ(delivered + panelTexts.Take().size() + std::size_t(cloudMessages.load()), schedule.size());
    EXPECT_FALSE(log.Contains("ERROR")) << log.Text();
    SkyletOpenSDKComm::CSkyletOpenSDKAlarm().SetAlarmMsgCallBack(nullptr, nullptr);
}

}  // namespace alarm_schedule_runner_test
