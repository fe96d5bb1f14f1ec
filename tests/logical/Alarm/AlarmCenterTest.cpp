#include "logical/Alarm/AlarmCenter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Alarm/CountingAlarmListener.h"

namespace corvane::test {
namespace alarm_center_test {

// A center of the test's own whose cycles the test runs itself.
class CCycledCenter : public CAlarmCenter
{
public:
    void RunCycle() { Run(); }
};

TEST(AlarmCenterTest, NullListenersAreRefused)
{
    CAlarmCenter center;
    EXPECT_FALSE(center.RegisterListener(nullptr));
    EXPECT_FALSE(center.UnregisterListener(nullptr));
}

struct RegistrationCase
{
    const char* what;
    int registrationsBeforeCycle;
    int registrationsAfterCycle;
};

// Each registration is removed by one unregistration, whether the cycle has
// made it active yet or not; one more finds nothing.
TEST(AlarmCenterTest, EveryRegistrationIsRemovedOnceWhetherPendingOrActive)
{
    const RegistrationCase cases[] = {
        {"never registered", 0, 0},
        {"pending", 1, 0},
        {"active", 0, 1},
        {"registered twice, active", 2, 0},
        {"active and pending", 1, 1},
        {"twice active, once pending", 2, 1},
    };
    for (const RegistrationCase& c : cases) {
        SCOPED_TRACE(c.what);
        CCycledCenter center;
        CCountingAlarmListener listener;
        CCountingAlarmListener other;
        ASSERT_TRUE(center.RegisterListener(&other));
        for (int i = 0; i < c.registrationsBeforeCycle; ++i)
            ASSERT_TRUE(center.RegisterListener(&listener));
        center.RunCycle();
        for (int i = 0; i < c.registrationsAfterCycle; ++i)
            ASSERT_TRUE(center.RegisterListener(&listener));

        for (int i = 0; i < c.registrationsBeforeCycle + c.registrationsAfterCycle; ++i)
            EXPECT_TRUE(center.UnregisterListener(&listener));
        EXPECT_FALSE(center.UnregisterListener(&listener));
        EXPECT_TRUE(center.UnregisterListener(&other)) << "the other listener stays registered";
        EXPECT_EQ(listener.Calls(), 0) << "no alarm reaches the center, so none is delivered";
    }
}

TEST(AlarmCenterTest, ListenersStayRegisteredWhileTheThreadStopsAndStarts)
{
    CAlarmCenter center;
    CCountingAlarmListener listener;
    center.InitCenter();
    ASSERT_TRUE(center.RegisterListener(&listener));
    center.UninitCenter();
    EXPECT_FALSE(center.IsThreadRunning());
    center.InitCenter();
    EXPECT_TRUE(center.UnregisterListener(&listener));
    center.UninitCenter();
}

// Listeners come and go from several threads while the center's thread moves
// them from pending to active.
TEST(AlarmCenterTest, ListenersComeAndGoFromManyThreadsWhileTheCenterRuns)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    CCycledCenter center;
    center.InitCenter();
    std::vector<CCountingAlarmListener> listeners(kThreads);
    std::vector<int> removed(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                center.RegisterListener(&listeners[t]);
                center.RegisterListener(&listeners[t]);
                if (round % 8 == 0)
                    center.RunCycle();
                removed[t] += center.UnregisterListener(&listeners[t]) ? 1 : 0;
                removed[t] += center.UnregisterListener(&listeners[t]) ? 1 : 0;
                removed[t] += center.UnregisterListener(&listeners[t]) ? 1 : 0;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    center.UninitCenter();
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(removed[t], 2 * kRounds) << "thread " << t;
}

}  // namespace alarm_center_test
}  // namespace corvane::test
