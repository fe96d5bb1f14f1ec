#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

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

// The values an observer was notified of, in order. Observers of the
// configuration objects derive from it and record their notices' values.
class CNotifiedValues
{
public:
    void Record(std::int32_t value)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_values.push_back(value);
    }

    // The values notified since the last call, once the loops have run.
    std::vector<std::int32_t> Take()
    {
        CRunningLoops::Flush();
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_values, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::int32_t> m_values;
};

}  // namespace corvane::test
