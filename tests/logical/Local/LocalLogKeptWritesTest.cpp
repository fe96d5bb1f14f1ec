#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LocalLogTestBase.h"
#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/Local/AlarmLogRowWrite.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/LogIDCacheManager.h"
#include "logical/System/DatabaseSession/UserSession.h"
#include "logical/System/User.h"
#include "support/FaultyDisk.h"
#include "support/HeardWrites.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace local_log_kept_writes_test {

const char kKeptLine[] = "kept to be written again.";
const char kDroppedLine[] = "the oldest of them is dropped";
constexpr unsigned kNoPulse = 0xFFFFFFFF;
using Writer = Foundry::CDataFolderWrites::Writer;

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

const struct
{
    const char* name;
    FaultyDisk::Fault fault;
    const char* reason;  // SQLite's
} kFaults[] = {
    {"the disk is full", FaultyDisk::Fault::Full, "database or disk is full"},
    {"the disk fills up at the commit", FaultyDisk::Fault::FullAtCommit, "database or disk is full"},
    {"the disk fails to write", FaultyDisk::Fault::WriteError, "disk I/O error"},
};

class LocalLogKeptWritesTest : public LocalLogTestBase
{
protected:
    void SetUp() override
    {
        LocalLogTestBase::SetUp();
        m_disk = std::make_unique<FaultyDisk>();
        LocalDB().Reopen();  // through the faulty disk
    }

    void TearDown() override
    {
        m_disk.reset();
        CLogIDCacheManager::Instance()->ClearCache();
        LocalLogTestBase::TearDown();
    }

    void SetFault(FaultyDisk::Fault fault) { m_disk->Set(fault); }

    // One system log per second from first on.
    static void WriteSystemLogs(CLocalLog& store, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            store.AddSystemLog(SystemLog(At("2024-03-01 12:00:00") + i));
    }

    // The stored system logs, by second, in the order they were written.
    static std::vector<std::int64_t> StoredSeconds()
    {
        Rowkeep::CSQLite3Recordset rs;
        LocalDB().Execute("SELECT OccurTime FROM SystemLog ORDER BY ID", rs);
        std::vector<std::int64_t> seconds;
        for (; !rs.IsEOF(); rs.Next())
            seconds.push_back(rs.GetDateTime(0) - At("2024-03-01 12:00:00"));
        return seconds;
    }

    static std::vector<std::int64_t> Seconds(int first, int count)
    {
        std::vector<std::int64_t> seconds;
        for (int i = first; i < first + count; ++i)
            seconds.push_back(i);
        return seconds;
    }

    // The login count the System database holds for its one user; -1 without one.
    static std::int32_t StoredLoginTimes()
    {
        std::vector<UserInfo> users;
        UserSession::Query(users);
        return users.empty() ? -1 : users[0].LoginTimes;
    }

    std::unique_ptr<FaultyDisk> m_disk;
};

// A transient fault loses nothing: what the database could not take is
// written, once and in its order, ahead of the next write after it passed.
TEST_F(LocalLogKeptWritesTest, WritesTheDatabaseCannotTakeAreWrittenLaterInTheirOrder)
{
    const struct
    {
        const char* name;
        int writes;
    } sizes[] = {{"one by one", 5}, {"in a batch", 30}};
    for (const auto& fault : kFaults) {
        for (const auto& size : sizes) {
            SCOPED_TRACE(std::string(fault.name) + ", " + size.name);
            LocalDB().Execute("DELETE FROM SystemLog");
            CLocalLog store;
            LogCapture log;

            SetFault(fault.fault);
            WriteSystemLogs(store, 0, size.writes);
            RunQueuedWrites();
            EXPECT_LT(StoredSeconds().size(), std::size_t(size.writes));
            SetFault(FaultyDisk::Fault::None);
            EXPECT_TRUE(log.Contains(kKeptLine)) << log.Text();

            WriteSystemLogs(store, size.writes, 1);
            RunQueuedWrites();
            EXPECT_EQ(StoredSeconds(), Seconds(0, size.writes + 1));
            EXPECT_TRUE(log.Contains("INFO Vexl The local log writes kept back are written now.")) << log.Text();
            EXPECT_FALSE(log.Contains(kDroppedLine));
        }
    }
}

