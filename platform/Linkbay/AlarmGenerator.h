#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Linkbay/AlarmReports.h"

// Inside the stand-in only: a stream of device reports for load and
// throughput runs.
namespace lbx::sim {

// The objects of one logged-in device that reports are about.
struct AlarmTarget
{
    int loginID = -1;
    std::vector<int> objectNumbers;
};

struct AlarmGeneratorSettings
{
    // The pace of Start, all threads together.
    double reportsPerSecond = 1.0;
    std::vector<AlarmTarget> targets;
    std::vector<std::string> kinds;
    int threadCount = 1;
};

// A report with the login of the device that sends it.
struct GeneratedReport
{
    int loginID = -1;
    AlarmReport report;
};

// The report at a place of a generator's sequence, none to raise nothing
// there. Called on the generator's threads, one place at a time each.
using ReportSource = std::function<std::optional<GeneratedReport>(std::uint64_t index)>;

// Raises reports of the given kinds about the targets' objects, on threads of
// its own. The reports form one cycle, every kind for every object of every
// target; they are made once, from the devices logged in when the generator
// is built, and a report that cannot be made (unknown kind or login, object
// the kind cannot name) is logged then and left out of the cycle.
class CAlarmGenerator
{
public:
    explicit CAlarmGenerator(AlarmGeneratorSettings settings);
    // Raises the source's reports of the places 0, 1, 2, ... in place of a
    // cycle, at the pace and on the threads given.
    CAlarmGenerator(ReportSource source, double reportsPerSecond, int threadCount = 1);
    ~CAlarmGenerator();
    CAlarmGenerator(const CAlarmGenerator&) = delete;
    CAlarmGenerator& operator=(const CAlarmGenerator&) = delete;

    // The reports of the cycle; 0 with a source.
    std::size_t CycleLength() const { return m_vecReports.size(); }

    // Raises the next count reports of the cycle on the generator's threads
    // and returns once the layer has queued them; answers how many it queued.
    // Refused (0, logged) while started.
    std::size_t Step(std::size_t count);

    // Raises the following reports at the settings' pace until Stop. False
    // (logged) when started already, with no report to raise or at a pace
    // below one report an hour.
    bool Start();
    // Joins the threads; a report not yet due is not raised.
    void Stop();

    // Reports the layer has queued so far.
    std::uint64_t RaisedCount() const { return m_nRaised.load(); }

private:
    struct CycleReport
    {
        int loginID;
        AlarmReport report;
    };

    void MakeCycle(const AlarmGeneratorSettings& settings);
    bool HasReports() const { return m_source || !m_vecReports.empty(); }
    // Raises the report at that place of the cycle or the source; true when
    // the layer queued it.
    bool Raise(std::uint64_t index);
    void RunPaced(std::chrono::steady_clock::time_point start, std::uint64_t firstIndex);

    std::vector<CycleReport> m_vecReports;
    const ReportSource m_source;
    const double m_fReportsPerSecond;
    const int m_nThreadCount;
    std::atomic<std::uint64_t> m_nNext{0};  // the cycle's next place
    std::atomic<std::uint64_t> m_nRaised{0};

    std::mutex m_controlMutex;  // serialises Step, Start and Stop
    std::vector<std::thread> m_vecThreads;

    // Wakes the paced threads that wait for their next report.
    std::mutex m_waitMutex;
    std::condition_variable m_stopCondition;
    std::atomic<bool> m_bStopping{false};
};

}  // namespace lbx::sim
