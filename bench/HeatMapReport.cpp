// A monthly heat-map report over 256 cameras, as the heat-map page runs it:
// the search manager logs the recorder in, hands the cameras to its pool of
// 16 controllers and waits in its 500 ms steps under the "Searching..." dialog,
// over the report tests' simulated site (one recorder of 256 heat-map cameras).
//
// "search_ms" is the search call from start to return. "device_ms" is the
// time the devices spent answering, and "goal_ms" what the search may take
// at most: 1.2 times that and one 500 ms step; "of_goal" is search_ms over
// goal_ms, at most 1. "stall_ms" is the longest the GUI thread kept a 0 ms
// timer waiting meanwhile (goal: under 50 ms). "results" counts the cameras
// with data, which must be all 256. (The stall meter's 0 ms timer keeps a
// core busy: CPU time means nothing here.)
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMap>

#include "BenchWidgets.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/ReportBenchSite.h"
#include "ui/MainWindow/Title/Intelligent/HeatMap/HeatMapSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/HeatMapCameraModel.h"

namespace {

using corvane_bench::CReportBenchSite;

constexpr char kHeatMapCapable[] = "<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>";

void BM_MonthlyHeatMapReport(benchmark::State& state)
{
    CReportBenchSite site;
    if (!site.Start(kHeatMapCapable)) {
        state.SkipWithError("the site with 256 heat-map cameras did not come up");
        site.Stop();
        return;
    }
    // The manager looks the cameras up in the heat-map tree.
    Corvane::CHeatMapCameraModel::Instance(CReportBenchSite::GroupManager(), nullptr);
    double worstStallMs = 0;
    double totalMs = 0;
    double deviceMs = 0;
    int results = 0;
    for (auto _ : state) {
        Corvane::CHeatMapSearchManager manager;
        corvane_bench::CStallMeter stall;
        site.ResetDeviceTime();
        stall.Start();
        const auto begin = std::chrono::steady_clock::now();
        manager.SearchHeatMapData(site.Cameras(), CReportBenchSite::kMonthBegin, CReportBenchSite::kMonthEnd,
                                  NVX_REPORT_MONTH);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        stall.Stop();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        deviceMs += site.DeviceMs();
        worstStallMs = std::max(worstStallMs, stall.LongestMs());
        QMap<unsigned int, Corvane::HeatMapDataStruct> data;
        manager.GetHeatMapData(data);
        results = data.size();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["search_ms"] = totalMs / runs;
    state.counters["device_ms"] = deviceMs / runs;
    state.counters["goal_ms"] = CReportBenchSite::GoalMs(deviceMs / runs);
    state.counters["of_goal"] = totalMs / CReportBenchSite::GoalMs(deviceMs / runs) / runs;
    state.counters["stall_ms"] = worstStallMs;
    state.counters["results"] = results;
    CorvaGUIToolkit::CObjectSingleton<Corvane::CHeatMapCameraModel>::ReleaseInstance();
    site.Stop();
}
BENCHMARK(BM_MonthlyHeatMapReport)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
