#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "SimulatedSite/SiteRecords.h"

namespace simsite {
class CSite;
}

// Inside the stand-in only: the site's alarm schedule, run between LinkbayInit
// and LinkbayUnInit.
namespace lbx::sim {

// The time a schedule runs on, and how often its thread looks at the time.
struct ScheduleClock
{
    std::function<std::chrono::steady_clock::time_point()> now = &std::chrono::steady_clock::now;
    std::chrono::steady_clock::duration tick = std::chrono::seconds(1);
};

class CIntelligentAlarmStream;

// Raises the report of each entry of the site's alarm schedule once a period
// while the entry's device is logged in. The schedule is read on every tick,
// so a site described after the start is run too; an entry starts when the
// runner first sees it, or, when it waits for grouping, at the first tick
// that finds a camera of its device in a client group, and is first due its
// first seconds (one period unless it says) and its offset after that. Each
// entry keeps that phase, whenever the ticks come. An entry with an offset
// below its period that has a partner of the same device and period without
// one is that partner's end: it comes the offset after each of the partner's
// reports, so that a call and its end never fall together. A help call that
// no entry ends is ended by its station as the station rings out
// (simsite::kStationRingOutSeconds after the call), unless its next call
// comes first. An entry whose kind, device, object or period makes no report
// when the runner first sees it is logged then and not run until the
// schedule changes. The site's
// intelligent alarm streams run, each at its own pace, from the tick that
// first sees them until the tick that sees them changed or gone.
class CAlarmScheduleRunner
{
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    explicit CAlarmScheduleRunner(simsite::CSite& site, ScheduleClock clock = {});
    ~CAlarmScheduleRunner();
    CAlarmScheduleRunner(const CAlarmScheduleRunner&) = delete;
    CAlarmScheduleRunner& operator=(const CAlarmScheduleRunner&) = delete;

    // How many of the site's intelligent alarm streams run.
    std::size_t RunningStreamCount() const;

    // Raises the reports due at now; answers how many the layer queued. A
    // tick that comes late raises an entry once, not once a missed period,
    // and only when its end, if it has one, still comes before its next
    // report; the entry's next report stays on its phase.
    std::size_t Tick(TimePoint now);

    // Ticks with the clock's time, on a thread of its own, until Stop joins
    // it. False when it runs already.
    bool Start();
    void Stop();

private:
    static constexpr std::size_t kNoPartner = static_cast<std::size_t>(-1);

    struct Scheduled
    {
        simsite::AlarmScheduleEntry entry;
        bool runnable = false;
        bool started = false;
        // The next report; TimePoint::max() for an end whose call has not come.
        TimePoint due = TimePoint::max();
        // The entry whose end this one is, or kNoPartner.
        std::size_t partner = kNoPartner;
        // The longest offset of the entries that end this one.
        std::chrono::seconds endsAfter{0};
    };

    // Takes the schedule afresh when it changed since the last tick.
    void Refresh();
    void PairEnds();
    void AddRingOuts();
    void Start(Scheduled& scheduled, TimePoint now) const;
    std::size_t RaiseEnds(TimePoint now);
    bool RaiseOnPhase(std::size_t index, TimePoint now);
    void RefreshStreams();
    bool CanRun(const simsite::AlarmScheduleEntry& entry) const;
    bool RaiseScheduled(const simsite::AlarmScheduleEntry& entry) const;
    void Run();

    simsite::CSite& m_site;
    const ScheduleClock m_clock;

    // Guards the lists and the streams.
    mutable std::mutex m_tickMutex;
    std::vector<simsite::AlarmScheduleEntry> m_vecSchedule;  // as last read
    std::vector<Scheduled> m_vecScheduled;
    std::vector<simsite::IntelligentAlarmStreamEntry> m_vecStreamEntries;  // as last read
    std::vector<std::unique_ptr<CIntelligentAlarmStream>> m_vecStreams;

    std::mutex m_controlMutex;  // serialises Start and Stop
    std::thread m_thread;

    // Wakes the thread between two ticks.
    std::mutex m_waitMutex;
    std::condition_variable m_stopCondition;
    bool m_bStopping = false;
};

// The clock of the schedule that the next LinkbayInit starts; the steady
// clock and a tick a second unless a test sets its own.
void SetAlarmScheduleClock(ScheduleClock clock = {});
// Whether a schedule started by LinkbayInit runs.
bool IsAlarmScheduleRunning();

}  // namespace lbx::sim

namespace lbx::details {

// LinkbayInit starts the site's schedule (once), LinkbayUnInit stops it.
void StartAlarmSchedule();
void StopAlarmSchedule();

}  // namespace lbx::details
