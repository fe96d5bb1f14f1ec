#include "support/ReportBenchSite.h"

#include <algorithm>

#include "SimulatedSite/Site.h"
#include "controller/Plugin/PluginManager.h"
#include "ui/MainWindow/Title/Intelligent/ReportSearchWait.h"

namespace corvane_bench {

namespace {

constexpr char kRecorder[] = "REC-REPORT";
constexpr char kRecorderName[] = "Report Recorder";

std::string ChannelName(int number)
{
    return "Cam" + std::to_string(number);
}

// The query of the thread in progress: one at a time per search thread.
thread_local std::chrono::steady_clock::time_point t_queryStart;

}  // namespace

bool CReportBenchSite::Start(const char* capability)
{
    SetUp();
    simsite::DeviceInfo recorder;
    recorder.guid = kRecorder;
    recorder.name = kRecorderName;
    // An address of its own, so that a capability set for its login is its alone.
    recorder.address = "10.0.24.1";
    for (int number = 1; number <= kCameras; ++number) {
        simsite::ElementInfo channel;
        channel.number = number;
        channel.name = ChannelName(number);
        recorder.channels.push_back(channel);
    }
    if (!Site().AddDevice(recorder) || !ImportMarb(kRecorder))
        return false;
    Deliver();
    if (capability && !Site().SetCapability(SiteLogIn(kRecorder), "BasicCapability", capability))
        return false;
    for (int number = 1; number <= kCameras; ++number)
        m_vecCameras.append(Camera(ChannelName(number) + "_" + kRecorderName));
    Site().SetCallDelay([this](const std::string& function) { NoteCall(function); });
    // The pages' own poll, not the tests' fast one: the steps are what is measured.
    Corvane::CReportSearchWait::SetPollInterval(Corvane::CReportSearchWait::kDefaultPollMs);
    return std::all_of(m_vecCameras.begin(), m_vecCameras.end(),
                       [](const corvane::CameraStruct& camera) { return camera.CameraID != 0; });
}

corvane::IGroupManager* CReportBenchSite::GroupManager()
{
    return Host().GetIGroupManager();
}

void CReportBenchSite::Stop()
{
    TearDown();
}

void CReportBenchSite::NoteCall(const std::string& function)
{
    if (function == "NVX_StartRemoteConfig") {
        t_queryStart = Clock::now();
    } else if (function == "NVX_StopRemoteConfig") {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_vecQueries.emplace_back(t_queryStart, Clock::now());
    }
}

void CReportBenchSite::ResetDeviceTime()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_vecQueries.clear();
}

double CReportBenchSite::DeviceMs() const
{
    std::vector<std::pair<Clock::time_point, Clock::time_point>> queries;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        queries = m_vecQueries;
    }
    std::sort(queries.begin(), queries.end());
    Clock::duration busy{};
    Clock::time_point coveredTo{};
    for (const auto& [begin, end] : queries) {
        const Clock::time_point from = std::max(begin, coveredTo);
        if (end > from)
            busy += end - from;
        coveredTo = std::max(coveredTo, end);
    }
    return std::chrono::duration<double, std::milli>(busy).count();
}

}  // namespace corvane_bench
