// The thread of an open subscription: its start, its waits and its stop.
#include "NuvexSDK/ReportThread.h"

#include <utility>

namespace nvx::details {

CReportThread::CReportThread(std::function<void()> run) : m_thread(std::move(run)) {}

CReportThread::~CReportThread()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

bool CReportThread::WaitStopped(std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_for(lock, wait, [this] { return m_stopped.load(); });
}

void CReportThread::WaitForStop()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [this] { return m_stopped.load(); });
}

}  // namespace nvx::details
