#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Inside the SDK stand-in only.
namespace nvx::details {

// The thread an open subscription reports on, and its stop. Made the last
// member of its subscription, it is stopped and joined before the
// subscription's other members go; the join waits for a callback that is
// running.
class CReportThread
{
public:
    explicit CReportThread(std::function<void()> run);
    ~CReportThread();

    CReportThread(const CReportThread&) = delete;
    CReportThread& operator=(const CReportThread&) = delete;

    bool Stopped() const { return m_stopped; }
    // Waits up to wait; true when the subscription is stopped by then.
    bool WaitStopped(std::chrono::milliseconds wait);
    void WaitForStop();

    // Runs report under the stop's lock, so that no report runs once a stop
    // has begun; false, without running it, once stopped.
    template <class Report>
    bool UnlessStopped(Report report)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_stopped)
            return false;
        report();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::atomic<bool> m_stopped{false};
    std::thread m_thread;
};

}  // namespace nvx::details
