#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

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
    // Queues `first` ahead of every task already waiting and `last` behind
    // them, both in one step: the loop never takes `last` while `first` is
    // still to come, and a Stop runs both or neither.
    void PostAroundWaiting(std::unique_ptr<CTask> first, std::unique_ptr<CTask> last);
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

    using Tasks = std::vector<std::unique_ptr<CTask>>;

    void Enqueue(std::unique_ptr<CTask> task, bool front);
    void EnqueueLocked(std::unique_ptr<CTask> task, bool front);
    bool TakeNext(std::unique_ptr<CTask>& task, DelayedTask& delayed);
    bool TakeLocked(std::unique_lock<std::mutex>& lock, std::unique_ptr<CTask>& task, DelayedTask& delayed);
    void TakeTaken(std::unique_ptr<CTask>& task);
    void CountTaken();
    void RunDelayed(DelayedTask delayed);
    void NoteDelayedLocked();

    // The posting threads and the loop's thread each write fields of their
    // own with every task; those of one side share no cache line with those
    // of the other, so a busy poster does not take the loop's fields away
    // from its core with every post, nor the loop the poster's.
    static constexpr std::size_t kCacheLine = 64;

    // The waiting tasks, in running order: the priority ones (the latest
    // first), those taken over by the loop's thread, the posted ones. The
    // loop's thread takes the posted ones over in one go and runs them
    // without the lock, while no priority task or due delayed task waits;
    // the lists keep their storage, so no post or take allocates or frees
    // under the lock once they have grown.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Tasks m_priority;  // run from the back
    Tasks m_posted;
    std::multimap<Clock::time_point, DelayedTask> m_delayedTasks;
    bool m_quit = false;
    // Used on the loop's thread only.
    alignas(kCacheLine) Tasks m_taken;
    std::size_t m_nextTaken = 0;
    // Tasks posted and tasks taken to run, ever: the posters count on one
    // line, the loop's thread on another, and the tasks waiting are the
    // difference.
    alignas(kCacheLine) std::atomic<std::size_t> m_postedCount{0};
    alignas(kCacheLine) std::atomic<std::size_t> m_takenCount{0};
    // Whether a priority task waits, and when the first delayed task is due
    // (kNoneDue when none is): the loop's thread looks at these before each
    // task it runs without the lock; they change seldom.
    static constexpr Clock::rep kNoneDue = Clock::duration::max().count();
    alignas(kCacheLine) std::atomic<bool> m_hasPriority{false};
    std::atomic<Clock::rep> m_firstDue{kNoneDue};
};

}  // namespace Foundry
