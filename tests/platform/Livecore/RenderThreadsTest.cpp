#include "Livecore/RenderThreads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace render_threads_test {

using Livecore::CRenderThreads;

// Loops that each wait until all of them run, as render loops of one view
// do: none of them ends before every one has a thread.
class CMeeting
{
public:
    explicit CMeeting(int loops) : m_nLoops(loops) {}

    // A loop arrives and waits for the others, within a bound, so that a
    // fault fails instead of hanging.
    void Arrive()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_threads.insert(std::this_thread::get_id());
        ++m_nArrived;
        m_allHere.notify_all();
        if (!m_allHere.wait_for(lock, kBound, [this] { return m_nArrived == m_nLoops; }))
            ++m_nUnmet;
        ++m_nLeft;
        m_allLeft.notify_all();
    }

    // Waits until every loop left the meeting; false after the bound.
    bool WaitUntilAllLeft()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_allLeft.wait_for(lock, kBound, [this] { return m_nLeft == m_nLoops; });
    }

    int Arrived() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nArrived;
    }

    // Loops that left without meeting all the others.
    int Unmet() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_nUnmet;
    }

    std::set<std::thread::id> Threads() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    static constexpr auto kBound = std::chrono::seconds(10);

    const int m_nLoops;
    mutable std::mutex m_mutex;
    std::condition_variable m_allHere;
    std::condition_variable m_allLeft;
    int m_nArrived = 0;
    int m_nLeft = 0;
    int m_nUnmet = 0;
    std::set<std::thread::id> m_threads;
};

// Half the loops come from the test's thread, half from inside the first
// loop (a stream started from a render thread's call), all at once; a pool
// that ran two of them on one thread, or left one waiting for a thread,
// would keep the meeting from ever being complete.
TEST(RenderThreadsTest, LoopsThatRunAtOnceEachHaveAThreadOfTheirOwn)
{
    constexpr int kLoops = 64;
    CMeeting meeting(kLoops);
    const auto meet = [&meeting] { meeting.Arrive(); };
    CRenderThreads::Instance().Run([&meeting, meet] {
        for (int loop = 1; loop < kLoops / 2; ++loop)
            CRenderThreads::Instance().Run(meet);
        meeting.Arrive();
    });
    for (int loop = kLoops / 2; loop < kLoops; ++loop)
        CRenderThreads::Instance().Run(meet);

    ASSERT_TRUE(meeting.WaitUntilAllLeft()) << meeting.Arrived() << " of " << kLoops << " loops ran";
    EXPECT_EQ(meeting.Unmet(), 0);
    const std::set<std::thread::id> threads = meeting.Threads();
    EXPECT_EQ(threads.size(), static_cast<std::size_t>(kLoops));
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "Run returns at once; the loop runs elsewhere";
}

}  // namespace render_threads_test
