// A device-log search of 100,000 records from a simulated recorder that
// answers at once, as the log page runs it: once from a device without a
// per-search cap, once from one that answers 10,000 records a search. Goal:
// at most 2 s a search and at most 200 MB more peak memory for the first
// search of a process, the rows included ("first_search_peak_growth_MB").
#include <algorithm>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <QList>

#include "BenchMain.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "SimulatedSite/Site.h"
#include "ui/LocalLog/RemoteLogSearchThread.h"

namespace {

constexpr int kLoginID = 1;
const char kGUID[] = "BENCH-RECORDER";
constexpr std::size_t kRecords = 100000;
// A week of log; a few thousand seconds hold more than one record.
const std::int64_t kBegin = simsite::DeviceSeconds(2026, 12, 1, 0, 0, 0);
constexpr std::int64_t kSpan = 7 * 86400;

void PrepareSite()
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    site.AddDevice(kLoginID, simsite::DeviceInfo{kGUID, "Bench recorder", "192.0.2.200", 8000, 16});
    site.Logs().SetLog(kGUID, simsite::MakeDeviceLog({kRecords, kBegin, kSpan, 11, false}));
}

// A line of /proc/self/status, in KiB.
long StatusKiB(const std::string& wanted)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == wanted) {
            status >> value;
            return value;
        }
        status.ignore(256, '\n');
    }
    return 0;
}

// Runs one search of the week and hands its rows over.
QList<CorvaGUIToolkit::CTreeViewItem*> Search()
{
    NVX_TIME begin{2026, 12, 1, 0, 0, 0};
    NVX_TIME end{2026, 12, 7, 23, 59, 59};
    Corvane::CRemoteLogSearchThread thread;
    thread.SetQueryInfo(kLoginID, nullptr, &begin, &end);
    thread.StartThread();
    thread.wait();
    QList<CorvaGUIToolkit::CTreeViewItem*> rows;
    thread.GetLogSearchData(rows);
    return rows;
}

// How far the peak resident size of a fresh process rises over its first
// search (from a device without a cap, whose whole answer waits to be
// sorted), the rows and the simulated SDK's journal of the calls included.
// Measured once before the timed runs: freed memory that stays resident
// would hide the growth of later searches.
double g_firstSearchGrowthMB = 0;

void MeasureFirstSearch()
{
    // The peak starts again at the present size: building the site's log
    // went higher.
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKiB("VmRSS:");
    const QList<CorvaGUIToolkit::CTreeViewItem*> rows = Search();
    // The peak as the kernel last noted it may lag the present size.
    g_firstSearchGrowthMB = (std::max(StatusKiB("VmHWM:"), StatusKiB("VmRSS:")) - before) / 1024.0;
    qDeleteAll(rows);
    simsite::CSite::Instance()->ClearJournal();
}

void BM_DeviceLogSearch(benchmark::State& state)
{
    simsite::CSite::Instance()->Logs().SetRecordCap(kGUID, static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const QList<CorvaGUIToolkit::CTreeViewItem*> rows = Search();
        state.PauseTiming();
        if (rows.size() != int(kRecords))
            state.SkipWithError(("got " + std::to_string(rows.size()) + " rows").c_str());
        qDeleteAll(rows);
        simsite::CSite::Instance()->ClearJournal();
        state.ResumeTiming();
    }
    state.counters["first_search_peak_growth_MB"] = g_firstSearchGrowthMB;
    state.SetItemsProcessed(state.iterations() * std::int64_t(kRecords));
}

BENCHMARK(BM_DeviceLogSearch)->Arg(0)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv, [] {
        PrepareSite();
        MeasureFirstSearch();
    });
}
