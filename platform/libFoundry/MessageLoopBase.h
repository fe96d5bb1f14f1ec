#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

#include "libFoundry/Task.h"

namespace Foundry {

// A queue of tasks run one after another on the loop's thread. Tasks may be
// posted from any thread at any time, also before the loop runs.
class CMessageLoopBase
{
public:
    // Delay of PostDelayTask when the caller gives none.
    static constexpr unsigned int kDefaultDelayMs = 100;

    CMessageLoopBase() = default;
    CMessageLoopBase(const CMessageLoopBase&) = delete;
    CMessageLoopBase& operator=(const CMessageLoopBase&) = delete;
    virtual ~CMessageLoopBase();

    // Queues a task behind those already waiting.
    void PostTask(std::unique_ptr<CTask> task);
    // Queues a task ahead of every task already waiting.
    void PostPriorityTask(std::unique_ptr<CTask> task);
    // Runs the task after delayMs, then again every delayMs while it is pending.
    void PostDelayTask(std::unique_ptr<CDelayTask> task, unsigned int delayMs = kDefaultDelayMs);

    // Tasks waiting to run, not counting delayed ones nor the one running.
    std::size_t GetWorkTaskCount() const;

protected:
    using Clock = std::chrono::steady_clock;

    // Runs tasks until RequestQuit; the waiting tasks run before it returns.
    void RunLoop();
    void RequestQuit();
    // Destroys the delayed tasks that have not finished.
    void DiscardDelayedTasks();

private:
    struct DelayedTask
    {
        std::unique_ptr<CDelayTask> task;
        std::chrono::milliseconds delay;
    };

    void Enqueue(std::unique_ptr<CTask> task, bool front);
    bool TakeNext(std::unique_ptr<CTask>& task, DelayedTask& delayed);
    void RunDelayed(DelayedTask delayed);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::unique_ptr<CTask>> m_tasks;
    std::multimap<Clock::time_point, DelayedTask> m_delayedTasks;
    bool m_quit = false;
};

}  // namespace Foundry
