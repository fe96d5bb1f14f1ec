// The saver's worker pool: order, a bounded queue that refuses rather than
// waits, and a stop that lets the running task finish and drops the rest.
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "support/ThreadGate.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/corvaThreadPoolTask.h"

namespace mix_target_saver_test {

using corvane::test::CThreadGate;

using Corvane::CcorvaThreadPool;
using Corvane::CcorvaThreadPoolTask;

// What became of the tasks, by number.
struct CJournal
{
    std::mutex mutex;
    std::vector<int> ran;
    std::vector<int> deleted;

    void Note(std::vector<int>& list, int n)
    {
        std::lock_guard<std::mutex> lock(mutex);
        list.push_back(n);
    }
    std::vector<int> Ran()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return ran;
    }
    std::vector<int> Deleted()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return deleted;
    }
};

class CNoteTask : public CcorvaThreadPoolTask
{
public:
    CNoteTask(CJournal& journal, int n, CThreadGate* gate = nullptr) : m_journal(journal), m_n(n), m_pGate(gate) {}
    ~CNoteTask() override { m_journal.Note(m_journal.deleted, m_n); }
    void run() override
    {
        if (m_pGate)
            m_pGate->Pass();
        m_journal.Note(m_journal.ran, m_n);
    }

private:
    CJournal& m_journal;
    int m_n;
    CThreadGate* m_pGate;
};

std::vector<int> Numbers(int from, int to)
{
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

TEST(corvaThreadPoolTest, TasksRunInTheOrderQueuedAndAreDeletedAfterRunning)
{
    CJournal journal;
    CcorvaThreadPool pool(1);
    for (int n = 1; n <= 250; ++n) {
        // Taken in batches, so more than the capacity passes in all.
        while (!pool.AddTask(new CNoteTask(journal, n)))
            pool.WaitForIdle();
    }
    pool.WaitForIdle();
    EXPECT_EQ(journal.Ran(), Numbers(1, 250));
    EXPECT_EQ(pool.GetDiscardedCount(), 0u);
}

TEST(corvaThreadPoolTest, AFullQueueRefusesAtOnceAndDeletesTheTask)
{
    CJournal journal;
    CThreadGate gate;
    CcorvaThreadPool pool(1, 3);
    ASSERT_TRUE(pool.AddTask(new CNoteTask(journal, 0, &gate)));
    gate.WaitArrived(1);  // the worker holds task 0; the queue is empty
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(pool.AddTask(new CNoteTask(journal, n))) << n;
    EXPECT_FALSE(pool.AddTask(new CNoteTask(journal, 4)));
    EXPECT_EQ(journal.Deleted(), std::vector<int>{4}) << "refused at once, not kept";
    gate.Open();
    pool.WaitForIdle();
    EXPECT_EQ(journal.Ran(), Numbers(0, 3));
    EXPECT_EQ(pool.GetDiscardedCount(), 0u) << "a refusal is the caller's to count";
}

TEST(corvaThreadPoolTest, AStopLetsTheRunningTaskFinishAndDiscardsTheRest)
{
    CJournal journal;
    CThreadGate entry;
    CThreadGate held;
    auto pool = std::make_unique<CcorvaThreadPool>(1);
    // Task 0 keeps the worker while 1, 2, 3 are queued, so that they make
    // one batch with 1 running when the stop comes.
    ASSERT_TRUE(pool->AddTask(new CNoteTask(journal, 0, &entry)));
    entry.WaitArrived(1);
    ASSERT_TRUE(pool->AddTask(new CNoteTask(journal, 1, &held)));
    ASSERT_TRUE(pool->AddTask(new CNoteTask(journal, 2)));
    ASSERT_TRUE(pool->AddTask(new CNoteTask(journal, 3)));
    entry.Open();
    held.WaitArrived(1);

    std::thread stopper([&pool] { pool->Stop(); });
    pool->WaitForIdle();  // returns once the stop began
    EXPECT_FALSE(pool->AddTask(new CNoteTask(journal, 4))) << "nothing is taken after the stop";
    held.Open();
    stopper.join();
    pool->Stop();  // a second stop does nothing

    EXPECT_EQ(journal.Ran(), Numbers(0, 1));
    EXPECT_EQ(pool->GetDiscardedCount(), 2u);
    pool.reset();
    std::vector<int> deleted = journal.Deleted();
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(deleted, Numbers(0, 4)) << "every task is deleted, run or not";
}

TEST(corvaThreadPoolTest, APoolWithoutWorkersDiscardsWhatItHoldsWhenItGoes)
{
    CJournal journal;
    {
        CcorvaThreadPool pool(0);
        ASSERT_TRUE(pool.AddTask(new CNoteTask(journal, 1)));
        pool.WaitForIdle();  // does not wait for workers it has not got
    }
    EXPECT_TRUE(journal.Ran().empty());
    EXPECT_EQ(journal.Deleted(), std::vector<int>{1});
}

}  // namespace mix_target_saver_test
