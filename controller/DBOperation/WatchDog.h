#pragma once

#include <functional>

#include "KPX/Event.h"
#include "KPX/Thread.h"

// A stop-event thread that wakes every five seconds and does nothing else:
// idle after construction, running after Init(), stopped after UnInit() or
// Reboot(). The client makes none; it is there for code that wants one.
class WatchDog
{
public:
    static constexpr unsigned int kHeartbeatMs = 5000;

    // How the worker waits on the stop event: as KPX_WaitForSingleObject,
    // which it is unless a test gives its own clock.
    using Wait = std::function<int(KPX_HEVENT event, unsigned int timeoutMs)>;

    WatchDog();
    explicit WatchDog(Wait wait);
    // A watchdog still running is stopped first: its thread never outlives it.
    ~WatchDog();
    WatchDog(const WatchDog&) = delete;
    WatchDog& operator=(const WatchDog&) = delete;

    // Starts the worker; false when no thread could be made or one runs already.
    bool Init();
    // Both stop the worker and wait until it has ended.
    bool UnInit();
    bool Reboot();

private:
    static unsigned int HeartProc(void* watchDog);

    const Wait m_wait;
    KPX_HEVENT m_hStopEvent = nullptr;
    KPX_HTHREAD m_hThread = nullptr;
};
