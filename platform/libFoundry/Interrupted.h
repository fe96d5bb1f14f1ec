#pragma once

#include <condition_variable>
#include <mutex>

namespace Foundry {

// A waitable event: Wakeup releases the waiting side, also when it comes
// before the wait. It stays signalled until Reset.
class CInterrupted
{
public:
    void Wakeup();
    void Reset();
    void Wait();
    // True when woken, false when the time ran out first.
    bool Wait(unsigned int timeoutMs);

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_signalled = false;
};

}  // namespace Foundry
