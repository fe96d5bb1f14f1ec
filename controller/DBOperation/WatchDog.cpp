#include "controller/DBOperation/WatchDog.h"

WatchDog::WatchDog() : WatchDog(&KPX_WaitForSingleObject) {}

WatchDog::WatchDog(Wait wait) : m_wait(std::move(wait)), m_hStopEvent(KPX_CreateEvent(0)) {}

WatchDog::~WatchDog()
{
    UnInit();
    KPX_CloseEvent(m_hStopEvent);
}

bool WatchDog::Init()
{
    if (m_hThread)
        return false;
    m_hThread = KPX_Thread_Create(&WatchDog::HeartProc, this, 0);
    return m_hThread != nullptr;
}

bool WatchDog::UnInit()
{
    if (!m_hThread)
        return true;
    KPX_SetEvent(m_hStopEvent);
    KPX_Thread_Wait(m_hThread);
    // The worker's last wait took the stop (the event resets itself).
    m_hThread = nullptr;
    return true;
}

bool WatchDog::Reboot()
{
    return UnInit();
}

unsigned int WatchDog::HeartProc(void* watchDog)
{
    const auto* self = static_cast<const WatchDog*>(watchDog);
    // A time-out or a failed wait is no stop: only the event ends the loop.
    while (self->m_wait(self->m_hStopEvent, kHeartbeatMs) != KPX_WAIT_OBJECT_0) {
    }
    return 0;
}
