#include "Linkbay/AlarmScheduleRunner.h"

#include <memory>
#include <optional>
#include <utility>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/IntelligentAlarmStream.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace lbx::sim {

namespace {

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
    Refresh(now);
    std::size_t raised = 0;
    for (Scheduled& scheduled : m_vecScheduled) {
        if (!scheduled.runnable || now < scheduled.due)
            continue;
        const std::chrono::seconds period(scheduled.entry.periodSeconds);
        scheduled.due += period;
        if (scheduled.due <= now)
            scheduled.due = now + period;
        raised += RaiseScheduled(scheduled.entry) ? 1 : 0;
    }
    return raised;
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

void CAlarmScheduleRunner::Refresh(TimePoint now)
{
    RefreshStreams();
    std::vector<simsite::AlarmScheduleEntry> schedule = m_site.GetAlarmSchedule();
    if (schedule == m_vecSchedule)
        return;
    m_vecSchedule = std::move(schedule);
    m_vecScheduled.clear();
    for (const simsite::AlarmScheduleEntry& entry : m_vecSchedule)
        m_vecScheduled.push_back(
            {entry, CanRun(entry), now + std::chrono::seconds(entry.periodSeconds + entry.offsetSeconds)});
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
