#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/ScopedRunnableMethodFactory.h"

namespace message_loop_test {

using Clock = std::chrono::steady_clock;
using Foundry::CDelayTask;
using Foundry::CMessageLoopWorkThread;
using Foundry::CTask;

class FunctionTask : public CTask
{
public:
    explicit FunctionTask(std::function<void()> function) : m_function(std::move(function)) {}
    void Exec() override { m_function(); }

private:
    std::function<void()> m_function;
};

std::unique_ptr<CTask> Task(std::function<void()> function)
{
    return std::make_unique<FunctionTask>(std::move(function));
}

// Counts its runs and stays pending for a given number of them; reports its
// destruction.
class CountedDelayTask : public CDelayTask
{
public:
    CountedDelayTask(int runs, std::vector<Clock::time_point>& times, std::promise<void>& destroyed)
        : m_runsLeft(runs), m_times(times), m_destroyed(destroyed)
    {
    }
    ~CountedDelayTask() override { m_destroyed.set_value(); }

    void Exec() override
    {
        m_times.push_back(Clock::now());
        SetPending(--m_runsLeft > 0);
    }

private:
    int m_runsLeft;
    std::vector<Clock::time_point>& m_times;
    std::promise<void>& m_destroyed;
};

// Blocks the loop until released, so that tests can queue behind it. The
// task shares the promises, so it never outlives what it waits on.
class LoopGate
{
public:
    explicit LoopGate(CMessageLoopWorkThread& loop)
    {
        auto entered = std::make_shared<std::promise<void>>();
        std::future<void> enteredFuture = entered->get_future();
        std::shared_future<void> released = m_release->get_future().share();
        loop.PostTask(Task([entered, released] {
            entered->set_value();
            released.wait();
        }));
        enteredFuture.wait();
    }
    void Release() { m_release->set_value(); }

private:
    std::shared_ptr<std::promise<void>> m_release = std::make_shared<std::promise<void>>();
};

TEST(MessageLoopTest, TasksRunInPostingOrderOnTheLoopThread)
{
    CMessageLoopWorkThread loop("Test");
    ASSERT_TRUE(loop.Start());
    EXPECT_FALSE(loop.Start());

    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 100; ++i)
        loop.PostTask(Task([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        }));
    loop.Stop();

    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(order[i], i);
    for (const std::thread::id& id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front());
    }
}

TEST(MessageLoopTest, TasksPostedBeforeStartRunOnceStarted)
{
    CMessageLoopWorkThread loop("Test");
    std::atomic<int> runs{0};
    loop.PostTask(Task([&] { ++runs; }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 1u);
    EXPECT_EQ(runs, 0);
    loop.Start();
    loop.Stop();
    EXPECT_EQ(runs, 1);
}

TEST(MessageLoopTest, PriorityTaskRunsAheadOfWaitingTasksAndCountIsVisible)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    LoopGate gate(loop);

    std::vector<int> order;
    loop.PostTask(Task([&] { order.push_back(1); }));
    loop.PostTask(Task([&] { order.push_back(2); }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 2u);
    loop.PostPriorityTask(Task([&] { order.push_back(0); }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 3u);

    gate.Release();
    loop.Stop();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(loop.GetWorkTaskCount(), 0u);
}

// A pair posted around the tasks waiting brackets them and counts as two;
// tasks posted after it queue behind its second.
TEST(MessageLoopTest, PairPostedAroundWaitingTasksRunsOneAheadOfThemAndOneBehind)
{
    CMessageLoopWorkThread loop("Test");
    std::vector<int> order;
    loop.PostTask(Task([&] { order.push_back(1); }));
    loop.PostTask(Task([&] { order.push_back(2); }));
    loop.PostAroundWaiting(Task([&] { order.push_back(0); }), Task([&] { order.push_back(3); }));
    loop.PostTask(Task([&] { order.push_back(4); }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 5u);

    loop.Start();
    loop.Stop();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// The loop runs the tasks waiting when it looks in one go: a priority task
// posted meanwhile still goes ahead of those of them not yet run, and they
// still count as waiting.
TEST(MessageLoopTest, PriorityTaskPostedWhileTasksRunGoesAheadOfThoseStillWaiting)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    LoopGate gate(loop);

    std::vector<int> order;
    std::size_t waitingDuringFirst = 0;
    loop.PostTask(Task([&] {
        order.push_back(1);
        waitingDuringFirst = loop.GetWorkTaskCount();
        loop.PostPriorityTask(Task([&] { order.push_back(0); }));
    }));
    loop.PostTask(Task([&] { order.push_back(2); }));
    loop.PostTask(Task([&] { order.push_back(3); }));

    gate.Release();
    loop.Stop();
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2, 3}));
    EXPECT_EQ(waitingDuringFirst, 2u);
}

