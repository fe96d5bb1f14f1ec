#pragma once

// Holds a worker thread at a point of its work until the test lets it go, so
// that a test can look at a queue while nothing is taken from it. Waits on
// conditions only.
#include <condition_variable>
#include <mutex>

namespace corvane::test {

class CThreadGate
{
public:
    // On the worker: tells that it arrived, then waits until opened.
    void Pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_nArrived;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_bOpen; });
    }
    void WaitArrived(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this, count] { return m_nArrived >= count; });
    }
    void Open()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bOpen = true;
        m_changed.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_nArrived = 0;
    bool m_bOpen = false;
};

}  // namespace corvane::test
