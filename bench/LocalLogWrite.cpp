// Alarm-log rows written per second: through the log loop as the alarm-log
// listener writes them, through the table session in one transaction, and by
// SQLite alone with one reused statement in one transaction, the bulk rate
// the other two are measured against. Every run writes the same rows into
// an empty AlarmLog table of a scratch database under the same settings
// (journal, synchronous, page and cache size). The loop and SQLite alone take
// turns in one benchmark, so their ratio comes from the same seconds of the
// machine. All rates count wall time, so each includes the syncs of its
// commits and cache spills, as a row is only written once it is committed;
// "log_cpu_rows/s" gives the loop's rows per second of the log thread's own
// CPU time, and "bare_cpu_rows/s" and "cpu_rows/s" the others' rows per
// second of their thread's CPU time, for context on a loaded machine.
#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "BenchMain.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "SmokeRun.h"
#include "libFoundry/Encrypt.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "support/AlarmLogRows.h"

namespace {

const int kRows = corvane_bench::RealOrSmoke(100000, 5000);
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
// the values the session stores (texts prepared once, the time formatted per
// row), all rows in one transaction.
class CBareAlarmLogInsert
{
public:
    CBareAlarmLogInsert()
    {
        Rowkeep::CSQLite3Recordset schema;
        LocalDB().Execute("SELECT sql FROM sqlite_master WHERE tbl_name = 'AlarmLog' AND sql IS NOT NULL", schema);
        const std::string path = LocalDB().GetFilePath() + "-raw";
        sqlite3_open(path.c_str(), &m_db);
        for (; !schema.IsEOF(); schema.Next())
            sqlite3_exec(m_db, schema.GetString(0).c_str(), nullptr, nullptr, nullptr);
        Foundry::Encrypt::Base64AndAESEncode(m_userName, "operator");
        sqlite3_prepare_v2(
            m_db,
            "INSERT INTO AlarmLog (ID, LogType, OccurTime, DeviceName, DeviceID, DeviceCategory, GroupName, "
            "ElementName, ElementType, ElementID, UserName, UserID, RelatedChannelNames, RelatedHDDNames, "
            "Comment, PictureUrl, AlarmID, StorageServerID, PulseNo, DetailInfo, DeviceGUID, "
            "StorageServerGUID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            -1, &m_insert, nullptr);
    }
    ~CBareAlarmLogInsert()
    {
        sqlite3_finalize(m_insert);
        sqlite3_close(m_db);
    }
    CBareAlarmLogInsert(const CBareAlarmLogInsert&) = delete;
    CBareAlarmLogInsert& operator=(const CBareAlarmLogInsert&) = delete;

    std::string Settings() const { return ::Settings(m_db); }
    void Empty() { sqlite3_exec(m_db, "DELETE FROM AlarmLog", nullptr, nullptr, nullptr); }

    // Empty when every row went in and the transaction committed, else SQLite's message.
    std::string InsertAll()
    {
        sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr);
        for (std::int32_t id = 1; id <= kRows; ++id) {
            if (!Insert(id))
                return sqlite3_errmsg(m_db);
        }
        if (sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            return sqlite3_errmsg(m_db);
        return {};
    }

private:
    bool Insert(std::int32_t id)
    {
        sqlite3_reset(m_insert);
        sqlite3_bind_int(m_insert, 1, id);
        sqlite3_bind_int(m_insert, 2, m_row.LogType);
        Text(3, Foundry::TimeUtil::TimeT2StrDatetime(kStart + id));
        Text(4, m_row.DeviceName);
        sqlite3_bind_int(m_insert, 5, -1);
        sqlite3_bind_int(m_insert, 6, m_row.DeviceCategory);
        Text(7, m_row.GroupName);
        Text(8, m_row.ElementName);
        sqlite3_bind_int(m_insert, 9, m_row.ElementType);
        sqlite3_bind_int(m_insert, 10, m_row.ElementID);
        Text(11, m_userName);
        sqlite3_bind_int(m_insert, 12, 1 + id % 8);
        for (int index = 13; index <= 16; ++index)
            Text(index, "");
        sqlite3_bind_int(m_insert, 17, 100000 + id);
        sqlite3_bind_int(m_insert, 18, -1);
        sqlite3_bind_int(m_insert, 19, -1);
        Text(20, "");
        Text(21, m_row.DeviceGUID);
        Text(22, "");
        return sqlite3_step(m_insert) == SQLITE_DONE;
    }

    void Text(int index, const std::string& value)
    {
        sqlite3_bind_text(m_insert, index, value.c_str(), int(value.size()), SQLITE_TRANSIENT);
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    std::string m_userName;
    const corvane::AlarmLogStruct m_row = MakeRow(1);
};

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// The middle of the values, or the mean of the two in the middle.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 != 0 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// One pass of the rows through the loop, posted from this thread as the alarm
// center posts them; it ends when the loop has written the last one. Gives
// the wall time and adds the log thread's CPU time to logCpuSeconds.
double LoopPass(corvane::CLocalLog& store, double& logCpuSeconds)
{
    EmptyTable();
    const double cpuBefore = WaitForLogLoop();
    const auto started = std::chrono::steady_clock::now();
    for (std::int32_t id = 1; id <= kRows; ++id)
        store.AddAlarmLog(MakeRow(id));
    logCpuSeconds += WaitForLogLoop() - cpuBefore;
    return Seconds(std::chrono::steady_clock::now() - started);
}

double BarePass(CBareAlarmLogInsert& bare, CThreadCpuTimer& cpu, std::string& error)
{
    bare.Empty();
    const auto started = std::chrono::steady_clock::now();
    cpu.Start();
    error = bare.InsertAll();
    cpu.Stop();
    return Seconds(std::chrono::steady_clock::now() - started);
}

// Each iteration is a pair of passes of the same rows, one through the log
// loop and one by SQLite alone, the first of the pair taking turns, so both
// meet the machine as it is in the same seconds. "loop/bare" is the median
// of the pairs' ratios of rates; the rates count all passes of a side.
void BM_LogLoopAgainstBareInsert(benchmark::State& state)
{
    CBareAlarmLogInsert bare;
    if (bare.Settings() != LocalDBSettings())
        state.SkipWithError(("settings differ: " + bare.Settings() + " against " + LocalDBSettings()).c_str());
    corvane::CLocalLog store;
    LogLoop().Start();
    double loopSeconds = 0;
    double bareSeconds = 0;
    double logCpuSeconds = 0;
    CThreadCpuTimer bareCpu;
    std::vector<double> ratios;
    std::string error;
    for (auto _ : state) {
        const bool loopFirst = ratios.size() % 2 == 0;
        const double first = loopFirst ? LoopPass(store, logCpuSeconds) : BarePass(bare, bareCpu, error);
        const double second = loopFirst ? BarePass(bare, bareCpu, error) : LoopPass(store, logCpuSeconds);
        const double loop = loopFirst ? first : second;
        const double bareTime = loopFirst ? second : first;
        if (!error.empty())
            state.SkipWithError(error.c_str());
        if (LocalDB().QueryMax("AlarmLog") != kRows)
            state.SkipWithError("rows are missing");
        state.SetIterationTime(loop + bareTime);
        loopSeconds += loop;
        bareSeconds += bareTime;
        ratios.push_back(bareTime / loop);
    }
    LogLoop().Stop();
    const double rows = double(state.iterations() * kRows);
    state.counters["loop_rows/s"] = rows / loopSeconds;
    state.counters["bare_rows/s"] = rows / bareSeconds;
    state.counters["loop/bare"] = Median(ratios);
    state.counters["log_cpu_rows/s"] = rows / logCpuSeconds;
    state.counters["bare_cpu_rows/s"] = bareCpu.RowsPerSecond(state);
}

// Ten pairs: each side goes first five times (once in the smoke run).
BENCHMARK(BM_LogLoopAgainstBareInsert)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(corvane_bench::RealOrSmoke(10, 2));
BENCHMARK(BM_AlarmLogSessionInOneTransaction)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(corvane_bench::RealOrSmoke(2.0, 0.01));

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv);
}
