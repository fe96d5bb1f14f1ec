#include "libFoundry/SingleBaseThread.h"

#include <chrono>

namespace Foundry {

CSingleBaseThread::~CSingleBaseThread()
{
    EndThread();
}

bool CSingleBaseThread::BeginThread(unsigned int periodMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
        return false;
    m_stop = false;
    m_thread = std::thread(&CSingleBaseThread::ThreadMain, this, periodMs);
    return true;
}

void CSingleBaseThread::EndThread()
{
    std::thread thread;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        thread = std::move(m_thread);
    }
    m_wake.notify_all();
    if (thread.joinable())
        thread.join();
}

bool CSingleBaseThread::IsThreadRunning() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void CSingleBaseThread::ThreadMain(unsigned int periodMs)
{
    const std::chrono::milliseconds period(periodMs);
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_wake.wait_for(lock, period, [this] { return m_stop; })) {
        lock.unlock();
        Run();
        lock.lock();
    }
}

}  // namespace Foundry
