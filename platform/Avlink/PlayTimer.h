#pragma once

#include <cstdint>
#include <mutex>

// Inside the multimedia library only: the one lock of the local-file
// playbacks and the clock their threads wait on (PlayClock.h). Each playback
// thread joins it while it runs, so that a driven step can wait until all of
// them have done what is due.
namespace Avlink::PlayTimer {

class IWaiter
{
public:
    virtual ~IWaiter() = default;
    // Whether the thread waits with nothing due at the time; under the lock.
    virtual bool SettledNTS(std::int64_t nowMs) const = 0;
    // Wakes the thread to look at the time again; under the lock.
    virtual void WakeNTS() = 0;
};

std::mutex& Lock();

// Callers hold Lock().
std::int64_t NowNTS();
bool IsDrivenNTS();
void JoinNTS(IWaiter* waiter);
void LeaveNTS(IWaiter* waiter);
// A waiter went idle: a driven step may be over.
void TellSettledNTS();

}  // namespace Avlink::PlayTimer
