#include "Linkbay/AlarmGenerator.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Linkbay/AlarmDispatcher.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Log.h"

namespace lbx::sim {

namespace {

using details::kLinkbayLogger;

// Slower paces would put the later reports past what the clock counts.
constexpr double kSlowestPace = 1.0 / 3600;

int UsableThreadCount(int threadCount)
{
    if (threadCount >= 1)
        return threadCount;
    FOUNDRY_LOG_ERROR(kLinkbayLogger, "Alarm generator: %d threads asked for; it runs on one.", threadCount);
    return 1;
}

}  // namespace

CAlarmGenerator::CAlarmGenerator(AlarmGeneratorSettings settings)
    : m_fReportsPerSecond(settings.reportsPerSecond), m_nThreadCount(UsableThreadCount(settings.threadCount))
{
    MakeCycle(settings);
}

CAlarmGenerator::CAlarmGenerator(ReportSource source, double reportsPerSecond, int threadCount)
    : m_source(std::move(source)), m_fReportsPerSecond(reportsPerSecond), m_nThreadCount(UsableThreadCount(threadCount))
{
}

CAlarmGenerator::~CAlarmGenerator()
{
    Stop();
}

void CAlarmGenerator::MakeCycle(const AlarmGeneratorSettings& settings)
{
    for (const AlarmTarget& target : settings.targets) {
        const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(target.loginID);
        if (!device) {
            FOUNDRY_LOG_ERROR(kLinkbayLogger, "Alarm generator: no device is logged in under login %d; left out.",
                              target.loginID);
            continue;
        }
        for (const int objectNo : target.objectNumbers) {
            for (const std::string& kind : settings.kinds) {
                if (std::optional<AlarmReport> report = MakeAlarmReport(kind, *device, objectNo))
                    m_vecReports.push_back({target.loginID, std::move(*report)});
            }
        }
    }
}

bool CAlarmGenerator::Raise(std::uint64_t index)
{
    if (m_source) {
        const std::optional<GeneratedReport> made = m_source(index);
        if (!made || !DeliverAlarmReport(made->loginID, made->report))
            return false;
        ++m_nRaised;
        return true;
    }
    const CycleReport& entry = m_vecReports[index % m_vecReports.size()];
    if (!DeliverAlarmReport(entry.loginID, entry.report))
        return false;
    ++m_nRaised;
    return true;
}

std::size_t CAlarmGenerator::Step(std::size_t count)
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    if (!m_vecThreads.empty() || !HasReports()) {
        FOUNDRY_LOG_ERROR(kLinkbayLogger, "Alarm generator: no step %s.",
                          HasReports() ? "while it is started" : "without a report to raise");
        return 0;
    }
    const std::uint64_t first = m_nNext.fetch_add(count);
    std::atomic<std::size_t> claimed{0};
    std::atomic<std::size_t> raised{0};
    const auto work = [&] {
        for (std::size_t i = claimed++; i < count; i = claimed++)
            raised += Raise(first + i) ? 1 : 0;
    };
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < std::min<std::size_t>(m_nThreadCount, count); ++t)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    return raised;
}

bool CAlarmGenerator::Start()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    const char* refusal = nullptr;
    if (!m_vecThreads.empty())
        refusal = "it is started already";
    else if (!HasReports())
        refusal = "it has no report to raise";
    else if (!(m_fReportsPerSecond >= kSlowestPace))
        refusal = "its pace is below one report an hour";
    if (refusal) {
        FOUNDRY_LOG_ERROR(kLinkbayLogger, "Alarm generator not started: %s.", refusal);
        return false;
    }
    m_bStopping = false;
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t firstIndex = m_nNext.load();
    for (int t = 0; t < m_nThreadCount; ++t)
        m_vecThreads.emplace_back(&CAlarmGenerator::RunPaced, this, start, firstIndex);
    return true;
}

void CAlarmGenerator::Stop()
{
    std::lock_guard<std::mutex> control(m_controlMutex);
    {
        std::lock_guard<std::mutex> lock(m_waitMutex);
        m_bStopping = true;
    }
    m_stopCondition.notify_all();
    for (std::thread& thread : m_vecThreads)
        thread.join();
    m_vecThreads.clear();
}

// Each thread takes the cycle's next place and raises its report when it is
// due, so the threads together keep the pace whatever their number.
void CAlarmGenerator::RunPaced(std::chrono::steady_clock::time_point start, std::uint64_t firstIndex)
{
    const std::chrono::duration<double> spacing(1.0 / m_fReportsPerSecond);
    while (!m_bStopping) {
        const std::uint64_t index = m_nNext++;
        const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                     spacing * static_cast<double>(index - firstIndex));
        if (std::chrono::steady_clock::now() < due) {
            std::unique_lock<std::mutex> lock(m_waitMutex);
            m_stopCondition.wait_until(lock, due, [this] { return m_bStopping.load(); });
        }
        if (!m_bStopping)
            Raise(index);
    }
}

}  // namespace lbx::sim
