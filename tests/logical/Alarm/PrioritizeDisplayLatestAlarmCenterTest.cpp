#include "logical/Alarm/PrioritizeDisplayLatestAlarmCenter.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "RunningLoops.h"

namespace corvane::test {
namespace prioritize_display_test {

using Center = CPrioritizeDisplayLatestAlarmCenter;
using Indexes = std::vector<std::uint32_t>;

// Keeps what it is told to show, in order, and on which thread.
class CShownAlarms : public CPrioritizeDisplayLatestAlarmObserver
{
public:
    void UpdateState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_indexes.push_back(param.alarmIndex);
        m_kinds.push_back(param.kind);
        m_threads.push_back(std::this_thread::get_id());
    }

    // What was shown since the last call.
    Indexes Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_indexes, {});
    }
    std::vector<std::int32_t> Kinds() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_kinds;
    }
    std::vector<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    mutable std::mutex m_mutex;
    Indexes m_indexes;
    std::vector<std::int32_t> m_kinds;
    std::vector<std::thread::id> m_threads;
};

// A center of the test's own whose cycles the test runs at the seconds it
// chooses; its thread is never started unless a test says so.
class PrioritizeDisplayLatestAlarmCenterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_center.SetClock([this] { return m_now; });
        m_center.RegisterObserver(&m_shown);
    }
    void TearDown() override { m_center.SyncUnregisterObserver(&m_shown); }

    void Push(const Indexes& indexes)
    {
        for (const std::uint32_t index : indexes)
            m_center.PushAlarm(index);
    }

    // Runs one cycle at that second and answers what it showed, once the
    // notify loop has delivered it.
    Indexes CycleAt(std::time_t second)
    {
        m_now = second;
        m_center.Run();
        WaitForLoop(*CRunningLoops::Notify());
        return m_shown.Take();
    }

    CRunningLoops m_loops;
    Center m_center;
    CShownAlarms m_shown;
    std::time_t m_now = 0;
};

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, TheNewestFourAreShownFirstAndTheRestOnceThePlacesFree)
{
    Push({11, 12, 13, 14, 15, 16});

    EXPECT_EQ(CycleAt(100), (Indexes{16, 15, 14, 13}));
    EXPECT_EQ(m_center.QueuedCount(), 2u);
    EXPECT_EQ(CycleAt(104), Indexes{}) << "four on display, so the rest wait";
    EXPECT_EQ(CycleAt(105), (Indexes{12, 11}));
    EXPECT_EQ(m_center.QueuedCount(), 0u);
    EXPECT_EQ(m_center.OnDisplayCount(), 2u);
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, AnAlarmLeavesTheDisplayAtTheFirstCycleFiveSecondsOnOrLater)
{
    struct Case
    {
        std::time_t elapsed;
        bool stillShown;
    };
    for (const Case& c : {Case{0, true}, Case{4, true}, Case{5, false}, Case{9, false}}) {
        SCOPED_TRACE(c.elapsed);
        m_center.ClearAlarm();
        Push({7});
        ASSERT_EQ(CycleAt(1000), Indexes{7});
        CycleAt(1000 + c.elapsed);
        EXPECT_EQ(m_center.OnDisplayCount(), c.stillShown ? 1u : 0u);
    }
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, AClockSetBackFreesThePlacesInsteadOfHoldingThemUntilItCatchesUp)
{
    Push({1, 2, 3, 4, 5});
    ASSERT_EQ(CycleAt(5000), (Indexes{5, 4, 3, 2}));

    EXPECT_EQ(CycleAt(1000), Indexes{1});
    EXPECT_EQ(m_center.OnDisplayCount(), 1u);
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, TheSameAlarmPushedTwiceIsShownTwiceInTwoPlaces)
{
    Push({9, 9});

    EXPECT_EQ(CycleAt(0), (Indexes{9, 9}));
    EXPECT_EQ(m_center.OnDisplayCount(), 2u);
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, WithFourOnDisplayPushesOnlyQueue)
{
    Push({1, 2, 3, 4});
    ASSERT_EQ(CycleAt(0).size(), 4u);

    Push({5, 6});
    EXPECT_EQ(CycleAt(1), Indexes{});
    EXPECT_EQ(CycleAt(2), Indexes{});
    EXPECT_EQ(m_center.QueuedCount(), 2u);
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, ClearingFreesEveryPlaceAndForgetsTheQueue)
{
    Push({1, 2, 3, 4, 5, 6});
    ASSERT_EQ(CycleAt(0).size(), 4u);

    m_center.ClearAlarm();
    EXPECT_EQ(m_center.QueuedCount(), 0u);
    EXPECT_EQ(m_center.OnDisplayCount(), 0u);
    Push({20, 21, 22, 23, 24});
    EXPECT_EQ(CycleAt(1), (Indexes{24, 23, 22, 21})) << "all four places were free at once";
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, TheQueueKeepsOnlyTheNewestAlarmsTheListCanStillShow)
{
    const std::uint32_t pushed = Center::kMaxQueued + 5;
    for (std::uint32_t index = 1; index <= pushed; ++index)
        m_center.PushAlarm(index);
    ASSERT_EQ(m_center.QueuedCount(), Center::kMaxQueued);

    Indexes shown;
    for (std::time_t second = 0; m_center.QueuedCount() > 0; second += Center::kDisplaySeconds) {
        const Indexes cycle = CycleAt(second);
        ASSERT_EQ(cycle.size(), Center::kMaxOnDisplay);
        shown.insert(shown.end(), cycle.begin(), cycle.end());
    }
    ASSERT_EQ(shown.size(), Center::kMaxQueued);
    EXPECT_EQ(shown.front(), pushed);
    EXPECT_EQ(shown.back(), 6u) << "the five oldest gave way";
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, ObserversHearOnTheNotifyLoopWithKindShow)
{
    Push({3, 4});
    CycleAt(0);

    EXPECT_EQ(m_shown.Kinds(), (std::vector<std::int32_t>{CPrioritizeDisplayLatestAlarmObserver::kShowAlarm,
                                                          CPrioritizeDisplayLatestAlarmObserver::kShowAlarm}));
    for (const std::thread::id thread : m_shown.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, AnObserverTakenAwayHearsNothingMore)
{
    CShownAlarms other;
    m_center.RegisterObserver(&other);
    m_center.SyncUnregisterObserver(&m_shown);

    Push({8});
    EXPECT_EQ(CycleAt(0), Indexes{});
    EXPECT_EQ(other.Take(), Indexes{8});
    m_center.SyncUnregisterObserver(&other);
}

TEST_F(PrioritizeDisplayLatestAlarmCenterTest, StartingTwiceRunsOneThreadAndAStopKeepsWhatWaits)
{
    Push({1, 2, 3, 4, 5});
    CycleAt(0);

    m_center.InitCenter();
    m_center.InitCenter();
    EXPECT_TRUE(m_center.IsCenterRunning());
    m_center.UninitCenter();
    EXPECT_FALSE(m_center.IsCenterRunning());
    m_center.UninitCenter();

    EXPECT_EQ(m_center.QueuedCount() + m_center.OnDisplayCount(), 5u) << "a stop keeps the queue and the display";
}

}  // namespace prioritize_display_test
}  // namespace corvane::test
