#pragma once

// Which alarms the alarm preview shows next when alarms come faster than the
// operator can watch them: the newest queued alarms first, a few at a time,
// each for a while. Observers hear of each alarm to show on the notify loop.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <functional>
#include <list>

#include "KPX/Mutex.h"
#include "libFoundry/SingleBaseThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/BaseObserver.h"

namespace corvane {

class CPrioritizeDisplayLatestAlarmObserver : public IBaseObserver
{
public:
    enum Kind : std::int32_t
    {
        kShowAlarm = 0,
    };

    struct Param
    {
        std::int32_t kind = kShowAlarm;
        std::uint32_t alarmIndex = 0;
    };

    // Called on the notify loop's thread; an observer that touches widgets
    // moves the work to the GUI thread itself.
    virtual void UpdateState(const Param& param) = 0;
};

// The process-wide object is Foundry::CSingleton<CPrioritizeDisplayLatestAlarmCenter>::Instance().
// Alarm indexes are the alarm list's running numbers; whether one still
// names an alarm is the observer's concern.
class CPrioritizeDisplayLatestAlarmCenter
    : public Foundry::CSingleton<CPrioritizeDisplayLatestAlarmCenter>,
      public Foundry::CSingleBaseThread,
      public CObserverableWrap<CPrioritizeDisplayLatestAlarmCenter, CPrioritizeDisplayLatestAlarmObserver>
{
public:
    using Param = CPrioritizeDisplayLatestAlarmObserver::Param;
    // Seconds since 1970.
    using Clock = std::function<std::time_t()>;

    static constexpr unsigned int kPeriodMs = 500;
    static constexpr std::size_t kMaxOnDisplay = 4;
    static constexpr std::time_t kDisplaySeconds = 5;
    // No more alarms wait than the alarm list holds rows: older ones could
    // not be shown any more, so the oldest give way.
    static constexpr std::size_t kMaxQueued = 1000;

    CPrioritizeDisplayLatestAlarmCenter();
    ~CPrioritizeDisplayLatestAlarmCenter() override;

    // Starts the periodic thread unless it runs; the queue and the alarms on
    // display survive a stop and a restart.
    void InitCenter();
    void UninitCenter();
    bool IsCenterRunning() const { return IsThreadRunning(); }

    // Any thread. The same index pushed twice is shown twice.
    void PushAlarm(unsigned int alarmIndex);
    // Empties the queue, then frees every place on display.
    void ClearAlarm();

    // Replaces the wall clock; set it while the thread is stopped or from
    // its own test. Null restores the wall clock.
    void SetClock(Clock clock);

    // One cycle: alarms shown for kDisplaySeconds leave the display, then the
    // newest queued alarms fill the free places and are posted to the
    // observers. The thread calls it every kPeriodMs; a test may call it.
    void Run() override;

    std::size_t QueuedCount() const;
    std::size_t OnDisplayCount() const;

private:
    struct Shown
    {
        std::uint32_t alarmIndex;
        std::time_t since;
    };

    // The display lock must be held.
    std::time_t Now() const;
    // Drops what was shown long enough, or since a time the clock has been
    // set back before; answers the number of free places.
    std::size_t ExpireShown();
    std::list<std::uint32_t> TakeNewest(std::size_t count);
    void ShowAll(const std::list<std::uint32_t>& alarmIndexes);

    mutable KPX_Mutex m_queueMutex;
    std::list<std::uint32_t> m_lstQueue;  // oldest first

    mutable KPX_Mutex m_displayMutex;
    std::list<Shown> m_lstOnDisplay;
    Clock m_clock;
};

}  // namespace corvane
