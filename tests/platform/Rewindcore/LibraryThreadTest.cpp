#include "Rewindcore/LibraryThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Rewindcore/LibraryClock.h"
#include "Rewindcore/PlaybackTimeline.h"

namespace library_thread_test {

using Rewindcore::CLibraryThread;
using Kind = CLibraryThread::TaskKind;

// What ran on the library thread, in order, with the clock it saw.
class CRunLog
{
public:
    CLibraryThread::Task Entry(const std::string& name)
    {
        return [this, name] {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_entries.push_back(name + "@" + std::to_string(CLibraryThread::Instance().NowMs() - m_startMs));
            m_onLibraryThread = m_onLibraryThread && CLibraryThread::Instance().IsCurrentThread();
        };
    }
    std::vector<std::string> Entries() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_entries;
    }
    bool AllOnLibraryThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_onLibraryThread;
    }

    const std::int64_t m_startMs = CLibraryThread::Instance().NowMs();

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_entries;
    bool m_onLibraryThread = true;
};

class LibraryThreadTest : public ::testing::Test
{
protected:
    void SetUp() override { Rewindcore::LibraryClock::SetDriven(true); }
    void TearDown() override
    {
        CLibraryThread::Instance().CancelAll(m_owner);
        Rewindcore::LibraryClock::SetDriven(false);
    }

    CLibraryThread& m_thread = CLibraryThread::Instance();
    const std::uint64_t m_owner = CLibraryThread::Instance().NewOwner();
};

TEST_F(LibraryThreadTest, RunsTasksInDueOrderAtTheirTimeAsTheClockIsDriven)
{
    CRunLog log;
    m_thread.Post(m_owner, log.m_startMs + 300, Kind::Timer, log.Entry("late"));
    m_thread.Post(m_owner, log.m_startMs + 100, Kind::Timer, log.Entry("early"));
    m_thread.Post(m_owner, log.m_startMs + 100, Kind::Notice, log.Entry("early, posted second"));
    m_thread.PostNow(m_owner, Kind::Notice, log.Entry("now"));

    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(0));
    EXPECT_EQ(std::vector<std::string>({"now@0"}), log.Entries()) << "time stands still until driven";
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(150));
    EXPECT_EQ(std::vector<std::string>({"now@0", "early@100", "early, posted second@100"}), log.Entries());
    EXPECT_EQ(log.m_startMs + 150, m_thread.NowMs());
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(1000));
    EXPECT_EQ("late@300", log.Entries().back());
    EXPECT_TRUE(log.AllOnLibraryThread());
}

TEST_F(LibraryThreadTest, TasksPostedByATaskRunWithinTheSameAdvance)
{
    CRunLog log;
    std::function<void(int)> tick = [&](int left) {
        log.Entry("tick")();
        if (left > 0)
            m_thread.Post(m_owner, m_thread.NowMs() + 40, Kind::Timer, [&tick, left] { tick(left - 1); });
    };
    m_thread.PostNow(m_owner, Kind::Timer, [&tick] { tick(3); });
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(100));
    EXPECT_EQ(std::vector<std::string>({"tick@0", "tick@40", "tick@80"}), log.Entries());
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(100));
    EXPECT_EQ(4u, log.Entries().size());
}

TEST_F(LibraryThreadTest, CancellingTimersKeepsTheNoticesAndCancellingAllDropsBoth)
{
    CRunLog log;
    const std::uint64_t other = m_thread.NewOwner();
    const std::int64_t due = log.m_startMs + 50;
    m_thread.Post(m_owner, due, Kind::Timer, log.Entry("timer"));
    m_thread.Post(m_owner, due, Kind::Notice, log.Entry("notice"));
    m_thread.Post(other, due, Kind::Timer, log.Entry("other's timer"));
    m_thread.CancelTimers(m_owner);
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(50));
    EXPECT_EQ(std::vector<std::string>({"notice@50", "other's timer@50"}), log.Entries());

    m_thread.Post(m_owner, due + 50, Kind::Timer, log.Entry("timer"));
    m_thread.Post(m_owner, due + 50, Kind::Notice, log.Entry("notice"));
    m_thread.CancelAll(m_owner);
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(50));
    EXPECT_EQ(2u, log.Entries().size());
}

