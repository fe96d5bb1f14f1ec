#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>

// Inside the live-view library only: the clock the render threads wait on,
// steady or driven by a test (RenderClock.h). Every render thread joins it
// before it starts and leaves it when it ends, so that a driven step can wait
// until all of them are idle.
namespace Livecore {

class CRenderTimer
{
public:
    // Whether the waiting thread has work before its time is due (a stop, a
    // notice to deliver); evaluated under the timer's lock, so it must only
    // read atomics.
    using Ready = std::function<bool()>;

    static CRenderTimer& Instance();

    CRenderTimer(const CRenderTimer&) = delete;
    CRenderTimer& operator=(const CRenderTimer&) = delete;

    std::int64_t NowMs() const;

    void Join(const void* waiter);
    void Leave(const void* waiter);
    // Waits until the time reaches dueMs or ready() holds. The waiter counts
    // as idle meanwhile.
    void WaitUntil(const void* waiter, std::int64_t dueMs, const Ready& ready);
    // Wakes the waiter to look at its ready() again; one that is not waiting
    // looks at it before it waits next. The other waiters sleep on, so that
    // stopping many streams one after another wakes each thread once.
    void Wake(const void* waiter);

    void SetDriven(bool driven);
    bool IsDriven() const;
    bool Advance(std::int64_t milliseconds);

private:
    struct Idle
    {
        std::int64_t dueMs = 0;
        const Ready* ready = nullptr;
        // The waiter's own, on its stack while it waits.
        std::condition_variable* wake = nullptr;
    };

    CRenderTimer() = default;

    std::int64_t NowNTS() const;
    bool SettledNTS() const;
    void WakeAllNTS();

    mutable std::mutex m_mutex;
    std::condition_variable m_settled;
    bool m_bDriven = false;
    std::int64_t m_nDrivenMs = 0;
    // Joined waiters; those waiting have an entry in m_mapIdle.
    std::set<const void*> m_setJoined;
    std::map<const void*, Idle> m_mapIdle;
};

}  // namespace Livecore