// Runs once, noting its turn.
class OrderedDelayTask : public CDelayTask
{
public:
    OrderedDelayTask(std::vector<int>& order, int mark) : m_order(order), m_mark(mark) {}
    void Exec() override
    {
        m_order.push_back(m_mark);
        SetPending(false);
    }

private:
    std::vector<int>& m_order;
    int m_mark;
};

TEST(MessageLoopTest, DelayedTaskFallingDueWhileTasksRunGoesAheadOfThoseStillWaiting)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    LoopGate gate(loop);

    std::vector<int> order;
    loop.PostTask(Task([&] {
        order.push_back(1);
        loop.PostDelayTask(std::make_unique<OrderedDelayTask>(order, 0), 0);
    }));
    loop.PostTask(Task([&] { order.push_back(2); }));

    gate.Release();
    loop.Stop();
    EXPECT_EQ(order, (std::vector<int>{1, 0, 2}));
}

TEST(MessageLoopTest, DelayedTaskRunsNoEarlierThanItsDelayAndRepeatsWhilePending)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::vector<Clock::time_point> times;
    std::promise<void> destroyed;
    const Clock::time_point posted = Clock::now();
    constexpr std::chrono::milliseconds kDelay(10);
    loop.PostDelayTask(std::make_unique<CountedDelayTask>(3, times, destroyed), kDelay.count());

    ASSERT_EQ(destroyed.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    loop.Stop();
    ASSERT_EQ(times.size(), 3u);
    EXPECT_GE(times[0] - posted, kDelay);
    EXPECT_GE(times[1] - times[0], kDelay);
    EXPECT_GE(times[2] - times[1], kDelay);
}

TEST(MessageLoopTest, StopRunsWaitingTasksDiscardsDelayedOnesAndJoins)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::atomic<int> runs{0};
    {
        LoopGate gate(loop);
        for (int i = 0; i < 10; ++i)
            loop.PostTask(Task([&] { ++runs; }));
        gate.Release();
    }
    std::vector<Clock::time_point> times;
    std::promise<void> destroyed;
    std::future<void> destroyedFuture = destroyed.get_future();
    loop.PostDelayTask(std::make_unique<CountedDelayTask>(5, times, destroyed), 60 * 1000);

    loop.Stop();
    EXPECT_FALSE(loop.IsRunning());
    EXPECT_EQ(runs, 10);
    EXPECT_EQ(destroyedFuture.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(times.empty());

    // A stopped loop can be started again.
    loop.PostTask(Task([&] { ++runs; }));
    ASSERT_TRUE(loop.Start());
    loop.Stop();
    EXPECT_EQ(runs, 11);
}

// Posts `each` tasks counting their runs from each of `threads` threads and
// returns once every poster is done.
void PostCountingFromThreads(CMessageLoopWorkThread& loop, int threads, int each, std::atomic<int>& runs)
{
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < each; ++i)
                loop.PostTask(Task([&] { ++runs; }));
        });
    for (std::thread& poster : posters)
        poster.join();
}

TEST(MessageLoopTest, TasksPostedFromSeveralThreadsAllRun)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::atomic<int> runs{0};
    PostCountingFromThreads(loop, 4, 1000, runs);
    loop.Stop();
    EXPECT_EQ(runs, 4000);
}

