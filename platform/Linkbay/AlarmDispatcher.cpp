#include "Linkbay/AlarmDispatcher.h"

#include <future>

#include "libFoundry/Log.h"
#include "libFoundry/Task.h"

namespace lbx::details {

namespace {

thread_local bool t_bOnLayerThread = false;

// Tells its waiter that every delivery posted before it has run.
class CDeliveredSignal : public Foundry::CTask
{
public:
    explicit CDeliveredSignal(std::promise<void>& delivered) : m_delivered(delivered) {}
    void Exec() override { m_delivered.set_value(); }

private:
    std::promise<void>& m_delivered;
};

}  // namespace

CAlarmDispatcher& CAlarmDispatcher::Instance()
{
    static CAlarmDispatcher dispatcher;
    return dispatcher;
}

void CAlarmDispatcher::Post(std::unique_ptr<Foundry::CTask> delivery)
{
    // Starting waits while a stop joins the thread, which may be running this very call.
    if (!t_bOnLayerThread)
        m_loop.Start();
    m_loop.PostTask(std::move(delivery));
}

bool CAlarmDispatcher::WaitDelivered()
{
    if (RefuseOnLayerThread("wait for the deliveries"))
        return false;
    std::promise<void> delivered;
    Post(std::make_unique<CDeliveredSignal>(delivered));
    delivered.get_future().wait();
    return true;
}

bool CAlarmDispatcher::Stop()
{
    if (RefuseOnLayerThread("stop the layer"))
        return false;
    m_loop.Stop();
    m_deviceAlarms.Set(nullptr, nullptr);
    m_panelAlarms.Set(nullptr, nullptr);
    m_acsEvents.Set(nullptr, nullptr);
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    m_cache.clear();
    m_nCacheDropped = 0;
    return true;
}

void CAlarmDispatcher::Cache(std::unique_ptr<Foundry::CTask> delivery)
{
    std::lock_guard<std::mutex> lock(m_cacheMutex);
    if (m_cache.size() == kCacheLimit) {
        m_cache.pop_front();
        if (m_nCacheDropped++ % 100 == 0)
            FOUNDRY_LOG_ERROR(kLinkbayLogger,
                              "%zu reports wait for a callback; the oldest is dropped (%zu dropped so far).",
                              kCacheLimit, m_nCacheDropped);
    }
    m_cache.push_back(std::move(delivery));
}

void CAlarmDispatcher::ReplayCache()
{
    std::deque<std::unique_ptr<Foundry::CTask>> cached;
    {
        std::lock_guard<std::mutex> lock(m_cacheMutex);
        cached.swap(m_cache);
    }
    for (std::unique_ptr<Foundry::CTask>& delivery : cached)
        Post(std::move(delivery));
}

void CAlarmDispatcher::MarkLayerThread()
{
    t_bOnLayerThread = true;
}

bool CAlarmDispatcher::RefuseOnLayerThread(const char* operation)
{
    if (t_bOnLayerThread)
        FOUNDRY_LOG_ERROR(kLinkbayLogger, "A callback cannot %s: it runs on the layer's own thread.", operation);
    return t_bOnLayerThread;
}

}  // namespace lbx::details
