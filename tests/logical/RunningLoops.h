#pragma once

#include <functional>
#include <future>
#include <memory>

#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"

namespace corvane::test {

// Blocks until every task posted to the running loop before the call has run.
inline void WaitForLoop(Foundry::CMessageLoopBase& loop)
{
    class CSignalTask : public Foundry::CTask
    {
    public:
        explicit CSignalTask(std::promise<void>& done) : m_done(done) {}
        void Exec() override { m_done.set_value(); }

    private:
        std::promise<void>& m_done;
    };
    std::promise<void> done;
    loop.PostTask(std::make_unique<CSignalTask>(done));
    done.get_future().wait();
}

// Runs the notify and device-SDK loops for the lifetime of a test.
class CRunningLoops
{
public:
    CRunningLoops()
    {
        Notify()->Start();
        NetSDK()->Start();
    }
    ~CRunningLoops()
    {
        NetSDK()->Stop();
        Notify()->Stop();
    }

    static Foundry::CMessageLoopForNotify* Notify()
    {
        return Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    }
    static Foundry::CMessageLoopForNetSDK* NetSDK()
    {
        return Foundry::CSingleton<Foundry::CMessageLoopForNetSDK>::Instance();
    }

    // Waits for the device-SDK loop, then for the notifications its tasks posted.
    static void Flush()
    {
        WaitForLoop(*NetSDK());
        WaitForLoop(*Notify());
    }
};

}  // namespace corvane::test
