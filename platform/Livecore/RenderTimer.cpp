#include "Livecore/RenderTimer.h"

#include "Livecore/RenderClock.h"
#include "libFoundry/Log.h"

#include <algorithm>
#include <chrono>

namespace Livecore {

namespace {

const char kTimerLogger[] = "Livecore";
constexpr auto kSettleTimeout = std::chrono::seconds(10);
// A thread with nothing due (kNever) looks again now and then.
constexpr std::int64_t kLongestWaitMs = 60000;

// Set on the threads that wait on the timer: a driven step taken there would
// wait for the thread itself.
thread_local bool t_bRenderThread = false;

std::int64_t SteadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CRenderTimer& CRenderTimer::Instance()
{
    static CRenderTimer timer;
    return timer;
}

std::int64_t CRenderTimer::NowMs() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return NowNTS();
}

std::int64_t CRenderTimer::NowNTS() const
{
    return m_bDriven ? m_nDrivenMs : SteadyMs();
}

void CRenderTimer::Join(const void* waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setJoined.insert(waiter);
}

void CRenderTimer::Leave(const void* waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_setJoined.erase(waiter);
    m_mapIdle.erase(waiter);
    m_settled.notify_all();
}

void CRenderTimer::WaitUntil(const void* waiter, std::int64_t dueMs, const Ready& ready)
{
    t_bRenderThread = true;
    std::condition_variable wake;
    std::unique_lock<std::mutex> lock(m_mutex);
    m_mapIdle[waiter] = Idle{dueMs, &ready, &wake};
    m_settled.notify_all();
    while (!ready() && NowNTS() < dueMs) {
        if (m_bDriven)
            wake.wait(lock);
        else
            wake.wait_for(lock, std::chrono::milliseconds(std::min<std::int64_t>(dueMs - NowNTS(), kLongestWaitMs)));
    }
    m_mapIdle.erase(waiter);
}

void CRenderTimer::Wake(const void* waiter)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto idle = m_mapIdle.find(waiter);
    if (idle != m_mapIdle.end())
        idle->second.wake->notify_one();
}

void CRenderTimer::WakeAllNTS()
{
    for (const auto& [waiter, idle] : m_mapIdle)
        idle.wake->notify_one();
}

void CRenderTimer::SetDriven(bool driven)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (driven && !m_bDriven)
        m_nDrivenMs = SteadyMs();
    m_bDriven = driven;
    WakeAllNTS();
}

bool CRenderTimer::IsDriven() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bDriven;
}

// Settled: every joined thread waits, none of them due or ready.
bool CRenderTimer::SettledNTS() const
{
    if (m_mapIdle.size() != m_setJoined.size())
        return false;
    for (const auto& [waiter, idle] : m_mapIdle) {
        if (idle.dueMs <= m_nDrivenMs || (*idle.ready)())
            return false;
    }
    return true;
}

bool CRenderTimer::Advance(std::int64_t milliseconds)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const char* refusal = !m_bDriven         ? "the render clock is not driven"
                          : milliseconds < 0 ? "the step is negative"
                          : t_bRenderThread  ? "it is a render thread's own call"
                                             : nullptr;
    if (refusal) {
        FOUNDRY_LOG_ERROR(kTimerLogger, "Render clock not advanced: %s.", refusal);
        return false;
    }
    m_nDrivenMs += milliseconds;
    WakeAllNTS();
    if (!m_settled.wait_for(lock, kSettleTimeout, [this] { return SettledNTS(); })) {
        FOUNDRY_LOG_ERROR(kTimerLogger, "Render clock advanced, but the render threads did not settle within 10 s.");
        return false;
    }
    return true;
}

namespace RenderClock {

void SetDriven(bool driven)
{
    CRenderTimer::Instance().SetDriven(driven);
}

bool IsDriven()
{
    return CRenderTimer::Instance().IsDriven();
}

bool Advance(std::int64_t milliseconds)
{
    return CRenderTimer::Instance().Advance(milliseconds);
}

}  // namespace RenderClock

}  // namespace Livecore
