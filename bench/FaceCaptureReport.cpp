// A face-capture statistics report over a month at 256 cameras, from the
// search to the chart shown: the search manager runs the 256 cameras through
// its 16 controllers under the "Searching..." dialog, then the face-capture
// page draws the results as its bar chart, as its search button does. Over
// the report tests' simulated site (one recorder of 256 cameras).
//
// "total_ms" is search and chart together, "chart_ms" the chart alone,
// "device_ms" the wall time during which a device was answering a query,
// and "beyond_devices_ms" the time beyond the devices' own answers
// (total_ms - device_ms); "goal_ms" is what the report may take at most, 1.2
// times device_ms and one 500 ms step, and "of_goal" total_ms over it (at
// most 1). "results" counts the cameras with statistics (256).
#include <chrono>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QVector>

#include "BenchWidgets.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "SmokeRun.h"
#include "support/ReportBenchSite.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureSearchManager.h"
#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace {

using corvane_bench::CReportBenchSite;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point begin)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

void BM_MonthlyFaceCaptureReport(benchmark::State& state)
{
    CReportBenchSite site;
    if (!site.Start(nullptr)) {
        state.SkipWithError("the site with 256 cameras did not come up");
        site.Stop();
        return;
    }
    double totalMs = 0;
    double chartMs = 0;
    double deviceMs = 0;
    int results = 0;
    {
        Corvane::CFaceCaptureWidget page;
        page.resize(1020, 700);
        page.show();
        for (auto _ : state) {
            Corvane::CFaceCaptureSearchManager manager;
            manager.SetParentWidget(&page);
            site.ResetDeviceTime();
            const Clock::time_point begin = Clock::now();
            manager.SearchFaceCaptureData(site.Cameras(), CReportBenchSite::kMonthBegin, CReportBenchSite::kMonthEnd,
                                          NVX_REPORT_MONTH, false);
            QVector<Corvane::FaceCaptureResultStruct> found;
            manager.GetFaceCaptureData(found);
            const Clock::time_point chartBegin = Clock::now();
            page.ShowBarCurveChart(found, Corvane::MutiChannelSingleTime);
            QApplication::processEvents();
            const double chart = MsSince(chartBegin);
            const double total = MsSince(begin);
            state.SetIterationTime(total / 1000.0);
            totalMs += total;
            chartMs += chart;
            deviceMs += site.DeviceMs();
            results = found.size();
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["total_ms"] = totalMs / runs;
    state.counters["chart_ms"] = chartMs / runs;
    state.counters["device_ms"] = deviceMs / runs;
    state.counters["beyond_devices_ms"] = (totalMs - deviceMs) / runs;
    state.counters["goal_ms"] = CReportBenchSite::GoalMs(deviceMs / runs);
    state.counters["of_goal"] = totalMs / CReportBenchSite::GoalMs(deviceMs / runs) / runs;
    state.counters["results"] = results;
    site.Stop();
}
BENCHMARK(BM_MonthlyFaceCaptureReport)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(3, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
