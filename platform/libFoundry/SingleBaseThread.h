#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Foundry {

// A worker thread that calls Run once per period, the first time one period
// after BeginThread. A derived class ends the thread in its own destructor,
// before its members go.
class CSingleBaseThread
{
public:
    CSingleBaseThread() = default;
    CSingleBaseThread(const CSingleBaseThread&) = delete;
    CSingleBaseThread& operator=(const CSingleBaseThread&) = delete;
    virtual ~CSingleBaseThread();

    // False when the thread runs already.
    bool BeginThread(unsigned int periodMs);
    // Wakes the thread at once and joins it; lets a running Run finish.
    void EndThread();
    bool IsThreadRunning() const;

protected:
    virtual void Run() = 0;

private:
    void ThreadMain(unsigned int periodMs);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
};

}  // namespace Foundry
