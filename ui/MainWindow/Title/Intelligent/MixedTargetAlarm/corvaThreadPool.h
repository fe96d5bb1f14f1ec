#pragma once

// A small worker pool: a first-in first-out queue of at most a capacity of
// waiting tasks, and workers that take everything waiting in one step and
// run it in order. Putting never blocks: a task offered to a full or stopped
// pool is discarded at once, so the caller's thread (the GUI thread for the
// picture saver) never waits on the workers.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane {

class CcorvaThreadPoolTask;

class CcorvaThreadPool
{
public:
    static constexpr int kDefaultCapacity = 100;

    // threadCount workers (none for 0 or less), each running RunInThread.
    explicit CcorvaThreadPool(int threadCount, int capacity = kDefaultCapacity);
    // Stop, then the tasks still queued are discarded without running.
    ~CcorvaThreadPool();
    CcorvaThreadPool(const CcorvaThreadPool&) = delete;
    CcorvaThreadPool& operator=(const CcorvaThreadPool&) = delete;

    // The pool owns the task from here on; false when it was deleted at once
    // because the queue is full or the pool stopped.
    bool AddTask(CcorvaThreadPoolTask* task);
    // Only the first call acts: the task running finishes, the rest of its
    // batch is discarded, the queue stays until the destructor. Returns once
    // every worker has ended.
    void Stop();
    // Waits until the queue is empty and no worker is busy, or the pool stopped.
    void WaitForIdle();
    // Tasks accepted but discarded without running because the pool stopped.
    std::uint64_t GetDiscardedCount() const { return m_nDiscarded.load(); }

private:
    struct TaskQueue
    {
        std::list<CcorvaThreadPoolTask*> tasks;  // oldest first
        int count = 0;
        std::mutex mutex;
        std::condition_variable notEmpty;
        std::condition_variable idle;
        int capacity = kDefaultCapacity;
        int busyWorkers = 0;
        bool stopped = false;
    };

    void RunInThread();
    // Everything waiting, oldest first; empty once the pool stopped.
    std::list<CcorvaThreadPoolTask*> TakeAll();
    void Discard(CcorvaThreadPoolTask* task);

    std::vector<std::shared_ptr<std::thread>> m_vecWorkers;
    int m_iWorkerCount = 0;
    TaskQueue m_queue;
    std::atomic<bool> m_bRunning{false};
    std::once_flag m_stopFlag;
    std::atomic<std::uint64_t> m_nDiscarded{0};
};

}  // namespace Corvane
