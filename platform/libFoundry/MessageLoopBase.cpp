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
    }
    m_wake.notify_one();
}

std::size_t CMessageLoopBase::GetWorkTaskCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_tasks.size();
}

void CMessageLoopBase::Enqueue(std::unique_ptr<CTask> task, bool front)
{
    if (!task)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (front)
            m_tasks.push_front(std::move(task));
        else
            m_tasks.push_back(std::move(task));
    }
    m_wake.notify_one();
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

// Waits for the next task that is due. Due delayed tasks go first so that a
// stream of posted tasks cannot starve them. False once quit is asked and no
// posted task waits.
bool CMessageLoopBase::TakeNext(std::unique_ptr<CTask>& task, DelayedTask& delayed)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        if (!m_delayedTasks.empty() && m_delayedTasks.begin()->first <= Clock::now()) {
            delayed = std::move(m_delayedTasks.begin()->second);
            m_delayedTasks.erase(m_delayedTasks.begin());
            return true;
        }
        if (!m_tasks.empty()) {
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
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

void CMessageLoopBase::RunDelayed(DelayedTask delayed)
{
    ExecGuarded(*delayed.task);
    if (!delayed.task->IsPending())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_delayedTasks.emplace(Clock::now() + delayed.delay, std::move(delayed));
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
    }
}

}  // namespace Foundry
