// Alarm-log searches over a table of 1,000,000 rows, as the log page runs
// them with its 2,000-row page: a week of a 30-day history for three of the
// eight users; five users narrowed to one alarm type and parts of the
// device name and the detail text; and a user who wrote one row in a
// thousand, which the page's limit cannot cut short.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "SmokeRun.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalLog.h"

namespace {

// The smoke run's history is a tenth, its page too, so that the limit still cuts the searches short.
const std::int32_t kRows = corvane_bench::RealOrSmoke(1000000, 100000);
const unsigned long kPageRows = corvane_bench::RealOrSmoke(2000ul, 200ul);
const std::int64_t kStart = 1709290800;  // 2024-03-01
constexpr std::int64_t kDay = 24 * 3600;
constexpr std::int64_t kHistory = 30 * kDay;
constexpr std::int32_t kRareUser = 9;
// The rare user's rows in the week searched.
const std::size_t kRareRowsOfTheWeek = corvane_bench::RealOrSmoke(233u, 23u);

// Row `id` of the history: spread evenly over the 30 days, cycling through
// 20 alarm types, 50 devices and the eight users; every thousandth row is
// the rare user's.
corvane::AlarmLogStruct MakeRow(std::int32_t id)
{
    const std::string device = "Gate " + std::to_string(id % 50);
    const std::int32_t user = id % 1000 == 0 ? kRareUser : 1 + (id / 7) % 8;
    return corvane::AlarmLogStruct(id, id % 20, kStart + kHistory * id / kRows, device, "{GUID-" + device + "}", 1,
                                   "Lobby", "Camera " + std::to_string(id % 200), 0, id % 200, "operator", user, "", "",
                                   "", "", 100000 + id, "", -1, "motion in area " + std::to_string(id % 4), -1);
}

void FillHistory()
{
    corvane::AlarmLogSession::Begin();
    for (std::int32_t id = 1; id <= kRows; ++id)
        corvane::AlarmLogSession::Insert(MakeRow(id));
    corvane::AlarmLogSession::Commit();
}

const corvane::CLocalLog& Store()
{
    static const corvane::CLocalLog store;
    return store;
}

const std::int64_t kWeekBegin = kStart + 10 * kDay;
const std::int64_t kWeekEnd = kWeekBegin + 7 * kDay;

void Report(benchmark::State& state, const std::vector<corvane::AlarmLogStruct>& logs, std::size_t expected)
{
    if (logs.size() != expected)
        state.SkipWithError(("got " + std::to_string(logs.size()) + " rows").c_str());
    benchmark::DoNotOptimize(logs.data());
}

void BM_FindAlarmLogsOfAWeek(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<corvane::AlarmLogStruct> logs;
        Store().FindAlarmLogs(logs, kWeekBegin, kWeekEnd, {1, 2, 3}, kPageRows);
        Report(state, logs, kPageRows);
    }
    state.SetItemsProcessed(state.iterations() * kPageRows);
}

void BM_FindAlarmLogsExOfAWeek(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<corvane::AlarmLogStruct> logs;
        Store().FindAlarmLogsEx(logs, kWeekBegin, kWeekEnd, {1, 2, 3, 4, 5}, kPageRows, 3, "", "Gate 3", "area 3");
        Report(state, logs, kPageRows);
    }
    state.SetItemsProcessed(state.iterations() * kPageRows);
}

void BM_FindAlarmLogsOfARareUser(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<corvane::AlarmLogStruct> logs;
        Store().FindAlarmLogs(logs, kWeekBegin, kWeekEnd, {kRareUser}, kPageRows);
        Report(state, logs, kRareRowsOfTheWeek);
    }
}

BENCHMARK(BM_FindAlarmLogsOfAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAlarmLogsExOfAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindAlarmLogsOfARareUser)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv, &FillHistory);
}
