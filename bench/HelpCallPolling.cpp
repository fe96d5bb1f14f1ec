// The help-call status thread polling 16 stations of the simulated site that
// each take 300 ms to answer one query (three queries a station a pass).
// While a pass runs, the GUI thread registers and removes panes and pauses
// the polling; the counters give the longest of those calls (they must not
// wait for a station: within 1 ms) and a pass's length against its queries'
// time plus the 1,000 ms pause (at most 1.1 times the queries plus 1,000 ms).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "BenchWidgets.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "ui/AlarmEvent/GetOtherStatusThread.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kStations = corvane_bench::RealOrSmoke(16, 2);
const int kAnswerMs = corvane_bench::RealOrSmoke(300, 20);
// Rounds of registering, removing and pausing while a pass runs.
const int kRounds = corvane_bench::RealOrSmoke(20, 2);

simsite::CSite& Site()
{
    return *simsite::CSite::Instance();
}

void SetUpStations()
{
    Site().Reset();
    for (int login = 1; login <= kStations; ++login) {
        simsite::DeviceInfo station;
        station.guid = "BENCH-STATION-" + std::to_string(login);
        station.deviceType = 149;
        station.loginID = login;
        Site().AddDevice(station);
        Site().Config().SetFault(station.guid, 2228, {0, kAnswerMs});
    }
}

// When the first station's siren was reported, pass by pass.
class CPassStarts
{
public:
    void Add(Clock::time_point when)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_starts.push_back(when);
        m_changed.notify_all();
    }
    std::vector<Clock::time_point> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [&] { return m_starts.size() >= count; });
        return m_starts;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<Clock::time_point> m_starts;
};

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

void BM_StatusPolling(benchmark::State& state)
{
    SetUpStations();
    for (auto _ : state) {
        CPassStarts starts;
        Corvane::GetOtherStatusThread thread;
        QObject::connect(
            &thread, &Corvane::GetOtherStatusThread::SignalOtherStatus, &thread,
            [&starts](LONG id, Corvane::AlarmForHelpMgr::EnumOtherStatus status, bool) {
                if (id == 1 && status == Corvane::AlarmForHelpMgr::StatusSiren)
                    starts.Add(Clock::now());
            },
            Qt::DirectConnection);
        for (int login = 1; login <= kStations; ++login)
            thread.InsertIntoUserIdSet(login);
        thread.start();
        starts.WaitFor(1);
        double longestCall = 0.0;
        for (int round = 0; round < kRounds; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            const Clock::time_point begin = Clock::now();
            thread.InsertIntoUserIdSet(kStations + 1);
            thread.RemoveFromUserIdSet(kStations + 1);
            thread.SetWait(false);
            longestCall = std::max(longestCall, Milliseconds(Clock::now() - begin) / 3.0);
        }
        const std::vector<Clock::time_point> passes = starts.WaitFor(2);
        const Clock::time_point stopAsked = Clock::now();
        thread.Stop();
        state.counters["longest_call_ms"] = longestCall;
        state.counters["pass_ms"] = Milliseconds(passes[1] - passes[0]);
        state.counters["queries_plus_pause_ms"] = 3.0 * kStations * kAnswerMs + 1000.0;
        state.counters["stop_ms"] = Milliseconds(Clock::now() - stopAsked);
    }
    Site().Reset();
}
BENCHMARK(BM_StatusPolling)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
