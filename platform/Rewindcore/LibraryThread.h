#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

// Inside the playback library only: its one thread. Every notice to an
// observer, every search answer and every playback step runs here, in the
// order of its due time (ties in the order posted), so that a library object
// can make sure of "no call after this returns" by waiting for its own tasks.
namespace Rewindcore {

class CLibraryThread
{
public:
    using Task = std::function<void()>;

    // Notices reach observers and are kept when their owner stops its timed
    // work; timers are the owner's timed steps (answers, pictures).
    enum class TaskKind
    {
        Notice,
        Timer,
    };

    static CLibraryThread& Instance();

    CLibraryThread(const CLibraryThread&) = delete;
    CLibraryThread& operator=(const CLibraryThread&) = delete;

    // A new owner ID for the tasks of one library object.
    std::uint64_t NewOwner();

    void Post(std::uint64_t owner, std::int64_t dueMs, TaskKind kind, Task task);
    void PostNow(std::uint64_t owner, TaskKind kind, Task task) { Post(owner, NowMs(), kind, std::move(task)); }
    // Drops the owner's queued timers (or every queued task) and returns once
    // no task of the owner runs; never waits on the library thread itself.
    void CancelTimers(std::uint64_t owner);
    void CancelAll(std::uint64_t owner);
    // Returns once no task of the owner runs. False when one still ran after
    // timeoutMs (logged); true at once on the library thread.
    bool WaitOwnerIdle(std::uint64_t owner, int timeoutMs);
    // Runs the task on the library thread and returns once it has run (at
    // once, inline, on the library thread). False when it did not run within
    // timeoutMs; it still runs later, so it must own what it uses.
    bool RunAndWait(std::uint64_t owner, Task task, int timeoutMs);

    std::int64_t NowMs() const;
    bool IsCurrentThread() const;

    void SetDriven(bool driven);
    bool IsDriven() const;
    bool Advance(std::int64_t milliseconds);
    // How long Advance and a cancel wait for a running task (LibraryClock).
    void SetWaitBound(int milliseconds);

private:
    struct Entry
    {
        std::uint64_t owner = 0;
        TaskKind kind = TaskKind::Notice;
        Task task;
    };
    // Due time, then posting order.
    using Key = std::pair<std::int64_t, std::uint64_t>;

    CLibraryThread();
    ~CLibraryThread();

    void Run();
    // Callers hold m_mutex.
    std::int64_t NowNTS() const;
    bool HasDueTaskNTS() const;
    void Cancel(std::uint64_t owner, bool timersOnly);
    bool WaitOwnerIdleNTS(std::unique_lock<std::mutex>& lock, std::uint64_t owner, int timeoutMs);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::map<Key, Entry> m_queue;
    std::uint64_t m_nNextSequence = 0;
    std::uint64_t m_nNextOwner = 1;
    std::uint64_t m_nRunningOwner = 0;
    bool m_bStop = false;
    int m_nWaitBoundMs;

    // Real time: steady clock since m_origin plus m_nOffsetMs. Driven time:
    // m_nDrivenNowMs, and the thread runs what is due up to m_nDrivenLimitMs.
    std::chrono::steady_clock::time_point m_origin;
    std::int64_t m_nOffsetMs = 0;
    bool m_bDriven = false;
    std::int64_t m_nDrivenNowMs = 0;
    std::int64_t m_nDrivenLimitMs = 0;

    std::thread m_thread;
};

}  // namespace Rewindcore
