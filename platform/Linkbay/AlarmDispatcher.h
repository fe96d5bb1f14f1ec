#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>

#include "Linkbay/Linkbay.h"
#include "libFoundry/MessageLoopWorkThread.h"

namespace lbx::details {

// The logger the layer writes under.
inline constexpr char kLinkbayLogger[] = "Linkbay";

// One kind's callback and its user pointer. The lock is held while the
// callback runs, so that replacing or removing it waits for a running call;
// it is recursive because a callback may replace or remove itself.
template <class CallBack>
class CCallBackSlot
{
public:
    void Set(CallBack callback, void* user)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_pfnCallBack = callback;
        m_pUser = user;
    }

    // Removes the callback only when it is the one registered.
    bool Remove(CallBack callback)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (m_pfnCallBack != callback)
            return false;
        Set(nullptr, nullptr);
        return true;
    }

    // False when no callback is registered, so the report was not handed on.
    template <class... Args>
    bool Call(Args... args)
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        if (!m_pfnCallBack)
            return false;
        m_pfnCallBack(args..., m_pUser);
        return true;
    }

private:
    std::recursive_mutex m_mutex;
    CallBack m_pfnCallBack = nullptr;
    void* m_pUser = nullptr;
};

// The layer's callback thread and the registered callbacks. Deliveries run on
// the thread one after another, in the order they were posted.
class CAlarmDispatcher
{
public:
    static CAlarmDispatcher& Instance();

    CCallBackSlot<AlarmCallBack>& DeviceAlarms() { return m_deviceAlarms; }
    CCallBackSlot<AlarmCallBack>& PanelAlarms() { return m_panelAlarms; }
    CCallBackSlot<ACSEventCallBack>& ACSEvents() { return m_acsEvents; }

    // Queues a delivery, starting the thread when it does not run (a delivery
    // posted from the layer's thread finds it running).
    void Post(std::unique_ptr<Foundry::CTask> delivery);
    // False (logged) on the layer's thread, which cannot wait for itself.
    bool WaitDelivered();
    // Runs the queued deliveries, joins the thread and forgets the callbacks
    // and the cached reports. False (logged) on the layer's thread, which
    // cannot join itself.
    bool Stop();

    // Keeps a report that came while its kind had no callback, so that it is
    // not lost before the client listens. At most kCacheLimit are kept; the
    // oldest goes first, logged.
    void Cache(std::unique_ptr<Foundry::CTask> delivery);
    // Queues the cached reports again, in the order they came.
    void ReplayCache();
    static constexpr std::size_t kCacheLimit = 1000;

    // Called first by every delivery.
    static void MarkLayerThread();
    // True, logging the refusal, when the caller is the layer's thread.
    static bool RefuseOnLayerThread(const char* operation);

private:
    CAlarmDispatcher() = default;

    CCallBackSlot<AlarmCallBack> m_deviceAlarms;
    CCallBackSlot<AlarmCallBack> m_panelAlarms;
    CCallBackSlot<ACSEventCallBack> m_acsEvents;
    Foundry::CMessageLoopWorkThread m_loop{"Linkbay"};
    std::mutex m_cacheMutex;
    std::deque<std::unique_ptr<Foundry::CTask>> m_cache;
    std::size_t m_nCacheDropped = 0;
};

}  // namespace lbx::details
