#include <algorithm>
#include <atomic>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "LocalLogTestBase.h"
#include "logical/Local/AlarmLogRowWrite.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/Local/OperationLogSession.h"
#include "logical/Local/SystemLogSession.h"
#include "logical/Local/ThermometricLogSession.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace local_log_test {

constexpr unsigned kNoPulse = 0xFFFFFFFF;
const char kBatchLine[] = "INFO Vexl Log db start a transaction.";

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

CLogIDCacheManager* IDCache()
{
    return CLogIDCacheManager::Instance();
}

CSystemConfig* SystemOptions()
{
    return Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

ThermometricLogStruct Reading(std::int64_t time)
{
    ThermometricLogStruct reading;
    reading.ID = 1;
    reading.Preset = 2;
    reading.Region = 3;
    reading.Time = time;
    reading.CurTemperature = "36.6";
    reading.IPAdress = "10.0.0.8";
    return reading;
}

class LocalLogTest : public LocalLogTestBase
{
protected:
    void TearDown() override
    {
        IDCache()->ClearCache();
        SystemOptions()->SetLogRetentionTime(m_nRetention);
        LocalLogTestBase::TearDown();
    }

    // Posts one system log per count and runs them all.
    void WriteSystemLogs(CLocalLog& store, int count)
    {
        for (int i = 0; i < count; ++i)
            store.AddSystemLog(SystemLog(At("2024-03-01 12:00:00") + i));
    }

private:
    const std::uint32_t m_nRetention = SystemOptions()->GetLogRetentionTime();
};

TEST_F(LocalLogTest, MoreThanTwentyWaitingWritesRunInOneTransactionAndSayItOnce)
{
    struct Case
    {
        int writes;
        int batchLines;
        std::uint32_t transactions;
        const char* line;
    };
    const Case cases[] = {
        {20, 0, 20, ""},
        {21, 1, 1, "Log db start a transaction. Begin count: 1, Commit count: 1, Task count: 21"},
        {35, 1, 1, "Log db start a transaction. Begin count: 1, Commit count: 1, Task count: 21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writes);
        LocalDB().Execute("DELETE FROM SystemLog");
        CLocalLog store;
        LogCapture log;
        const std::uint32_t before = CommittedTransactions();

        // The loop stands still, so every write waits until all are posted.
        WriteSystemLogs(store, std::min(c.writes, 21));
        // Writes while a batch is open wait behind its commit, in no batch of their own.
        WriteSystemLogs(store, c.writes - std::min(c.writes, 21));
        RunQueuedWrites();

        EXPECT_EQ(c.batchLines, Occurrences(log.Text(), kBatchLine)) << log.Text();
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(c.writes, RowCount("SystemLog"));
        const std::uint32_t afterBatch = c.writes > 21 ? std::uint32_t(c.writes - 21) : 0;
        EXPECT_EQ(c.transactions + afterBatch, CommittedTransactions() - before);
    }
}

TEST_F(LocalLogTest, BurstOutlastingABatchGoesOnInBatchesWithoutAFurtherWrite)
{
    CLocalLog store;
    LogCapture log;
    const std::uint32_t before = CommittedTransactions();

    WriteSystemLogs(store, 21 + 30);  // 21 in the first batch, 30 behind its commit
    RunQueuedWrites();

    // The first write after the commit finds 29 more waiting and opens the next batch.
    EXPECT_EQ(2, Occurrences(log.Text(), kBatchLine)) << log.Text();
    EXPECT_TRUE(log.Contains("Begin count: 1, Commit count: 1, Task count: 29")) << log.Text();
    EXPECT_EQ(51, RowCount("SystemLog"));
    EXPECT_EQ(2u, CommittedTransactions() - before);  // the write that opened the second batch went in it

    WriteSystemLogs(store, 21);  // a burst after the batches are gone opens a new one
    RunQueuedWrites();
    EXPECT_EQ(3, Occurrences(log.Text(), kBatchLine));
}

TEST_F(LocalLogTest, FailedWriteInABatchLeavesTheOthersWrittenAndCommitted)
{
    CLocalLog store;
    AlarmLogSession::Insert(AlarmLog(5, At("2024-03-01 12:00:00")));
    LogCapture log;

    for (std::int32_t id = 1; id <= 25; ++id)
        store.AddAlarmLog(AlarmLog(id, At("2024-03-01 12:00:00") + id));  // ID 5 is taken
    RunQueuedWrites();

    EXPECT_EQ(1, Occurrences(log.Text(), kBatchLine));
    EXPECT_TRUE(log.Contains("data base error")) << log.Text();
    EXPECT_EQ(25, RowCount("AlarmLog"));
    EXPECT_EQ(At("2024-03-01 12:00:00"), At(LocalText("SELECT OccurTime FROM AlarmLog WHERE ID = 5").c_str()));
}

TEST_F(LocalLogTest, AlarmRowsTakenOverOrCopiedAreWrittenWholeInTheOrderPosted)
{
    CLocalLog store;
    const std::int64_t t = At("2024-03-01 12:00:00");
    // Texts longer than a string keeps in place, so that taking a row over moves them.
    const std::string longName = "Recorder of the north-east loading bay";
    std::vector<AlarmLogStruct> posted;
    for (std::int32_t i = 0; i < 30; ++i) {
        AlarmLogStruct row = AlarmLog(100 + i, t + i, 1, 40 + i);
        row.DeviceName = longName + " " + std::to_string(i);
        row.RelatedChannelNames = "Camera of the loading bay " + std::to_string(i);
        posted.push_back(row);
        if (i % 2 == 0) {
            store.AddAlarmLog(row);
            EXPECT_EQ(posted.back().DeviceName, row.DeviceName) << "a copied row stays the caller's";
        } else {
            AddAlarmLogRow(std::move(row));
        }
    }
    RunQueuedWrites();

    std::vector<AlarmLogStruct> written;
    ASSERT_TRUE(store.FindAlarmLogs(written, t, t + 100, {1}, 100));
    ASSERT_EQ(posted.size(), written.size());
    for (std::size_t i = 0; i < posted.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(posted[i].ID, written[i].ID);
        EXPECT_EQ(posted[i].OccurTime, written[i].OccurTime);
        EXPECT_EQ(posted[i].AlarmID, written[i].AlarmID);
        EXPECT_EQ(posted[i].DeviceName, written[i].DeviceName);
        EXPECT_EQ(posted[i].DeviceGUID, written[i].DeviceGUID);
        EXPECT_EQ(posted[i].RelatedChannelNames, written[i].RelatedChannelNames);
        EXPECT_EQ(posted[i].UserName, written[i].UserName);
    }
}

TEST_F(LocalLogTest, AlarmLogIDsContinueAfterTheLargestStoredOne)
{
    struct Case
    {
        std::int32_t largestStored;  // 0: empty table
        unsigned first;
    };
    for (const Case& c : {Case{0, 1}, Case{500, 501}}) {
        SCOPED_TRACE(c.largestStored);
        LocalDB().Execute("DELETE FROM AlarmLog");
        if (c.largestStored > 0)
            AlarmLogSession::Insert(AlarmLog(c.largestStored, At("2024-03-01 12:00:00")));
        CLocalLog store;
        EXPECT_EQ(c.first, store.MakeAlarmLogID());
        EXPECT_EQ(c.first + 1, store.MakeAlarmLogID());
        EXPECT_EQ(std::int32_t(c.first + 1), details::idAlarmLogMax.load());
    }
}

TEST_F(LocalLogTest, UrlAndDetailReachTheCachedRowElseTheRowOfThatTimeAlarmAndPulse)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    struct Case
    {
        const char* name;
        bool cached;
        std::vector<std::string> urls;  // rows 1 and 2, both of alarm 7 without pulse at t
    };
    const Case cases[] = {
        {"cached", true, {"", "url"}},
        {"not cached", false, {"url", "url"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalDB().Execute("DELETE FROM AlarmLog");
        IDCache()->ClearCache();
        CLocalLog store;
        store.AddAlarmLog(AlarmLog(1, t));
        store.AddAlarmLog(AlarmLog(2, t));
        if (c.cached)
            IDCache()->SetCache({7, kNoPulse}, 2);

        store.SetAlarmLogUrl("url", 7, kNoPulse, t);
        store.SetAlarmLogDetail("url", 7, kNoPulse, t);
        store.SetAlarmLogComment("comment", 7, kNoPulse, t);
        RunQueuedWrites();

        std::vector<AlarmLogStruct> logs;
        ASSERT_TRUE(store.FindAlarmLogs(logs, t, t, {1}, 10));
        ASSERT_EQ(2u, logs.size());
        EXPECT_EQ(c.urls, (std::vector<std::string>{logs[0].PictureUrl, logs[1].PictureUrl}));
        EXPECT_EQ(c.urls, (std::vector<std::string>{logs[0].DetailInfo, logs[1].DetailInfo}));
        // Comments always go by time, alarm and pulse.
        EXPECT_EQ("comment", logs[0].Comment);
        EXPECT_EQ("comment", logs[1].Comment);
    }
}

TEST_F(LocalLogTest, FindsRefuseAnOpenRangeAndOtherwiseAppend)
{
    CLocalLog store;
    const std::int64_t t = At("2024-03-01 12:00:00");
    AlarmLogSession::Insert(AlarmLog(1, t));
    OperationLogSession::Insert(OperationLog(t));
    SystemLogSession::Insert(SystemLog(t));
    std::vector<AlarmLogStruct> alarms(1);
    std::vector<OperationLogStruct> operations(1);
    std::vector<SystemLogStruct> systems(1);
    const std::vector<unsigned> users{1};
    struct Case
    {
        std::int64_t begin, end;
        bool found;
        std::size_t size;  // of each list after the call
    };
    const Case cases[] = {{-1, t, false, 1}, {t, -1, false, 1}, {t, t, true, 2}, {t, t, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.begin) + " " + std::to_string(c.end));
        EXPECT_EQ(c.found, store.FindAlarmLogs(alarms, c.begin, c.end, users, 10));
        EXPECT_EQ(c.found, store.FindAlarmLogsEx(alarms, c.begin, c.end, users, 10, 3, "", "", ""));
        EXPECT_EQ(c.found, store.FindOperationLogs(operations, c.begin, c.end, users, 10));
        EXPECT_EQ(c.found, store.FindOperationLogsStornix(operations, c.begin, c.end, 10));
        EXPECT_EQ(c.found, store.FindSystemLogs(systems, c.begin, c.end, users, 10));
        EXPECT_EQ(c.size * 2 - 1, alarms.size());
        EXPECT_EQ(c.size * 2 - 1, operations.size());
        EXPECT_EQ(c.size, systems.size());
    }
    EXPECT_EQ("operator", systems.back().UserName);
}

TEST_F(LocalLogTest, ExpiryKeepsTheRetentionDaysOfTheSystemOptions)
{
    SystemOptions()->SetLogRetentionTime(10);
    std::int32_t id = 0;
    for (std::int64_t t : {DaysAgo(12), DaysAgo(8)}) {
        AlarmLogSession::Insert(AlarmLog(++id, t));
        OperationLogSession::Insert(OperationLog(t));
        SystemLogSession::Insert(SystemLog(t));
    }
    CLocalLog store;

    store.ClearExpiredLog();

    for (const char* table : {"AlarmLog", "OperationLog", "SystemLog"}) {
        SCOPED_TRACE(table);
        EXPECT_EQ(1, RowCount(table));
        EXPECT_GT(At(LocalText(std::string("SELECT OccurTime FROM ") + table).c_str()), DaysAgo(9));
    }
    EXPECT_EQ(Foundry::TimeUtil::GotoDay(1), details::tmNextClearDay.load());
}

TEST_F(LocalLogTest, WritesExpireOldLogsOnceTheDueTimeHasPassed)
{
    SystemOptions()->SetLogRetentionTime(10);
    CLocalLog store;
    store.ClearExpiredLog();
    const auto addOld = [] {
        AlarmLogSession::Insert(AlarmLog(100, DaysAgo(12)));
        SystemLogSession::Insert(SystemLog(DaysAgo(12)));
    };

    addOld();
    store.AddOperationLog(OperationLog(DaysAgo(0)));
    RunQueuedWrites();
    EXPECT_EQ(1, RowCount("AlarmLog")) << "not due yet";

    details::tmNextClearDay = std::time(nullptr) - 1;
    store.AddOperationLog(OperationLog(DaysAgo(0)));
    RunQueuedWrites();
    EXPECT_EQ(0, RowCount("AlarmLog"));
    EXPECT_EQ(0, RowCount("SystemLog"));
    EXPECT_EQ(2, RowCount("OperationLog"));
    EXPECT_EQ(Foundry::TimeUtil::GotoDay(1), details::tmNextClearDay.load());
}

TEST_F(LocalLogTest, ThermometricReadingsAreKeptSevenDaysWhateverTheRetentionSays)
{
    SystemOptions()->SetLogRetentionTime(1);
    CLocalLog store;
    ThermometricLogSession::Insert(Reading(DaysAgo(8)));
    ThermometricLogSession::Insert(Reading(DaysAgo(6)));
    details::tmTempDataNextClearDay = std::time(nullptr) - 1;

    store.AddThermometricLog(Reading(DaysAgo(0)));
    RunQueuedWrites();
    EXPECT_EQ(2, RowCount("ThermometricLog"));
    EXPECT_EQ(Foundry::TimeUtil::GotoDay(1), details::tmTempDataNextClearDay.load());

    // At most once a day.
    ThermometricLogSession::Insert(Reading(DaysAgo(8)));
    store.AddThermometricLog(Reading(DaysAgo(0)));
    RunQueuedWrites();
    EXPECT_EQ(4, RowCount("ThermometricLog"));
}

// Several writers, a reader and the loop's batches at once; run it under
// ThreadSanitizer too.
TEST_F(LocalLogTest, ConcurrentWritersLoseNoRowAndGetUniqueIDs)
{
    constexpr int kWriters = 4;
    constexpr int kRowsEach = 400;
    CLocalLog store;
    // Times are worked out here, and the day's expiry done, before the
    // threads start: glibc's mktime guards its time-zone state with a lock
    // ThreadSanitizer cannot see.
    store.ClearExpiredLog();
    const std::int64_t start = At("2024-03-01 12:00:00");
    const std::int64_t end = At("2100-01-01 00:00:00");
    LogLoop().Start();
    std::atomic<bool> writing{true};
    std::thread reader([&] {
        while (writing) {
            std::vector<AlarmLogStruct> logs;
            store.FindAlarmLogs(logs, 0, end, {1, 2, 3, 4}, 2000);
            ASSERT_LE(logs.size(), 2000u);
        }
    });
    std::vector<std::thread> writers;
    for (int w = 1; w <= kWriters; ++w) {
        writers.emplace_back([&store, start, w] {
            for (int i = 0; i < kRowsEach; ++i) {
                const auto id = static_cast<std::int32_t>(store.MakeAlarmLogID());
                IDCache()->SetCache({unsigned(id), kNoPulse}, unsigned(id));
                store.AddAlarmLog(AlarmLog(id, start + i, w, id));
                store.SetAlarmLogUrl("url" + std::to_string(id), unsigned(id), kNoPulse, 0);
                store.AddSystemLog(SystemLog(start + i, w));
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    writing = false;
    reader.join();
    LogLoop().Stop();

    std::vector<AlarmLogStruct> logs;
    store.FindAlarmLogs(logs, 0, end, {1, 2, 3, 4}, 100000);
    ASSERT_EQ(std::size_t(kWriters * kRowsEach), logs.size());
    std::set<std::int32_t> ids;
    for (const AlarmLogStruct& log : logs) {
        ids.insert(log.ID);
        EXPECT_EQ("url" + std::to_string(log.ID), log.PictureUrl);
    }
    EXPECT_EQ(std::size_t(kWriters * kRowsEach), ids.size());
    EXPECT_EQ(kWriters * kRowsEach, RowCount("SystemLog"));
}

template <class Record>
std::vector<std::string> UserNamesOf(const std::vector<Record>& logs)
{
    std::vector<std::string> names;
    for (const Record& log : logs)
        names.push_back(log.UserName);
    return names;
}

// The names are encrypted once per change of user and bound where they are
// kept: each row must still get its own user's name, one by one and in a batch.
TEST_F(LocalLogTest, RowsOfUsersTakingTurnsEachKeepTheirOwnUserName)
{
    const char* const users[] = {"operator", "admin", "admin", "guard", "operator", "d'Artagnan"};
    const std::int64_t start = At("2024-03-01 12:00:00");
    struct Case
    {
        int rowsEach;
        int batchLines;
    } const cases[] = {{6, 0}, {30, 2}};  // three logs a row: 18 writes go one by one, 90 in two batches
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rowsEach);
        for (const char* table : {"AlarmLog", "OperationLog", "SystemLog"})
            LocalDB().Execute(std::string("DELETE FROM ") + table);
        CLocalLog store;
        LogCapture log;
        std::vector<std::string> written;
        for (int i = 0; i < c.rowsEach; ++i) {
            written.push_back(users[i % std::size(users)]);
            AlarmLogStruct alarm = AlarmLog(i + 1, start + i);
            OperationLogStruct operation = OperationLog(start + i);
            SystemLogStruct system = SystemLog(start + i);
            alarm.UserName = operation.UserName = system.UserName = written.back();
            store.AddAlarmLog(alarm);
            store.AddOperationLog(operation);
            store.AddSystemLog(system);
        }
        RunQueuedWrites();

        std::vector<AlarmLogStruct> alarms;
        std::vector<OperationLogStruct> operations;
        std::vector<SystemLogStruct> systems;
        store.FindAlarmLogs(alarms, start, start + c.rowsEach, {1}, 1000);
        store.FindOperationLogs(operations, start, start + c.rowsEach, {1}, 1000);
        store.FindSystemLogs(systems, start, start + c.rowsEach, {1}, 1000);
        EXPECT_EQ(written, UserNamesOf(alarms));
        EXPECT_EQ(written, UserNamesOf(operations));
        EXPECT_EQ(written, UserNamesOf(systems));
        EXPECT_EQ(c.batchLines, Occurrences(log.Text(), kBatchLine));
    }
}

// Every row of the range, a page at a time, each page after the last row of
// the page before, as the log search reads them.
template <class Record>
std::vector<std::pair<std::int64_t, std::int32_t>> ReadInPages(
    const CLocalLog& store,
    bool (CLocalLog::*find)(std::vector<Record>&, std::int64_t, std::int64_t, const std::vector<unsigned>&,
                            unsigned long) const,
    bool (CLocalLog::*findAfter)(std::vector<Record>&, std::int64_t, std::int32_t, std::int64_t,
                                 const std::vector<unsigned>&, unsigned long) const,
    std::int64_t begin, std::int64_t end, unsigned long pageSize)
{
    std::vector<std::pair<std::int64_t, std::int32_t>> read;
    std::vector<Record> page;
    EXPECT_TRUE((store.*find)(page, begin, end, {1}, pageSize));
    while (!page.empty()) {
        EXPECT_LE(page.size(), pageSize);
        for (const Record& record : page)
            read.emplace_back(record.OccurTime, record.ID);
        const Record last = page.back();
        page.clear();
        EXPECT_TRUE((store.*findAfter)(page, last.OccurTime, last.ID, end, {1}, pageSize));
    }
    return read;
}

TEST_F(LocalLogTest, PagingAfterTheLastRowFindsEveryRowOfASharedSecondOnceInOrder)
{
    CLocalLog store;
    const std::int64_t t = At("2024-03-01 12:00:00");
    // Rows of a later second are written first, so IDs do not follow times;
    // user 2's row and the rows outside the range are never found.
    struct Row
    {
        std::int64_t time;
        std::int32_t user;
        std::int32_t alarmID;  // the alarm log's own ID; the other logs number rows as written
    };
    const Row rows[] = {{t + 1, 1, 1},  {t + 1, 1, 2}, {t, 1, 20},     {t, 1, 5},     {t, 2, 6},
                        {t, 1, 11},     {t, 1, 30},    {t + 1, 1, 3},  {t, 1, 8},     {t, 1, 9},
                        {t - 1, 1, 50}, {t, 1, 40},    {t + 5, 1, 60}, {t - 5, 1, 61}};
    std::vector<std::pair<std::int64_t, std::int32_t>> alarms;
    std::vector<std::pair<std::int64_t, std::int32_t>> others;
    std::int32_t written = 0;
    for (const Row& row : rows) {
        AlarmLogSession::Insert(AlarmLog(row.alarmID, row.time, row.user));
        OperationLogSession::Insert(OperationLog(row.time, row.user));
        SystemLogSession::Insert(SystemLog(row.time, row.user));
        ++written;
        if (row.user == 1 && row.time >= t - 1 && row.time <= t + 1) {
            alarms.emplace_back(row.time, row.alarmID);
            others.emplace_back(row.time, written);
        }
    }
    std::sort(alarms.begin(), alarms.end());
    std::sort(others.begin(), others.end());

    for (unsigned long pageSize : {1ul, 3ul, 4ul, 100ul}) {
        SCOPED_TRACE("page of " + std::to_string(pageSize));
        EXPECT_EQ(alarms, ReadInPages(store, &CLocalLog::FindAlarmLogs, &CLocalLog::FindAlarmLogsAfter, t - 1, t + 1,
                                      pageSize));
        EXPECT_EQ(others, ReadInPages(store, &CLocalLog::FindOperationLogs, &CLocalLog::FindOperationLogsAfter, t - 1,
                                      t + 1, pageSize));
        EXPECT_EQ(others, ReadInPages(store, &CLocalLog::FindSystemLogs, &CLocalLog::FindSystemLogsAfter, t - 1, t + 1,
                                      pageSize));
    }
}

TEST_F(LocalLogTest, CountsStopAtTheLimitAndFindAfterRefusesAnOpenRange)
{
    CLocalLog store;
    const std::int64_t t = At("2024-03-01 12:00:00");
    for (std::int32_t id = 1; id <= 5; ++id) {
        AlarmLogSession::Insert(AlarmLog(id, t, id == 5 ? 2 : 1));
        OperationLogSession::Insert(OperationLog(t, id == 5 ? 2 : 1));
        SystemLogSession::Insert(SystemLog(t, id == 5 ? 2 : 1));
    }
    struct Case
    {
        const char* what;
        std::int64_t begin, end;
        std::vector<unsigned> users;
        unsigned long limit;
        unsigned long counted;
    };
    const Case cases[] = {
        {"all of the user's", t, t, {1}, 10, 4},
        {"of both users", t, t, {1, 2}, 10, 5},
        {"up to the limit", t, t, {1, 2}, 3, 3},
        {"no users", t, t, {}, 10, 0},
        {"outside the range", t + 1, t + 9, {1}, 10, 0},
        {"open begin", -1, t, {1}, 10, 0},
        {"open end", t, -1, {1}, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.counted, store.CountAlarmLogs(c.begin, c.end, c.users, c.limit));
        EXPECT_EQ(c.counted, store.CountOperationLogs(c.begin, c.end, c.users, c.limit));
        EXPECT_EQ(c.counted, store.CountSystemLogs(c.begin, c.end, c.users, c.limit));
    }

    std::vector<AlarmLogStruct> alarms(1);
    std::vector<OperationLogStruct> operations(1);
    std::vector<SystemLogStruct> systems(1);
    EXPECT_FALSE(store.FindAlarmLogsAfter(alarms, -1, 0, t, {1}, 10));
    EXPECT_FALSE(store.FindOperationLogsAfter(operations, t, 0, -1, {1}, 10));
    EXPECT_FALSE(store.FindSystemLogsAfter(systems, -1, 0, t, {1}, 10));
    EXPECT_EQ(1u, alarms.size());
    EXPECT_EQ(1u, operations.size());
    EXPECT_EQ(1u, systems.size());
}

}  // namespace local_log_test
}  // namespace corvane::test