// The posters and the loop's thread count on their own; the count of the
// tasks waiting is exact whoever posted them, and still after the loop's
// thread was replaced by a new one.
TEST(MessageLoopTest, CountOfWaitingTasksHoldsAcrossPostersAndANewLoopThread)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::atomic<int> runs{0};
    {
        LoopGate gate(loop);
        PostCountingFromThreads(loop, 4, 500, runs);
        EXPECT_EQ(loop.GetWorkTaskCount(), 2000u);
        gate.Release();
    }
    loop.Stop();
    EXPECT_EQ(runs, 2000);
    EXPECT_EQ(loop.GetWorkTaskCount(), 0u);

    for (int i = 0; i < 3; ++i)
        loop.PostTask(Task([&] { ++runs; }));
    EXPECT_EQ(loop.GetWorkTaskCount(), 3u);
    ASSERT_TRUE(loop.Start());
    loop.Stop();
    EXPECT_EQ(runs, 2003);
    EXPECT_EQ(loop.GetWorkTaskCount(), 0u);
}

TEST(MessageLoopTest, ThrowingTaskDoesNotStopTheLoop)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::atomic<bool> ranAfter{false};
    loop.PostTask(Task([] { throw std::runtime_error("task failure"); }));
    loop.PostTask(Task([&] { ranAfter = true; }));
    loop.Stop();
    EXPECT_TRUE(ranAfter);
}

// Records what its tasks deliver into a list that outlives it.
class Subject
{
public:
    explicit Subject(std::vector<std::string>& received) : m_received(received) {}
    void Record(const std::string& text, int number) { m_received.push_back(text + std::to_string(number)); }

    Foundry::CScopedRunnableMethodFactory<Subject> factory{this};

private:
    std::vector<std::string>& m_received;
};

TEST(RunnableMethodFactoryTest, TaskCallsTheMethodWithCopiesOfItsArguments)
{
    std::vector<std::string> received;
    Subject subject(received);
    std::string text = "a";
    std::unique_ptr<CTask> task = subject.factory.NewRunnableMethod(&Subject::Record, text, 1);
    text = "changed";
    EXPECT_FALSE(subject.factory.empty());
    task->Exec();
    task.reset();
    EXPECT_EQ(received, (std::vector<std::string>{"a1"}));
    EXPECT_TRUE(subject.factory.empty());
}

TEST(RunnableMethodFactoryTest, TaskWhoseOwnerIsGoneDoesNothing)
{
    CMessageLoopWorkThread loop("Test");
    loop.Start();
    std::vector<std::string> received;
    {
        LoopGate gate(loop);
        auto subject = std::make_unique<Subject>(received);
        loop.PostTask(subject->factory.NewRunnableMethod(&Subject::Record, std::string("x"), 1));
        subject.reset();  // destroyed while its task still waits
        gate.Release();
    }
    loop.Stop();
    EXPECT_TRUE(received.empty());

    Subject revoked(received);
    std::unique_ptr<CTask> task = revoked.factory.NewRunnableMethod(&Subject::Record, std::string("y"), 2);
    revoked.factory.RevokeAll();
    task->Exec();
    EXPECT_TRUE(received.empty());
}

TEST(NamedLoopsTest, BaseLoopsAreDistinctLoops)
{
    Foundry::CMessageLoopForNotify notify;
    Foundry::CMessageLoopForCleanup cleanup;
    Foundry::CMessageLoopForNetSDK netSdk;
    std::promise<std::thread::id> a, b, c;
    notify.Start();
    cleanup.Start();
    netSdk.Start();
    notify.PostTask(Task([&] { a.set_value(std::this_thread::get_id()); }));
    cleanup.PostTask(Task([&] { b.set_value(std::this_thread::get_id()); }));
    netSdk.PostTask(Task([&] { c.set_value(std::this_thread::get_id()); }));
    const std::thread::id idA = a.get_future().get(), idB = b.get_future().get(), idC = c.get_future().get();
    EXPECT_NE(idA, idB);
    EXPECT_NE(idB, idC);
    EXPECT_NE(idA, idC);
}

}  // namespace message_loop_test
