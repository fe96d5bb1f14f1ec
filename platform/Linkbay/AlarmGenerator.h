#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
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

// Raises reports of the given kinds about the targets' objects, on threads of
// its own. The reports form one cycle, every kind for every object of every
// target; they are made once, from the devices logged in when the generator
// is built, and a report that cannot be made (unknown kind or login, object
// the kind cannot name) is logged then and left out of the cycle.
class CAlarmGenerator
{
public:
    explicit CAlarmGenerator(AlarmGeneratorSettings settings);
    ~CAlarmGenerator();
    CAlarmGenerator(const CAlarmGenerator&) = delete;
    CAlarmGenerator& operator=(const CAlarmGenerator&) = delete;

    // The reports of the cycle.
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
    // Raises the report at that place of the cycle; true when the layer queued it.
    bool Raise(std::uint64_t index);
    void RunPaced(std::chrono::steady_clock::time_point start, std::uint64_t firstIndex);

    std::vector<CycleReport> m_vecReports;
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
