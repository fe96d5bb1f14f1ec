// Alarm-log rows written per second: through the log loop as the alarm-log
// listener writes them, through the table session in one transaction, and by
// SQLite alone with one reused statement in one transaction, the bulk rate
// the other two are measured against. Every run writes the same rows into
// an empty AlarmLog table of a scratch database under the same settings
// (journal, synchronous, page and cache size). All three rates count wall
// time, so each includes the syncs of its commits and cache spills, as a
// row is only written once it is committed; "log_cpu_rows/s" gives the
// loop's rows per second of the log thread's own CPU time, and "cpu_rows/s"
// the others' rows per second of their thread's CPU time, for context on a
// loaded machine.
#include <ctime>
#include <future>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "BenchMain.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "support/AlarmLogRows.h"

namespace {

constexpr int kRows = 100000;
const std::int64_t kStart = 1709290800;  // 2024-03-01, one row a second from here

corvane::CLocalDBConn& LocalDB()
{
    return *Foundry::CSingleton<corvane::CLocalDBConn>::Instance();
}

corvane::CMessageLoopForLog& LogLoop()
{
    return *Foundry::CSingleton<corvane::CMessageLoopForLog>::Instance();
}

corvane::AlarmLogStruct MakeRow(std::int32_t id)
{
    return corvane_bench::MotionAlarmRow(id, kStart);
}

double ThreadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Answers the CPU time the log thread has used when the loop reaches it.
class CDoneTask : public Foundry::CTask
{
public:
    explicit CDoneTask(std::promise<double>& done) : m_done(done) {}
    void Exec() override { m_done.set_value(ThreadCpuSeconds()); }

private:
    std::promise<double>& m_done;
};

double WaitForLogLoop()
{
    std::promise<double> done;
    LogLoop().PostTask(std::make_unique<CDoneTask>(done));
    return done.get_future().get();
}

void EmptyTable()
{
    LocalDB().Execute("DELETE FROM AlarmLog");
}

// What decides the cost of a write and of its commit, as one text.
const char* const kSettingsQuery =
    "SELECT journal_mode || ' ' || synchronous || ' ' || page_size || ' ' || cache_size || ' ' || locking_mode "
    "FROM pragma_journal_mode, pragma_synchronous, pragma_page_size, pragma_cache_size, pragma_locking_mode";

std::string LocalDBSettings()
{
    Rowkeep::CSQLite3Recordset settings;
    LocalDB().Execute(kSettingsQuery, settings);
    return settings.GetString(0);
}

std::string Settings(sqlite3* db)
{
    std::string settings;
    sqlite3_exec(
        db, kSettingsQuery,
        [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) = values[0] != nullptr ? values[0] : "";
            return 0;
        },
        &settings, nullptr);
    return settings;
}

// The CPU time of the timed part of each iteration, for the cpu_rows/s counter.
class CThreadCpuTimer
{
public:
    void Start() { m_started = ThreadCpuSeconds(); }
    void Stop() { m_seconds += ThreadCpuSeconds() - m_started; }
    double RowsPerSecond(const benchmark::State& state) const
    {
        return double(state.iterations() * kRows) / m_seconds;
    }

private:
    double m_started = 0;
    double m_seconds = 0;
};

// Each iteration posts the rows from this thread, as the alarm center does,
// and ends when the loop has written the last one.
void BM_AlarmLogsThroughLogLoop(benchmark::State& state)
{
    corvane::CLocalLog store;
    LogLoop().Start();
    double logCpuSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTable();
        const double cpuBefore = WaitForLogLoop();
        state.ResumeTiming();
        for (std::int32_t id = 1; id <= kRows; ++id)
            store.AddAlarmLog(MakeRow(id));
        logCpuSeconds += WaitForLogLoop() - cpuBefore;
    }
    LogLoop().Stop();
    if (LocalDB().QueryMax("AlarmLog") != kRows)
        state.SkipWithError("rows are missing");
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["log_cpu_rows/s"] = double(state.iterations() * kRows) / logCpuSeconds;
}

