#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include "libFoundry/MessageLoopBase.h"

namespace Foundry {

// A message loop on a thread of its own.
class CMessageLoopWorkThread : public CMessageLoopBase
{
public:
    explicit CMessageLoopWorkThread(std::string name);
    ~CMessageLoopWorkThread() override;

    // Starts the thread; false when it runs already.
    bool Start();
    // Runs the tasks already posted, destroys the delayed ones and joins the
    // thread. Must not be called from a task of this loop.
    void Stop();
    bool IsRunning() const;

private:
    void ThreadMain();

    const std::string m_name;
    std::mutex m_threadMutex;  // serialises Start and Stop
    std::thread m_thread;
    std::atomic<bool> m_running{false};
};

// The base loops that start-up runs: observer notifications and deferred
// destruction, clean-up work, and blocking device-SDK calls.
class CMessageLoopForNotify : public CMessageLoopWorkThread
{
public:
    CMessageLoopForNotify() : CMessageLoopWorkThread("Notify") {}
};

class CMessageLoopForCleanup : public CMessageLoopWorkThread
{
public:
    CMessageLoopForCleanup() : CMessageLoopWorkThread("Cleanup") {}
};

class CMessageLoopForNetSDK : public CMessageLoopWorkThread
{
public:
    CMessageLoopForNetSDK() : CMessageLoopWorkThread("NetSDK") {}
};

}  // namespace Foundry
