#include "Rewindcore/LibraryThread.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <vector>

#include "Rewindcore/LibraryClock.h"
#include "libFoundry/Log.h"

namespace Rewindcore {

namespace {

const char kThreadLogger[] = "Rewindcore";

std::int64_t SteadyMsSince(std::chrono::steady_clock::time_point origin)
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - origin).count();
}

}  // namespace

CLibraryThread& CLibraryThread::Instance()
{
    static CLibraryThread instance;
    return instance;
}

CLibraryThread::CLibraryThread()
    : m_nWaitBoundMs(LibraryClock::kDefaultWaitBoundMs), m_origin(std::chrono::steady_clock::now())
{
    m_thread = std::thread([this] { Run(); });
}

CLibraryThread::~CLibraryThread()
{
    std::map<Key, Entry> dropped;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bStop = true;
        dropped.swap(m_queue);
    }
    m_wake.notify_all();
    m_thread.join();
}

std::uint64_t CLibraryThread::NewOwner()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nNextOwner++;
}

void CLibraryThread::Post(std::uint64_t owner, std::int64_t dueMs, TaskKind kind, Task task)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_bStop)
            return;
        m_queue.emplace(Key{dueMs, m_nNextSequence++}, Entry{owner, kind, std::move(task)});
    }
    m_wake.notify_all();
}

void CLibraryThread::CancelTimers(std::uint64_t owner)
{
    Cancel(owner, true);
}

void CLibraryThread::CancelAll(std::uint64_t owner)
{
    Cancel(owner, false);
}

void CLibraryThread::Cancel(std::uint64_t owner, bool timersOnly)
{
    // Declared before the lock: the dropped tasks may hold the last reference
    // to their owner's state, whose destruction must not run under the lock.
    std::vector<Task> dropped;
    std::unique_lock<std::mutex> lock(m_mutex);
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (it->second.owner == owner && (!timersOnly || it->second.kind == TaskKind::Timer)) {
            dropped.push_back(std::move(it->second.task));
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
    WaitOwnerIdleNTS(lock, owner, m_nWaitBoundMs);
}

bool CLibraryThread::WaitOwnerIdle(std::uint64_t owner, int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return WaitOwnerIdleNTS(lock, owner, timeoutMs);
}

bool CLibraryThread::WaitOwnerIdleNTS(std::unique_lock<std::mutex>& lock, std::uint64_t owner, int timeoutMs)
{
    if (IsCurrentThread())
        return true;
    const bool idle =
        m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_nRunningOwner != owner; });
    if (!idle)
        FOUNDRY_LOG_ERROR(kThreadLogger, "A task of the playback library still runs after %d ms.", timeoutMs);
    return idle;
}

bool CLibraryThread::RunAndWait(std::uint64_t owner, Task task, int timeoutMs)
{
    if (IsCurrentThread()) {
        task();
        return true;
    }
    auto ran = std::make_shared<std::atomic<bool>>(false);
    PostNow(owner, TaskKind::Notice, [task = std::move(task), ran] {
        task();
        ran->store(true);
    });
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool done = m_done.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return ran->load(); });
    if (!done)
        FOUNDRY_LOG_ERROR(kThreadLogger, "The playback library's thread did not answer within %d ms.", timeoutMs);
    return done;
}

std::int64_t CLibraryThread::NowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NowNTS();
}

std::int64_t CLibraryThread::NowNTS() const
{
    return m_bDriven ? m_nDrivenNowMs : SteadyMsSince(m_origin) + m_nOffsetMs;
}

bool CLibraryThread::IsCurrentThread() const
{
    return std::this_thread::get_id() == m_thread.get_id();
}

bool CLibraryThread::HasDueTaskNTS() const
{
    if (m_queue.empty())
        return false;
    const std::int64_t limit = m_bDriven ? m_nDrivenLimitMs : NowNTS();
    return m_queue.begin()->first.first <= limit;
}

void CLibraryThread::SetDriven(bool driven)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (driven == m_bDriven)
            return;
        const std::int64_t now = NowNTS();
        m_bDriven = driven;
        if (driven) {
            m_nDrivenNowMs = now;
            m_nDrivenLimitMs = now;
        } else {
            m_nOffsetMs = now - SteadyMsSince(m_origin);
        }
    }
    m_wake.notify_all();
}

bool CLibraryThread::IsDriven() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bDriven;
}

bool CLibraryThread::Advance(std::int64_t milliseconds)
{
    if (IsCurrentThread()) {
        FOUNDRY_LOG_ERROR(kThreadLogger, "The library clock cannot be advanced from the library's own thread.");
        return false;
    }
    if (milliseconds < 0) {
        FOUNDRY_LOG_ERROR(kThreadLogger, "The library clock cannot go back (%lld ms).",
                          static_cast<long long>(milliseconds));
        return false;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_bDriven) {
        FOUNDRY_LOG_ERROR(kThreadLogger, "The library clock is not driven; it cannot be advanced.");
        return false;
    }
    m_nDrivenLimitMs = m_nDrivenNowMs + milliseconds;
    m_wake.notify_all();
    const int boundMs = m_nWaitBoundMs;
    const bool idle = m_done.wait_for(lock, std::chrono::milliseconds(boundMs),
                                      [this] { return !HasDueTaskNTS() && m_nRunningOwner == 0; });
    m_nDrivenNowMs = std::max(m_nDrivenNowMs, m_nDrivenLimitMs);
    if (!idle)
        FOUNDRY_LOG_ERROR(kThreadLogger, "The playback library's thread is still busy after %d ms.", boundMs);
    return idle;
}

void CLibraryThread::SetWaitBound(int milliseconds)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_nWaitBoundMs = milliseconds;
}

void CLibraryThread::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_bStop) {
        if (!HasDueTaskNTS()) {
            m_done.notify_all();
            if (m_bDriven || m_queue.empty()) {
                m_wake.wait(lock);
            } else {
                const std::int64_t due = m_queue.begin()->first.first;
                m_wake.wait_until(lock, m_origin + std::chrono::milliseconds(due - m_nOffsetMs));
            }
            continue;
        }
        auto first = m_queue.begin();
        if (m_bDriven)
            m_nDrivenNowMs = std::max(m_nDrivenNowMs, first->first.first);
        Entry entry = std::move(first->second);
        m_queue.erase(first);
        m_nRunningOwner = entry.owner;
        lock.unlock();
        try {
            entry.task();
        } catch (const std::exception& error) {
            FOUNDRY_LOG_ERROR(kThreadLogger, "A task of the playback library failed: %s", error.what());
        } catch (...) {
            FOUNDRY_LOG_ERROR(kThreadLogger, "A task of the playback library failed.");
        }
        entry.task = nullptr;
        lock.lock();
        m_nRunningOwner = 0;
        m_done.notify_all();
    }
}

namespace LibraryClock {

void SetDriven(bool driven)
{
    CLibraryThread::Instance().SetDriven(driven);
}

bool IsDriven()
{
    return CLibraryThread::Instance().IsDriven();
}

bool Advance(std::int64_t milliseconds)
{
    return CLibraryThread::Instance().Advance(milliseconds);
}

bool SetWaitBound(int milliseconds)
{
    if (milliseconds <= 0) {
        FOUNDRY_LOG_ERROR(kThreadLogger, "The library's wait bound must be positive (%d ms).", milliseconds);
        return false;
    }
    CLibraryThread::Instance().SetWaitBound(milliseconds);
    return true;
}

}  // namespace LibraryClock

}  // namespace Rewindcore
