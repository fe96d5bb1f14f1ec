#include "Avlink/PlayClock.h"

#include "Avlink/PlayTimer.h"
#include "libFoundry/Log.h"

#include <chrono>
#include <condition_variable>
#include <set>

namespace Avlink {

namespace {

const char kClockLogger[] = "Avlink";

struct Timer
{
    std::mutex mutex;
    std::condition_variable settled;
    std::set<PlayTimer::IWaiter*> waiters;
    const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
    bool driven = false;
    std::int64_t drivenMs = 0;
};

Timer& TheTimer()
{
    static Timer timer;
    return timer;
}

std::int64_t SteadyMs(const Timer& timer)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - timer.origin)
        .count();
}

bool AllSettledNTS(const Timer& timer)
{
    for (const PlayTimer::IWaiter* waiter : timer.waiters)
        if (!waiter->SettledNTS(timer.drivenMs))
            return false;
    return true;
}

}  // namespace

namespace PlayTimer {

std::mutex& Lock()
{
    return TheTimer().mutex;
}

std::int64_t NowNTS()
{
    const Timer& timer = TheTimer();
    return timer.driven ? timer.drivenMs : SteadyMs(timer);
}

bool IsDrivenNTS()
{
    return TheTimer().driven;
}

void JoinNTS(IWaiter* waiter)
{
    TheTimer().waiters.insert(waiter);
}

void LeaveNTS(IWaiter* waiter)
{
    TheTimer().waiters.erase(waiter);
    TellSettledNTS();
}

void TellSettledNTS()
{
    TheTimer().settled.notify_all();
}

}  // namespace PlayTimer

namespace PlayClock {

void SetDriven(bool driven)
{
    Timer& timer = TheTimer();
    std::lock_guard<std::mutex> lock(timer.mutex);
    if (driven == timer.driven)
        return;
    timer.drivenMs = SteadyMs(timer);
    timer.driven = driven;
    for (PlayTimer::IWaiter* waiter : timer.waiters)
        waiter->WakeNTS();
}

bool IsDriven()
{
    Timer& timer = TheTimer();
    std::lock_guard<std::mutex> lock(timer.mutex);
    return timer.driven;
}

bool Advance(std::int64_t milliseconds)
{
    Timer& timer = TheTimer();
    std::unique_lock<std::mutex> lock(timer.mutex);
    if (!timer.driven || milliseconds < 0) {
        FOUNDRY_LOG_ERROR(kClockLogger, "The playback clock is not driven or was asked to go back (%lld ms).",
                          static_cast<long long>(milliseconds));
        return false;
    }
    timer.drivenMs += milliseconds;
    for (PlayTimer::IWaiter* waiter : timer.waiters)
        waiter->WakeNTS();
    // A bound for a stuck playback thread only; settling is the condition.
    if (!timer.settled.wait_for(lock, std::chrono::seconds(10), [&timer] { return AllSettledNTS(timer); })) {
        FOUNDRY_LOG_ERROR(kClockLogger, "The local-file playbacks did not settle within 10 s.");
        return false;
    }
    return true;
}

}  // namespace PlayClock

}  // namespace Avlink