void BM_AlarmLogSessionInOneTransaction(benchmark::State& state)
{
    CThreadCpuTimer cpu;
    for (auto _ : state) {
        state.PauseTiming();
        EmptyTable();
        state.ResumeTiming();
        cpu.Start();
        corvane::AlarmLogSession::Begin();
        for (std::int32_t id = 1; id <= kRows; ++id)
            corvane::AlarmLogSession::Insert(MakeRow(id));
        if (!corvane::AlarmLogSession::Commit())
            state.SkipWithError("the transaction did not commit");
        cpu.Stop();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["cpu_rows/s"] = cpu.RowsPerSecond(state);
}

// SQLite on its own: the AlarmLog table and index of the Local database in a
// database of its own, one prepared statement bound afresh for every row with
// the values the session stores (texts prepared once, the time formatted per row).
void BM_SQLiteBulkInsert(benchmark::State& state)
{
    Rowkeep::CSQLite3Recordset schema;
    LocalDB().Execute("SELECT sql FROM sqlite_master WHERE tbl_name = 'AlarmLog' AND sql IS NOT NULL", schema);
    const std::string path = LocalDB().GetFilePath() + "-raw";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    for (; !schema.IsEOF(); schema.Next())
        sqlite3_exec(db, schema.GetString(0).c_str(), nullptr, nullptr, nullptr);
    if (Settings(db) != LocalDBSettings())
        state.SkipWithError(("settings differ: " + Settings(db) + " against " + LocalDBSettings()).c_str());
    std::string userName;
    Foundry::Encrypt::Base64AndAESEncode(userName, "operator");
    const corvane::AlarmLogStruct row = MakeRow(1);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AlarmLog (ID, LogType, OccurTime, DeviceName, DeviceID, DeviceCategory, GroupName, "
                       "ElementName, ElementType, ElementID, UserName, UserID, RelatedChannelNames, RelatedHDDNames, "
                       "Comment, PictureUrl, AlarmID, StorageServerID, PulseNo, DetailInfo, DeviceGUID, "
                       "StorageServerGUID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    const auto text = [insert](int index, const std::string& value) {
        sqlite3_bind_text(insert, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    };
    CThreadCpuTimer cpu;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_exec(db, "DELETE FROM AlarmLog", nullptr, nullptr, nullptr);
        state.ResumeTiming();
        cpu.Start();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (std::int32_t id = 1; id <= kRows; ++id) {
            sqlite3_reset(insert);
            sqlite3_bind_int(insert, 1, id);
            sqlite3_bind_int(insert, 2, row.LogType);
            text(3, Foundry::TimeUtil::TimeT2StrDatetime(kStart + id));
            text(4, row.DeviceName);
            sqlite3_bind_int(insert, 5, -1);
            sqlite3_bind_int(insert, 6, row.DeviceCategory);
            text(7, row.GroupName);
            text(8, row.ElementName);
            sqlite3_bind_int(insert, 9, row.ElementType);
            sqlite3_bind_int(insert, 10, row.ElementID);
            text(11, userName);
            sqlite3_bind_int(insert, 12, 1 + id % 8);
            for (int index = 13; index <= 16; ++index)
                text(index, "");
            sqlite3_bind_int(insert, 17, 100000 + id);
            sqlite3_bind_int(insert, 18, -1);
            sqlite3_bind_int(insert, 19, -1);
            text(20, "");
            text(21, row.DeviceGUID);
            text(22, "");
            if (sqlite3_step(insert) != SQLITE_DONE)
                state.SkipWithError(sqlite3_errmsg(db));
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError(sqlite3_errmsg(db));
        cpu.Stop();
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["cpu_rows/s"] = cpu.RowsPerSecond(state);
}

BENCHMARK(BM_AlarmLogsThroughLogLoop)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_AlarmLogSessionInOneTransaction)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SQLiteBulkInsert)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv);
}
