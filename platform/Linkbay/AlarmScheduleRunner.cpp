#include "Linkbay/AlarmScheduleRunner.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/IntelligentAlarmStream.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace lbx::sim {

namespace {

constexpr char kHelpCallKind[] = "helpCall";
constexpr char kHelpCallEndKind[] = "helpCallEnd";

// The runner LinkbayInit starts. Its constructor reaches the site and the
// layer's dispatcher first, so that at exit it is destroyed, and its thread
// joined, before them.
struct ScheduleService
{
    ScheduleService()
    {
        simsite::CSite::Instance();
        details::CAlarmDispatcher::Instance();
    }

    std::mutex mutex;
    ScheduleClock clock;
    std::unique_ptr<CAlarmScheduleRunner> runner;
};

ScheduleService& TheScheduleService()
{
    static ScheduleService service;
    return service;
}

}  // namespace

CAlarmScheduleRunner::CAlarmScheduleRunner(simsite::CSite& site, ScheduleClock clock)
    : m_site(site), m_clock(std::move(clock))
{
}

CAlarmScheduleRunner::~CAlarmScheduleRunner()
{
    Stop();
}

std::size_t CAlarmScheduleRunner::Tick(TimePoint now)
{
    std::lock_guard<std::mutex> lock(m_tickMutex);
    Refresh();
    // The ends of earlier calls go first, so that a call of the same tick is
    // a call of its own.
    std::size_t raised = RaiseEnds(now);
    for (std::size_t index = 0; index < m_vecScheduled.size(); ++index)
        raised += RaiseOnPhase(index, now) ? 1 : 0;
    return raised;
}

std::size_t CAlarmScheduleRunner::RaiseEnds(TimePoint now)
{
    std::size_t raised = 0;
    for (Scheduled& end : m_vecScheduled) {
        if (end.partner == kNoPartner || now < end.due)
            continue;
        end.due = TimePoint::max();
        raised += RaiseScheduled(end.entry) ? 1 : 0;
    }
    return raised;
}

// The report after a late tick stays on the entry's phase; the late one is
// raised only when its end still comes before that next report.
bool CAlarmScheduleRunner::RaiseOnPhase(std::size_t index, TimePoint now)
{
    Scheduled& scheduled = m_vecScheduled[index];
    if (!scheduled.runnable || scheduled.partner != kNoPartner)
        return false;
    if (!scheduled.started)
        Start(scheduled, now);
    if (!scheduled.started || now < scheduled.due)
        return false;
    const std::chrono::seconds period(scheduled.entry.periodSeconds);
    scheduled.due += ((now - scheduled.due) / period + 1) * period;
    if (now + scheduled.endsAfter >= scheduled.due)
        return false;
    for (Scheduled& end : m_vecScheduled) {
        if (end.partner == index)
            end.due = now + std::chrono::seconds(end.entry.offsetSeconds);
    }
    return RaiseScheduled(scheduled.entry);
}

// An entry that waits for grouping starts at the first tick that finds a
// camera of its device in a client group.
void CAlarmScheduleRunner::Start(Scheduled& scheduled, TimePoint now) const
{
    const simsite::AlarmScheduleEntry& entry = scheduled.entry;
    if (entry.afterGrouping) {
        const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUIDOrName(entry.device);
        if (!device || !m_site.IsDeviceGrouped(device->guid))
            return;
    }
    const int first = entry.firstSeconds > 0 ? entry.firstSeconds : entry.periodSeconds;
    scheduled.due = now + std::chrono::seconds(first + entry.offsetSeconds);
    scheduled.started = true;
}

std::size_t CAlarmScheduleRunner::RunningStreamCount() const
{
    std::lock_guard<std::mutex> lock(m_tickMutex);
    return m_vecStreams.size();
}

void CAlarmScheduleRunner::RefreshStreams()
{
    std::vector<simsite::IntelligentAlarmStreamEntry> entries = m_site.GetIntelligentAlarmStreams();
    if (entries == m_vecStreamEntries)
        return;
    m_vecStreams.clear();
    m_vecStreamEntries = std::move(entries);
    for (const simsite::IntelligentAlarmStreamEntry& entry : m_vecStreamEntries) {
        IntelligentAlarmStreamSettings settings;
        settings.device = entry.device;
        settings.channels = entry.channels;
        settings.seed = entry.seed;
        settings.alarmsPerSecond = 1.0 / entry.periodSeconds;
        if (!entry.kinds.empty())
            settings.kinds = entry.kinds;
        auto stream = std::make_unique<CIntelligentAlarmStream>(std::move(settings));
        if (stream->Start())
            m_vecStreams.push_back(std::move(stream));
    }
}

void CAlarmScheduleRunner::Refresh()
{
    RefreshStreams();
    std::vector<simsite::AlarmScheduleEntry> schedule = m_site.GetAlarmSchedule();
    if (schedule == m_vecSchedule)
        return;
    m_vecSchedule = std::move(schedule);
    m_vecScheduled.clear();
    for (const simsite::AlarmScheduleEntry& entry : m_vecSchedule) {
        Scheduled scheduled;
        scheduled.entry = entry;
        scheduled.runnable = CanRun(entry);
        m_vecScheduled.push_back(std::move(scheduled));
    }
    PairEnds();
}