// The data directory's watch hears once that the disk takes no log writes,
// with SQLite's reason, and once that it takes them again, one by one or in
// batches.
TEST_F(LocalLogKeptWritesTest, TheDataDirectoryHearsWhenTheDiskTakesNoLogWritesAndWhenItTakesThemAgain)
{
    for (const auto& fault : kFaults) {
        for (const int writes : {5, 30}) {
            SCOPED_TRACE(std::string(fault.name) + ", " + std::to_string(writes) + " writes");
            // What a store of another test lost as it went left the watch told of a fault.
            const HeardWrites watch({Writer::LocalDatabase});
            const std::vector<std::string>& heard = watch.Lines();
            CLocalLog store;
            SetFault(fault.fault);
            WriteSystemLogs(store, 0, writes);
            RunQueuedWrites();
            WriteSystemLogs(store, writes, writes);
            RunQueuedWrites();
            EXPECT_EQ(heard, std::vector<std::string>{std::string("stopped: ") + fault.reason});
            SetFault(FaultyDisk::Fault::None);
            WriteSystemLogs(store, 2 * writes, writes);
            RunQueuedWrites();
            EXPECT_EQ(heard, (std::vector<std::string>{std::string("stopped: ") + fault.reason, "goes on"}));
        }
    }
}

TEST_F(LocalLogKeptWritesTest, ABatchThatDoesNotCommitIsWrittenAgainWhole)
{
    CLocalLog store;
    LogCapture log;

    SetFault(FaultyDisk::Fault::FullAtCommit);  // every row goes in; the commit fails
    WriteSystemLogs(store, 0, 21);
    RunQueuedWrites();
    SetFault(FaultyDisk::Fault::None);
    EXPECT_TRUE(StoredSeconds().empty());
    EXPECT_TRUE(
        log.Contains("ERROR Vexl A batch of 21 local log writes did not commit; they are kept to be written "
                     "again."))
        << log.Text();

    WriteSystemLogs(store, 21, 1);
    RunQueuedWrites();
    EXPECT_EQ(StoredSeconds(), Seconds(0, 22));
}

// The rows of a batch that did not commit stay whole while later rows are
// made and written: each row goes in once its turn comes, with its own texts.
TEST_F(LocalLogKeptWritesTest, AlarmRowsOfABatchThatDoesNotCommitKeepTheirTextsWhileLaterRowsAreWritten)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    // Longer than a string keeps in place, so each row owns storage of its own.
    const auto rowOf = [t](std::int32_t id) {
        AlarmLogStruct row = AlarmLog(id, t + id, 1, 1000 + id);
        row.DeviceName = "Recorder of the north-east loading bay " + std::to_string(id);
        row.RelatedChannelNames = "Camera of the loading bay, row " + std::to_string(id);
        return row;
    };
    CLocalLog store;
    LogCapture log;

    SetFault(FaultyDisk::Fault::FullAtCommit);
    for (std::int32_t id = 1; id <= 25; ++id)
        AddAlarmLogRow(rowOf(id));
    RunQueuedWrites();
    SetFault(FaultyDisk::Fault::None);
    ASSERT_EQ(0, RowCount("AlarmLog"));
    EXPECT_TRUE(log.Contains(kKeptLine)) << log.Text();

    for (std::int32_t id = 26; id <= 50; ++id)
        AddAlarmLogRow(rowOf(id));
    RunQueuedWrites();

    std::vector<AlarmLogStruct> written;
    ASSERT_TRUE(store.FindAlarmLogs(written, t, t + 100, {1}, 100));
    ASSERT_EQ(50u, written.size());
    for (std::int32_t id = 1; id <= 50; ++id) {
        SCOPED_TRACE(id);
        const AlarmLogStruct& row = written[std::size_t(id - 1)];
        EXPECT_EQ(id, row.ID);
        EXPECT_EQ(1000 + id, row.AlarmID);
        EXPECT_EQ(rowOf(id).DeviceName, row.DeviceName);
        EXPECT_EQ(rowOf(id).RelatedChannelNames, row.RelatedChannelNames);
    }
}

// An update kept back does not run ahead of the insert of its row.
TEST_F(LocalLogKeptWritesTest, UpdatesKeptBackFollowTheInsertOfTheirRow)
{
    const std::int64_t t = At("2024-03-01 12:00:00");
    CLocalLog store;
    CLogIDCacheManager::Instance()->SetCache({7, kNoPulse}, 1);

    SetFault(FaultyDisk::Fault::Full);
    store.AddAlarmLog(AlarmLog(1, t));
    store.SetAlarmLogUrl("url", 7, kNoPulse, t);
    store.SetAlarmLogComment("comment", 7, kNoPulse, t);
    RunQueuedWrites();
    SetFault(FaultyDisk::Fault::None);
    store.SetAlarmLogDetail("detail", 7, kNoPulse, t);
    RunQueuedWrites();

    std::vector<AlarmLogStruct> logs;
    store.FindAlarmLogs(logs, t, t, {1}, 10);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].PictureUrl, "url");
    EXPECT_EQ(logs[0].Comment, "comment");
    EXPECT_EQ(logs[0].DetailInfo, "detail");
}

