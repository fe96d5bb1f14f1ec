// A client log search over 1,000,000 alarm-log rows in the range, as the log
// page runs it: from the start of the search to the 100,000 rows it keeps
// added to the paged table and its first page drawn; goal within 1.0 s, with
// no stall of the GUI thread over 50 ms (the search runs on its own thread;
// the GUI thread only adds the rows and fits the columns to the first page, as
// the log page does, and the window draws the page in a turn of its own).
// Wall-clock time of the GUI thread (manual time); beside it the longest
// stall, and on average the search until its end reached the GUI thread, the
// adding of the rows and the clearing of those of the search before, which
// each search after the first finds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QHeaderView>
#include <QTimer>
#include <QWidget>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/TreeViewItem.h"
#include "CorvaGUIToolkit/TreeViewModel.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LogSessionUtil.h"
#include "support/PaintCount.h"
#include "ui/LocalLog/ClientLogSearchObject.h"
#include "ui/LocalLog/LogTableFilter.h"
#include "ui/Public/PublicWidget/FilterTreeViewEx.h"
#include "ui/Public/PublicWidget/MutiPageWidgetEx.h"
#include "ui/Public/PublicWidget/TextRowSort.h"

namespace {

// The smoke run keeps more rows than the search keeps, so that it too ends at its limit.
const int kRows = corvane_bench::RealOrSmoke(1000000, 120000);
constexpr int kRowsPerSecond = 10;
const std::int64_t kStart = 1709290800;  // 2024-03-01
const long kEnd = kStart + kRows / kRowsPerSecond;
constexpr std::size_t kKept = 100000;
// A search that never ends stops the run rather than the machine.
constexpr int kTimeoutMs = 60000;

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the GUI thread's events until the widget has been painted; a paint
// runs within the turn that sends it, so it has ended once that turn is
// over. False when no paint came in time.
bool WaitForPaint(QWidget& widget)
{
    const corvane::test::CPaintCount counter(widget);
    return corvane_bench::RunEventsUntil([&counter] { return counter.Paints() > 0; }, kTimeoutMs);
}

// The history in one statement: 20 alarm types, 50 devices, 200 cameras and
// eight users taking turns, ten rows a second.
void FillHistory()
{
    // The local log opens first: its start expires rows older than the retention.
    Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->InitManager();
    const std::string sql =
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
        "INSERT INTO AlarmLog (ID, LogType, OccurTime, DeviceName, DeviceGUID, DeviceCategory, GroupName, ElementName, "
        "ElementType, ElementID, UserName, UserID, AlarmID, DetailInfo) "
        "SELECT i + 1, i % 20, datetime(? + i / ?, 'unixepoch', 'localtime'), 'Gate ' || (i % 50), "
        "'{GUID-' || (i % 50) || '}', 1, 'Lobby', 'Camera ' || (i % 200), 0, i % 200, ?, 1 + (i / 7) % 8, i, "
        "'motion in area ' || (i % 4) FROM n";
    if (!Foundry::CSingleton<corvane::CLocalDBConn>::Instance()->Execute(
            sql, {kRows, kStart, kRowsPerSecond, corvane::LogSessionUtil::StoredUserName("operator", 64)}))
        std::abort();
}

void BM_ClientLogSearchShown(benchmark::State& state)
{
    // The log page's table: its twelve columns with their headers, oldest rows first.
    QObject owner;
    CorvaGUIToolkit::CTreeViewModel* model = Corvane::LogTable::NewClientModel(&owner, true);
    Corvane::CMutiPageWidgetEx table;
    table.SetBaseInformation(model, 2, 3);
    table.FitColumnsToContents();
    table.GetTreeView()->header()->setSortIndicator(0, Qt::AscendingOrder);
    table.resize(1600, 800);
    table.show();
    Corvane::CClientLogSearchObject search(nullptr);
    std::vector<unsigned> users{1, 2, 3, 4, 5, 6, 7, 8};
    const long begin = kStart;
    const long end = kEnd;
    corvane_bench::CStallMeter stalls;
    double longestStallMs = 0;
    double addMs = 0;
    double searchMs = 0;
    double clearMs = 0;
    for (auto _ : state) {
        QEventLoop loop;
        bool bOutofMax = false;
        QObject::connect(&search, &Corvane::CLogSearchObject::SignalOver, &loop, [&](bool outOfMax) {
            bOutofMax = outOfMax;
            loop.exit(1);
        });
        QTimer::singleShot(kTimeoutMs, &loop, [&loop] { loop.exit(0); });

        stalls.Start();
        const auto start = std::chrono::steady_clock::now();
        // From the second search on, the table still holds the rows of the one before, as on the page.
        table.ClearAllItems();
        clearMs += MsSince(start);
        search.StartSearchLog(begin, end, users);
        const bool ended = loop.exec() == 1;
        searchMs += MsSince(start);
        QList<CorvaGUIToolkit::CTreeViewItem*> rows;
        Corvane::CTextKeyRuns runs;
        search.GetLogSearchData(rows, runs);
        const std::size_t found = static_cast<std::size_t>(rows.size());
        const auto adding = std::chrono::steady_clock::now();
        table.AddTopLevelItems(rows, runs);
        // As the log page fits its columns to the first page.
        table.FitColumnsToContents();
        addMs += MsSince(adding);
        // One paint of the first page, as the window gives it (a grab would
        // draw the page a second time, which no operator waits for): the page
        // is shown when that paint has ended.
        const bool drawn = WaitForPaint(*table.GetTreeView()->viewport());
        state.SetIterationTime(MsSince(start) / 1000);
        stalls.Stop();
        longestStallMs = std::max(longestStallMs, stalls.LongestMs());
        if (!drawn) {
            state.SkipWithError("the first page was not drawn");
            break;
        }
        if (!ended || found != kKept || !bOutofMax) {
            state.SkipWithError("the search did not end with the 100,000 rows it keeps");
            break;
        }
    }
    table.ClearAllItems();
    state.counters["longest_gui_stall_ms"] = longestStallMs;
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["search_ms"] = searchMs / runs;
    state.counters["add_rows_ms"] = addMs / runs;
    state.counters["clear_rows_ms"] = clearMs / runs;
}

BENCHMARK(BM_ClientLogSearchShown)
    ->Iterations(corvane_bench::RealOrSmoke(5, 1))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    return corvane_bench::RunWithScratchData(
        argc, argv, &FillHistory, [] { Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->UninitManager(); });
}
