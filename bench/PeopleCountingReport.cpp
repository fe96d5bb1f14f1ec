// A monthly people-counting report over 256 cameras, as the people-counting
// page's search manager runs it: it logs the recorder in, hands the cameras
// to its pool of 16 controllers and waits, looking again whenever one ends and
// at the latest every 500 ms, under the
// "Searching..." dialog, over the report tests' simulated site (one recorder
// of 256 people-counting cameras).
//
// "search_ms" is the search call from start to return. "device_ms" is the
// time the devices spent answering, and "goal_ms" what the search may take
// at most: 1.2 times that and one 500 ms step; "of_goal" is search_ms over
// goal_ms, at most 1. "stall_ms" is the longest the GUI thread kept a 0 ms
// timer waiting meanwhile (goal: under 50 ms). "results" counts the cameras
// with records, which must be all 256. (The stall meter's 0 ms timer keeps a
// core busy: CPU time means nothing here.)
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVector>

#include "BenchWidgets.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/ReportBenchSite.h"
#include "ui/MainWindow/Title/Intelligent/PeopleCounting/PeopleCountingSearchManager.h"

namespace {

using corvane_bench::CReportBenchSite;

constexpr char kCountingCapable[] =
    "<BasicCapability><isSupportPeopleCounting>true</isSupportPeopleCounting></BasicCapability>";

void BM_MonthlyPeopleCountingReport(benchmark::State& state)
{
    CReportBenchSite site;
    if (!site.Start(kCountingCapable)) {
        state.SkipWithError("the site with 256 people-counting cameras did not come up");
        site.Stop();
        return;
    }
    double worstStallMs = 0;
    double totalMs = 0;
    double deviceMs = 0;
    int results = 0;
    for (auto _ : state) {
        Corvane::CPeopleCountingSearchManager manager;
        corvane_bench::CStallMeter stall;
        site.ResetDeviceTime();
        stall.Start();
        const auto begin = std::chrono::steady_clock::now();
        manager.SearchPeopleCountingData(site.Cameras(), CReportBenchSite::kMonthBegin, CReportBenchSite::kMonthEnd,
                                         NVX_REPORT_MONTH, false);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        stall.Stop();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        deviceMs += site.DeviceMs();
        worstStallMs = std::max(worstStallMs, stall.LongestMs());
        QVector<Corvane::PeopleCountingResultStruct> data;
        manager.GetPeopleCountingData(data);
        results = static_cast<int>(std::count_if(
            data.begin(), data.end(), [](const auto& result) { return result.struData.vecRecords.size() == 31; }));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["search_ms"] = totalMs / runs;
    state.counters["device_ms"] = deviceMs / runs;
    state.counters["goal_ms"] = CReportBenchSite::GoalMs(deviceMs / runs);
    state.counters["of_goal"] = totalMs / CReportBenchSite::GoalMs(deviceMs / runs) / runs;
    state.counters["stall_ms"] = worstStallMs;
    state.counters["results"] = results;
    site.Stop();
}
BENCHMARK(BM_MonthlyPeopleCountingReport)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
