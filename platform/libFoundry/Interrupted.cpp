#include "libFoundry/Interrupted.h"

#include <chrono>

namespace Foundry {

void CInterrupted::Wakeup()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_signalled = true;
    }
    m_wake.notify_all();
}

void CInterrupted::Reset()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_signalled = false;
}

void CInterrupted::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_signalled; });
}

bool CInterrupted::Wait(unsigned int timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return m_signalled; });
}

}  // namespace Foundry
