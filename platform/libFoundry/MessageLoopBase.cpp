#include "libFoundry/MessageLoopBase.h"

#include <exception>

#include "libFoundry/Log.h"

namespace Foundry {

namespace {

// A task must not take the loop down with it.
void ExecGuarded(CTask& task)
{
    try {
        task.Exec();
    } catch (const std::exception& error) {
        FOUNDRY_LOG_ERROR("Foundry", "A message-loop task failed: %s", error.what());
    } catch (...) {
        FOUNDRY_LOG_ERROR("Foundry", "A message-loop task failed with an unknown exception.");
    }
}

}  // namespace

CMessageLoopBase::~CMessageLoopBase() = default;

void CMessageLoopBase::PostTask(std::unique_ptr<CTask> task)
{
    Enqueue(std::move(task), false);
}

void CMessageLoopBase::PostPriorityTask(std::unique_ptr<CTask> task)
{
    Enqueue(std::move(task), true);
}

void CMessageLoopBase::PostDelayTask(std::unique_ptr<CDelayTask> task, unsigned int delayMs)
{
    if (!task)
        return;
    const std::chrono::milliseconds delay(delayMs);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_delayedTasks.emplace(Clock::now() + delay, DelayedTask{std::move(task), delay});
        NoteDelayedLocked();
    }
    m_wake.notify_one();
}

std::size_t CMessageLoopBase::GetWorkTaskCount() const
{
    // Taken first: a task is taken only after it was posted, so the
    // difference read this way is never below zero.
    const std::size_t taken = m_takenCount.load(std::memory_order_acquire);
    return m_postedCount.load(std::memory_order_acquire) - taken;
}

void CMessageLoopBase::PostAroundWaiting(std::unique_ptr<CTask> first, std::unique_ptr<CTask> last)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EnqueueLocked(std::move(first), true);
        EnqueueLocked(std::move(last), false);
    }
    m_wake.notify_one();
}

void CMessageLoopBase::Enqueue(std::unique_ptr<CTask> task, bool front)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        EnqueueLocked(std::move(task), front);
    }
    m_wake.notify_one();
}

void CMessageLoopBase::EnqueueLocked(std::unique_ptr<CTask> task, bool front)
{
    if (!task)
        return;
    if (front) {
        m_priority.push_back(std::move(task));
        m_hasPriority.store(true, std::memory_order_release);
    } else {
        m_posted.push_back(std::move(task));
    }
    m_postedCount.fetch_add(1, std::memory_order_release);
}

void CMessageLoopBase::RunLoop()
{
    for (;;) {
        std::unique_ptr<CTask> task;
        DelayedTask delayed;
        if (!TakeNext(task, delayed))
            return;
        if (task) {
            ExecGuarded(*task);
            task.reset();
        } else {
            RunDelayed(std::move(delayed));
        }
    }
}

// The next task of those taken over, without the lock, while nothing is to
// run ahead of it.
bool CMessageLoopBase::TakeNext(std::unique_ptr<CTask>& task, DelayedTask& delayed)
{
    const Clock::rep firstDue = m_firstDue.load(std::memory_order_acquire);
    if (m_nextTaken < m_taken.size() && !m_hasPriority.load(std::memory_order_acquire) &&
        (firstDue == kNoneDue || Clock::now().time_since_epoch().count() < firstDue)) {
        TakeTaken(task);
        return true;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    return TakeLocked(lock, task, delayed);
}

// Waits for the next task that is due. Due delayed tasks go first so that a
// stream of posted tasks cannot starve them. False once quit is asked and no
// posted task waits.
bool CMessageLoopBase::TakeLocked(std::unique_lock<std::mutex>& lock, std::unique_ptr<CTask>& task,
                                  DelayedTask& delayed)
{
    for (;;) {
        if (!m_delayedTasks.empty() && m_delayedTasks.begin()->first <= Clock::now()) {
            delayed = std::move(m_delayedTasks.begin()->second);
            m_delayedTasks.erase(m_delayedTasks.begin());
            NoteDelayedLocked();
            return true;
        }
        if (!m_priority.empty()) {
            task = std::move(m_priority.back());
            m_priority.pop_back();
            m_hasPriority.store(!m_priority.empty(), std::memory_order_release);
            CountTaken();
            return true;
        }
        if (m_nextTaken == m_taken.size() && !m_posted.empty()) {
            m_taken.clear();  // only emptied pointers are left in it
            m_taken.swap(m_posted);
            m_nextTaken = 0;
        }
        if (m_nextTaken < m_taken.size()) {
            TakeTaken(task);
            return true;
        }
        if (m_quit) {
            m_quit = false;
            return false;
        }
        if (m_delayedTasks.empty())
            m_wake.wait(lock);
        else
            m_wake.wait_until(lock, m_delayedTasks.begin()->first);
    }
}

void CMessageLoopBase::TakeTaken(std::unique_ptr<CTask>& task)
{
    task = std::move(m_taken[m_nextTaken++]);
    CountTaken();
}

// Only the loop's thread takes tasks, so its count needs no read-modify-write.
void CMessageLoopBase::CountTaken()
{
    m_takenCount.store(m_takenCount.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}

void CMessageLoopBase::NoteDelayedLocked()
{
    m_firstDue.store(m_delayedTasks.empty() ? kNoneDue : m_delayedTasks.begin()->first.time_since_epoch().count(),
                     std::memory_order_release);
}

void CMessageLoopBase::RunDelayed(DelayedTask delayed)
{
    ExecGuarded(*delayed.task);
    if (!delayed.task->IsPending())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayedTasks.emplace(Clock::now() + delayed.delay, std::move(delayed));
    NoteDelayedLocked();
}

void CMessageLoopBase::RequestQuit()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_one();
}

void CMessageLoopBase::DiscardDelayedTasks()
{
    std::multimap<Clock::time_point, DelayedTask> discarded;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        discarded.swap(m_delayedTasks);
        NoteDelayedLocked();
    }
}

}  // namespace Foundry