TEST_F(LocalLogKeptWritesTest, AtMostALimitIsKeptAndEachDroppedWriteIsLogged)
{
    constexpr int kBeyond = 3;
    const int writes = int(CLocalLog::kMaxKeptWrites) + kBeyond;
    CLocalLog store;
    LogCapture log;

    SetFault(FaultyDisk::Fault::Full);
    WriteSystemLogs(store, 0, writes);
    RunQueuedWrites();
    SetFault(FaultyDisk::Fault::None);
    EXPECT_EQ(Occurrences(log.Text(), kDroppedLine), kBeyond);

    WriteSystemLogs(store, writes, 1);
    RunQueuedWrites();
    EXPECT_EQ(StoredSeconds(), Seconds(kBeyond, writes + 1 - kBeyond)) << "the oldest went";
}

// When the log store goes, the writes still kept back are tried once more;
// what does not go in even then is said to be lost.
TEST_F(LocalLogKeptWritesTest, WritesStillKeptWhenTheStoreGoesAreTriedOnceMore)
{
    for (const bool faultLasts : {false, true}) {
        SCOPED_TRACE(faultLasts ? "the fault lasts" : "the fault has passed");
        LocalDB().Execute("DELETE FROM SystemLog");
        LogCapture log;
        {
            CLocalLog store;
            SetFault(FaultyDisk::Fault::Full);
            WriteSystemLogs(store, 0, 3);
            RunQueuedWrites();
            SetFault(faultLasts ? FaultyDisk::Fault::Full : FaultyDisk::Fault::None);
        }
        SetFault(FaultyDisk::Fault::None);
        EXPECT_EQ(StoredSeconds(), faultLasts ? Seconds(0, 0) : Seconds(0, 3));
        EXPECT_EQ(log.Contains("ERROR Vexl 3 local log writes could not be written and are lost."), faultLasts)
            << log.Text();
    }
}

// The logins of a session on a full disk are kept as the log's rows are, in
// their order, and written with the log's first write once there is room; the
// data directory's watch hears the System database stop and go on.
TEST_F(LocalLogKeptWritesTest, LoginCountsTheSystemDatabaseCannotTakeAreWrittenOnceThereIsRoom)
{
    const HeardWrites watch({Writer::LocalDatabase, Writer::SystemDatabase});
    const std::vector<std::string>& heard = watch.Lines();
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();  // through the faulty disk
    UserSession::Insert(UserInfo(1, "alice", "digest", UserRole::Operator, 4, -1));
    CUser user(1, "alice", "digest", UserRole::Operator, 4, -1);
    CLocalLog store;
    LogCapture log;

    SetFault(FaultyDisk::Fault::Full);
    user.UpdateLoginInfo();
    user.UpdateLoginInfo();
    EXPECT_EQ(StoredLoginTimes(), 4);
    EXPECT_EQ(heard, std::vector<std::string>{"stopped: database or disk is full"});
    EXPECT_TRUE(log.Contains("The System database takes no writes for now; they are kept to be written again."))
        << log.Text();

    SetFault(FaultyDisk::Fault::None);
    WriteSystemLogs(store, 0, 1);
    RunQueuedWrites();
    EXPECT_EQ(StoredLoginTimes(), 6) << "both logins, the later last";
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped: database or disk is full", "goes on"}));
    EXPECT_TRUE(log.Contains("The System database writes kept back are written now.")) << log.Text();
}

// A System database given for reading only at the start (a file of another
// user) that its user is given later takes the logins kept meanwhile with
// the next retry, without a restart; the watch hears it go on only then.
TEST_F(LocalLogKeptWritesTest, LoginCountsKeptWhileTheSystemDatabaseIsReadOnlyAreWrittenOnceItCanBeWritten)
{
    const HeardWrites watch({Writer::LocalDatabase, Writer::SystemDatabase});
    const std::vector<std::string>& heard = watch.Lines();
    UserSession::Insert(UserInfo(1, "alice", "digest", UserRole::Operator, 4, -1));
    SetFault(FaultyDisk::Fault::ReadOnly);
    Foundry::CSingleton<CSystemDBConn>::Instance()->Reopen();  // for reading only
    CUser user(1, "alice", "digest", UserRole::Operator, 4, -1);
    CLocalLog store;
    LogCapture log;

    user.UpdateLoginInfo();
    WriteSystemLogs(store, 0, 1);
    RunQueuedWrites();
    EXPECT_EQ(StoredLoginTimes(), 4);
    EXPECT_EQ(heard, std::vector<std::string>{"stopped: attempt to write a readonly database"});
    EXPECT_TRUE(log.Contains("The System database takes no writes for now; they are kept to be written again."))
        << log.Text();

    SetFault(FaultyDisk::Fault::None);  // the file is the client user's now
    WriteSystemLogs(store, 1, 1);
    RunQueuedWrites();
    EXPECT_EQ(StoredLoginTimes(), 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped: attempt to write a readonly database", "goes on"}));
    EXPECT_TRUE(log.Contains("The System database writes kept back are written now.")) << log.Text();
}

}  // namespace local_log_kept_writes_test
}  // namespace corvane::test