TEST_F(LibraryThreadTest, WaitingForAnOwnerWaitsForItsRunningTask)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::atomic<bool> finished{false};
    m_thread.PostNow(m_owner, Kind::Notice, [&] {
        entered.set_value();
        release.get_future().wait();
        finished = true;
    });
    entered.get_future().wait();
    std::thread releaser([&] { release.set_value(); });
    EXPECT_TRUE(m_thread.WaitOwnerIdle(m_owner, 10000));
    EXPECT_TRUE(finished) << "the wait returned while the task still ran";
    releaser.join();
}

// A task held on the library thread, as a device that does not answer: with
// the bound shortened, Advance and a cancel give up after it instead of the
// usual ten seconds, and a bound of nothing is refused.
TEST_F(LibraryThreadTest, AShortenedWaitBoundEndsTheWaitsForAHeldTask)
{
    std::promise<void> entered;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    m_thread.PostNow(m_owner, Kind::Timer, [&entered, released] {
        entered.set_value();
        released.wait();
    });
    entered.get_future().wait();
    EXPECT_FALSE(Rewindcore::LibraryClock::SetWaitBound(0));
    ASSERT_TRUE(Rewindcore::LibraryClock::SetWaitBound(20));
    EXPECT_FALSE(Rewindcore::LibraryClock::Advance(10)) << "the task still runs";
    m_thread.CancelTimers(m_owner);
    release.set_value();
    ASSERT_TRUE(Rewindcore::LibraryClock::SetWaitBound(Rewindcore::LibraryClock::kDefaultWaitBoundMs));
    EXPECT_TRUE(Rewindcore::LibraryClock::Advance(0));
}

TEST_F(LibraryThreadTest, RunAndWaitRunsOnTheLibraryThreadBeforeReturning)
{
    bool onLibraryThread = false;
    ASSERT_TRUE(m_thread.RunAndWait(
        m_owner, [&] { onLibraryThread = m_thread.IsCurrentThread(); }, 10000));
    EXPECT_TRUE(onLibraryThread);
}

TEST_F(LibraryThreadTest, TheClockRunsOnFromWhereTheDrivenTimeStood)
{
    ASSERT_TRUE(Rewindcore::LibraryClock::Advance(5000));
    const std::int64_t driven = m_thread.NowMs();
    Rewindcore::LibraryClock::SetDriven(false);
    EXPECT_GE(m_thread.NowMs(), driven);
    EXPECT_FALSE(Rewindcore::LibraryClock::Advance(10)) << "only a driven clock advances";
    Rewindcore::LibraryClock::SetDriven(true);
    EXPECT_FALSE(Rewindcore::LibraryClock::Advance(-1));
}

struct PlaceCase
{
    const char* name;
    std::int64_t us;
    bool reverse;
    bool found;
    std::size_t span;
    std::int64_t placedUs;
};

TEST(TimelineTest, PlacesPlayInARecordingOrAtTheNearestOneInTheDirectionOfPlay)
{
    // Files given out of order: index 0 is [300, 400), index 1 [100, 200),
    // index 2 [150, 250) overlapping index 1, index 3 empty.
    const Rewindcore::CTimeline timeline({{0, 300, 400}, {1, 100, 200}, {2, 150, 250}, {3, 500, 500}});
    const PlaceCase cases[] = {
        {"inside forward", 120, false, true, 0, 120},
        {"before the first forward", 50, false, true, 0, 100},
        {"in the gap forward", 260, false, true, 2, 300},
        {"at an end forward, which is outside", 400, false, false, 0, 0},
        {"inside backward", 320, true, true, 2, 320},
        {"in the gap backward: the latest end before", 270, true, true, 1, 249},
        {"before the first backward", 99, true, false, 0, 0},
        {"after the last backward", 900, true, true, 2, 399},
    };
    for (const PlaceCase& c : cases) {
        const std::optional<Rewindcore::Placement> place = timeline.Place(c.us, c.reverse);
        ASSERT_EQ(c.found, place.has_value()) << c.name;
        if (!c.found)
            continue;
        EXPECT_EQ(c.placedUs, place->us) << c.name;
        EXPECT_EQ(c.span, place->span) << c.name;
    }
    EXPECT_EQ(100, timeline.StartUs(false));
    EXPECT_EQ(399, timeline.StartUs(true));
    EXPECT_EQ(0, timeline.At(2).iFileIndex) << "sorted by begin";
    EXPECT_FALSE(timeline.Find(3).has_value()) << "an empty file is left out";
}

}  // namespace library_thread_test
