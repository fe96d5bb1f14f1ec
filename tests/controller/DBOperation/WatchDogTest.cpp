#include "controller/DBOperation/WatchDog.h"

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

namespace corvane::test {
namespace watch_dog_test {

// The watchdog's clock: each wait first takes the next scripted result (a
// heartbeat passing, or a failed wait) at once, whether or not the stop is
// set; once the script is used up it waits for the stop event itself, without
// a time-out. So a test may stop the worker at once and still see every
// scripted heartbeat go by.
class ScriptedClock
{
public:
    explicit ScriptedClock(std::vector<int> script) : m_script(std::move(script)) {}

    WatchDog::Wait Wait()
    {
        return [this](KPX_HEVENT event, unsigned int timeoutMs) {
            std::size_t call = 0;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                call = m_timeouts.size();
                m_timeouts.push_back(timeoutMs);
            }
            return call < m_script.size() ? m_script[call] : KPX_WaitForSingleObject(event, KPX_INFINITE);
        };
    }

    std::vector<unsigned int> Timeouts()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_timeouts;
    }

private:
    const std::vector<int> m_script;
    std::mutex m_mutex;
    std::vector<unsigned int> m_timeouts;
};

// Heartbeats and failed waits go by without ending the worker; only the stop
// does, and the call that stops it returns once the worker has ended.
TEST(WatchDogTest, TheWorkerWaitsFiveSecondsAtATimeUntilItIsStopped)
{
    const struct
    {
        const char* what;
        bool (WatchDog::*stop)();
    } cases[] = {{"UnInit", &WatchDog::UnInit}, {"Reboot", &WatchDog::Reboot}};
    const std::vector<int> heartbeats{KPX_WAIT_TIMEOUT, KPX_WAIT_FAILED, KPX_WAIT_TIMEOUT};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedClock clock(heartbeats);
        WatchDog watchDog(clock.Wait());
        ASSERT_TRUE(watchDog.Init());
        EXPECT_FALSE(watchDog.Init()) << "one worker at a time";

        EXPECT_TRUE((watchDog.*c.stop)());
        EXPECT_EQ(clock.Timeouts(), std::vector<unsigned int>(heartbeats.size() + 1, 5000u))
            << "no wait after the stop";
    }
}

TEST(WatchDogTest, AStoppedWatchDogStartsAgainAndAnIdleOneStopsAtOnce)
{
    ScriptedClock clock({});
    WatchDog watchDog(clock.Wait());
    EXPECT_TRUE(watchDog.UnInit()) << "idle: nothing to stop";
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(watchDog.Init());
        EXPECT_TRUE(watchDog.UnInit());
    }
    EXPECT_EQ(clock.Timeouts(), std::vector<unsigned int>(2, 5000u)) << "one wait per run, each ended by its stop";
}

// The real clock: destroying a running watchdog stops and joins its worker.
TEST(WatchDogTest, ARunningWatchDogIsStoppedWhenDestroyed)
{
    WatchDog watchDog;
    EXPECT_TRUE(watchDog.Init());
}

}  // namespace watch_dog_test
}  // namespace corvane::test
