#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "libFoundry/Error.h"
#include "libFoundry/Interrupted.h"
#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"

namespace threading_test {

class CountingThread : public Foundry::CSingleBaseThread
{
public:
    ~CountingThread() override { EndThread(); }
    std::atomic<int> runs{0};

protected:
    void Run() override { ++runs; }
};

TEST(SingleBaseThreadTest, RunsPeriodicallyUntilEnded)
{
    CountingThread thread;
    ASSERT_TRUE(thread.BeginThread(5));
    EXPECT_FALSE(thread.BeginThread(5));
    while (thread.runs < 3)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    thread.EndThread();
    EXPECT_FALSE(thread.IsThreadRunning());
    const int runs = thread.runs;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(thread.runs, runs);
}

TEST(SingleBaseThreadTest, EndThreadDoesNotWaitForALongPeriod)
{
    CountingThread thread;
    thread.BeginThread(600000);
    thread.EndThread();  // returns at once, not after ten minutes
    EXPECT_EQ(thread.runs, 0);
    thread.EndThread();  // ending twice is harmless
}

TEST(InterruptedTest, WakeupReleasesTheWaiterAlsoWhenItComesFirst)
{
    Foundry::CInterrupted event;
    EXPECT_FALSE(event.Wait(10));
    event.Wakeup();
    EXPECT_TRUE(event.Wait(0));
    event.Reset();
    EXPECT_FALSE(event.Wait(0));

    std::thread waker([&] { event.Wakeup(); });
    event.Wait();
    waker.join();
}

TEST(LastErrorTest, IsKeptPerThread)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, 207});
    std::thread other([] {
        EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{0, 0}));
        Foundry::Error::SetLastError({Foundry::Error::kSourceNetSDK, 7});
    });
    other.join();
    EXPECT_EQ(Foundry::Error::GetLastError(), (Foundry::Error::_ErrorCode{0, 207}));
}

class Service
{
public:
    Service() { ++constructed; }
    static std::atomic<int> constructed;
};
std::atomic<int> Service::constructed{0};

TEST(SingletonTest, OneInstanceIsMadeEvenWhenThreadsRaceForIt)
{
    std::vector<std::thread> threads;
    std::vector<Service*> seen(8, nullptr);
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&seen, t] { seen[t] = Foundry::CSingleton<Service>::Instance(); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(Service::constructed, 1);
    for (Service* instance : seen)
        EXPECT_EQ(instance, seen.front());
}

}  // namespace threading_test
