#include "libFoundry/MessageLoopWorkThread.h"

#include <pthread.h>

namespace Foundry {

CMessageLoopWorkThread::CMessageLoopWorkThread(std::string name) : m_name(std::move(name)) {}

CMessageLoopWorkThread::~CMessageLoopWorkThread()
{
    Stop();
    DiscardDelayedTasks();
}

bool CMessageLoopWorkThread::Start()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (m_thread.joinable())
        return false;
    m_thread = std::thread(&CMessageLoopWorkThread::ThreadMain, this);
    m_running = true;
    return true;
}

void CMessageLoopWorkThread::Stop()
{
    std::lock_guard<std::mutex> lock(m_threadMutex);
    if (!m_thread.joinable())
        return;
    RequestQuit();
    m_thread.join();
    m_running = false;
}

bool CMessageLoopWorkThread::IsRunning() const
{
    return m_running;
}

void CMessageLoopWorkThread::ThreadMain()
{
    // Thread names are limited to 15 characters.
    pthread_setname_np(pthread_self(), m_name.substr(0, 15).c_str());
    RunLoop();
    // Delayed tasks die on the loop's thread, like every task it ran.
    DiscardDelayedTasks();
}

}  // namespace Foundry