// An entry with an offset below its period ends the first entry of the same
// device and period that has none.
void CAlarmScheduleRunner::PairEnds()
{
    const auto deviceOf = [this](const simsite::AlarmScheduleEntry& entry) {
        const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUIDOrName(entry.device);
        return device ? device->guid : std::string();
    };
    for (Scheduled& end : m_vecScheduled) {
        const simsite::AlarmScheduleEntry& entry = end.entry;
        if (!end.runnable || entry.offsetSeconds <= 0 || entry.offsetSeconds >= entry.periodSeconds)
            continue;
        for (std::size_t index = 0; index < m_vecScheduled.size(); ++index) {
            Scheduled& call = m_vecScheduled[index];
            if (call.runnable && call.entry.offsetSeconds == 0 && call.entry.periodSeconds == entry.periodSeconds &&
                deviceOf(call.entry) == deviceOf(entry)) {
                end.partner = index;
                call.endsAfter = std::max(call.endsAfter, std::chrono::seconds(entry.offsetSeconds));
                break;
            }
        }
    }
    AddRingOuts();
}

// A station rings out: a help call that no entry ends is ended by its station
// once it has rung kStationRingOutSeconds, when that comes before its next call.
void CAlarmScheduleRunner::AddRingOuts()
{
    const std::size_t listed = m_vecScheduled.size();
    for (std::size_t index = 0; index < listed; ++index) {
        const Scheduled& call = m_vecScheduled[index];
        if (!call.runnable || call.entry.kind != kHelpCallKind || call.entry.offsetSeconds != 0 ||
            call.endsAfter.count() != 0 || call.entry.periodSeconds <= simsite::kStationRingOutSeconds)
            continue;
        Scheduled end;
        end.entry = call.entry;
        end.entry.kind = kHelpCallEndKind;
        end.entry.offsetSeconds = simsite::kStationRingOutSeconds;
        end.runnable = CanRun(end.entry);
        end.partner = index;
        m_vecScheduled[index].endsAfter = std::chrono::seconds(simsite::kStationRingOutSeconds);
        m_vecScheduled.push_back(std::move(end));
    }
}

// Tried once against the device as the site describes it, logged or not.
bool CAlarmScheduleRunner::CanRun(const simsite::AlarmScheduleEntry& entry) const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUIDOrName(entry.device);
    if (!device) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm schedule: no device \"%s\"; its \"%s\" alarm is not run.",
                          entry.device.c_str(), entry.kind.c_str());
        return false;
    }
    if (entry.periodSeconds < 1) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger,
                          "Alarm schedule: the \"%s\" alarm of \"%s\" has a period of %d s; it is not run.",
                          entry.kind.c_str(), entry.device.c_str(), entry.periodSeconds);
        return false;
    }
    return MakeAlarmReport(entry.kind, *device, entry.objectNo).has_value();
}

// A device that is not logged in sends nothing, and misses the period; a
// panel-brand panel or a cloud camera reports without a login.
bool CAlarmScheduleRunner::RaiseScheduled(const simsite::AlarmScheduleEntry& entry) const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUIDOrName(entry.device);
    if (device && (device->family == simsite::DeviceFamily::Cloud || device->family == simsite::DeviceFamily::AlarmPanel))
        return RaiseAlarmOf(entry.kind, *device, entry.objectNo);
    return device && device->loginID >= 0 && RaiseAlarm(entry.kind, device->loginID, entry.objectNo);
}

bool CAlarmScheduleRunner::Start()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (m_thread.joinable())
        return false;
    m_bStopping = false;
    m_thread = std::thread(&CAlarmScheduleRunner::Run, this);
    return true;
}

void CAlarmScheduleRunner::Stop()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_bStopping = true;
    }
    m_stopCondition.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void CAlarmScheduleRunner::Run()
{
    std::unique_lock<std::mutex> lock(m_waitMutex);
    while (!m_bStopping) {
        lock.unlock();
        Tick(m_clock.now());
        lock.lock();
        m_stopCondition.wait_for(lock, m_clock.tick, [this] { return m_bStopping; });
    }
}

void SetAlarmScheduleClock(ScheduleClock clock)
{
    ScheduleService& service = TheScheduleService();
    std::lock_guard<std::mutex> lock(service.mutex);
    service.clock = std::move(clock);
}

bool IsAlarmScheduleRunning()
{
    ScheduleService& service = TheScheduleService();
    std::lock_guard<std::mutex> lock(service.mutex);
    return service.runner != nullptr;
}

}  // namespace lbx::sim

namespace lbx::details {

void StartAlarmSchedule()
{
    sim::ScheduleService& service = sim::TheScheduleService();
    std::lock_guard<std::mutex> lock(service.mutex);
    if (service.runner)
        return;
    service.runner = std::make_unique<sim::CAlarmScheduleRunner>(*simsite::CSite::Instance(), service.clock);
    service.runner->Start();
}

void StopAlarmSchedule()
{
    sim::ScheduleService& service = sim::TheScheduleService();
    std::lock_guard<std::mutex> lock(service.mutex);
    service.runner.reset();
}

}  // namespace lbx::details
