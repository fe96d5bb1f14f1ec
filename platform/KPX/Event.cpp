#include "KPX/Event.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "KPX/LastError.h"

struct KPX_EventObject
{
    std::mutex mutex;
    std::condition_variable changed;
    bool set = false;
};

KPX_HEVENT KPX_CreateEvent(int /*flag*/)
{
    return new KPX_EventObject;
}

int KPX_SetEvent(KPX_HEVENT event)
{
    if (!event)
        return KPX::details::Fail(EINVAL);
    {
        std::lock_guard<std::mutex> lock(event->mutex);
        event->set = true;
    }
    event->changed.notify_all();
    return 0;
}

int KPX_CloseEvent(KPX_HEVENT event)
{
    if (!event)
        return KPX::details::Fail(EINVAL);
    delete event;
    return 0;
}

int KPX_WaitForSingleObject(KPX_HEVENT event, unsigned int timeoutMs)
{
    if (!event)
        return KPX::details::Fail(EINVAL);
    std::unique_lock<std::mutex> lock(event->mutex);
    const auto isSet = [event] { return event->set; };
    if (timeoutMs == KPX_INFINITE)
        event->changed.wait(lock, isSet);
    else if (!event->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), isSet))
        return KPX_WAIT_TIMEOUT;
    event->set = false;
    return KPX_WAIT_OBJECT_0;
}
