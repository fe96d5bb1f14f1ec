#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "LocalLogTestBase.h"
#include "libFoundry/SetAsideDatabases.h"
#include "libFoundry/Task.h"
#include "logical/Common/Loggers.h"
#include "logical/Local/AlarmLogSession.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "logical/RunningLoops.h"
#include "support/DamagedDatabase.h"
#include "support/LogCapture.h"
#include "support/LogLineHook.h"
#include "support/ThreadGate.h"

namespace corvane::test {
namespace local_data_manager_test {

using Foundry::CSetAsideDatabases;
using Foundry::SetAsideDatabase;

CLocalDataManager* Manager()
{
    return Foundry::CSingleton<CLocalDataManager>::Instance();
}

CSystemConfig* SystemOptions()
{
    return Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
}

class LocalDataManagerTest : public LocalLogTestBase
{
protected:
    void TearDown() override
    {
        Manager()->UninitManager();
        SystemOptions()->SetLogRetentionTime(m_nRetention);
        LocalLogTestBase::TearDown();
    }

    // Counted through a connection of its own, so only what reached the file counts.
    std::int64_t RowsOnDisk(const char* table) const
    {
        sqlite3* db = nullptr;
        std::int64_t count = -1;
        if (sqlite3_open_v2(LocalDB().GetFilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            const std::string sql = std::string("SELECT COUNT(*) FROM ") + table;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                sqlite3_step(statement) == SQLITE_ROW)
                count = sqlite3_column_int64(statement, 0);
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return count;
    }

    // Whether a connection of its own can take the file's write lock at
    // once, that is no transaction is left open on it.
    bool NoTransactionHoldsTheFile() const
    {
        sqlite3* db = nullptr;
        bool free = false;
        if (sqlite3_open_v2(LocalDB().GetFilePath().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            free = sqlite3_exec(db, "BEGIN IMMEDIATE; ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(db);
        return free;
    }

private:
    const std::uint32_t m_nRetention = SystemOptions()->GetLogRetentionTime();
};

TEST_F(LocalDataManagerTest, StoresExistOnlyWhileTheManagerRuns)
{
    EXPECT_EQ(nullptr, Manager()->GetLocalLog());
    EXPECT_FALSE(LogLoop().IsRunning());

    Manager()->InitManager();
    CLocalLog* store = Manager()->GetLocalLog();
    ASSERT_NE(nullptr, store);
    EXPECT_TRUE(LogLoop().IsRunning());
    Manager()->InitManager();
    EXPECT_EQ(store, Manager()->GetLocalLog()) << "a second start changes nothing";

    Manager()->UninitManager();
    EXPECT_EQ(nullptr, Manager()->GetLocalLog());
    EXPECT_FALSE(LogLoop().IsRunning());
}

TEST_F(LocalDataManagerTest, StartExpiresLogsOlderThanTheRetention)
{
    SystemOptions()->SetLogRetentionTime(3);
    AlarmLogSession::Insert(AlarmLog(1, DaysAgo(5)));
    AlarmLogSession::Insert(AlarmLog(2, DaysAgo(1)));

    Manager()->InitManager();

    EXPECT_EQ(1, RowCount("AlarmLog"));
    EXPECT_EQ(2, LocalInt("SELECT ID FROM AlarmLog"));
    EXPECT_EQ(3u, Manager()->GetLocalLog()->MakeAlarmLogID());
}

TEST_F(LocalDataManagerTest, LogsWrittenJustBeforeShutdownAreOnDiskAfterIt)
{
    for (int writes : {1, 30, 500}) {
        SCOPED_TRACE(writes);
        LocalDB().Execute("DELETE FROM AlarmLog");
        Manager()->InitManager();
        CLocalLog* store = Manager()->GetLocalLog();
        for (int i = 0; i < writes; ++i)
            store->AddAlarmLog(AlarmLog(std::int32_t(store->MakeAlarmLogID()), DaysAgo(0)));

        Manager()->UninitManager();

        EXPECT_EQ(writes, RowsOnDisk("AlarmLog"));
    }
}

// Holds the log loop until the gate opens.
class CGateTask : public Foundry::CTask
{
public:
    explicit CGateTask(CThreadGate& gate) : m_gate(gate) {}
    void Exec() override { m_gate.Pass(); }

private:
    CThreadGate& m_gate;
};

// The writer that opens a batch is held where it tells of it, and the loop
// runs all that waits meanwhile, the batch's own tasks as far as they are
// posted: however far the loop got, the batch ends in its commit, every row
// is on disk after the stop, and no transaction is left holding the file.
TEST_F(LocalDataManagerTest, BatchEndsInItsCommitWhileTheLoopRunsAheadOfTheWriterThatOpenedIt)
{
    Manager()->InitManager();
    CLocalLog* store = Manager()->GetLocalLog();
    CThreadGate gate;
    LogLoop().PostTask(std::make_unique<CGateTask>(gate));
    gate.WaitArrived(1);  // the loop takes nothing more, so the 21st write waiting opens a batch
    bool held = false;
    LogLineHook whileTold(loggers::kLogical,
                          "Log db start a transaction. Begin count: 1, Commit count: 1, Task count: 21", [&] {
                              held = true;
                              gate.Open();
                              WaitForLoop(LogLoop());
                          });

    for (int i = 0; i < 30; ++i)
        store->AddAlarmLog(AlarmLog(std::int32_t(store->MakeAlarmLogID()), DaysAgo(0)));
    Manager()->UninitManager();

    EXPECT_TRUE(held);
    EXPECT_EQ(30, RowsOnDisk("AlarmLog"));
    EXPECT_TRUE(NoTransactionHoldsTheFile());
}

TEST_F(LocalDataManagerTest, DamagedLocalDatabaseIsSetAsideAndLoggingGoesOnInANewOne)
{
    AlarmLogSession::Insert(AlarmLog(9, DaysAgo(0)));
    {
        std::ofstream file(LocalDB().GetFilePath(), std::ios::binary | std::ios::trunc);
        file << std::string(4096, 'x');
    }
    LogCapture log;
    LocalDB().Reopen();

    Manager()->InitManager();
    CLocalLog* store = Manager()->GetLocalLog();
    const unsigned id = store->MakeAlarmLogID();
    store->AddAlarmLog(AlarmLog(std::int32_t(id), DaysAgo(0)));
    Manager()->UninitManager();

    EXPECT_TRUE(log.Contains("is damaged; it was moved to")) << log.Text();
    EXPECT_EQ(1u, id);
    EXPECT_EQ(1, RowsOnDisk("AlarmLog"));
}

// The damage passes the open check; the first search that reaches it has the
// file kept aside, and the logs go on into a new database, not the damaged one.
TEST_F(LocalDataManagerTest, DamageInsideFoundByASearchHasTheLogsGoOnInANewDatabase)
{
    ASSERT_TRUE(LocalDB().Begin());
    for (std::int32_t id = 1; id <= 400; ++id) {
        AlarmLogStruct row = AlarmLog(id, DaysAgo(0));
        row.DetailInfo = std::string(900, 'd');
        AlarmLogSession::Insert(row);
    }
    ASSERT_TRUE(LocalDB().Commit());
    ASSERT_TRUE(DamageMiddlePage(QString::fromStdString(LocalDB().GetFilePath())));
    LocalDB().Reopen();
    CSetAsideDatabases::Take();
    LogCapture log;

    Manager()->InitManager();
    CLocalLog* store = Manager()->GetLocalLog();
    std::vector<AlarmLogStruct> logs;
    store->FindAlarmLogs(logs, 0, DaysAgo(-1), {1}, 1000);
    store->AddAlarmLog(AlarmLog(std::int32_t(store->MakeAlarmLogID()), DaysAgo(0)));
    Manager()->UninitManager();

    EXPECT_TRUE(log.Contains("data base error, error code: 11")) << log.Text();
    const std::vector<SetAsideDatabase> told = CSetAsideDatabases::Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Name, "Local");
    EXPECT_NE(QuickCheck(QString::fromStdString(told[0].KeptAs)), "ok") << "kept as it was found";
    EXPECT_EQ(QuickCheck(QString::fromStdString(LocalDB().GetFilePath())), "ok");
    EXPECT_EQ(1, RowsOnDisk("AlarmLog"));
}

TEST_F(LocalDataManagerTest, AlarmLogTableOfAnotherShapeFailsEachWriteWithALoggedError)
{
    LocalDB().Execute("DROP TABLE AlarmLog");
    LocalDB().Execute("CREATE TABLE AlarmLog (ID INTEGER PRIMARY KEY, OccurTime TEXT)");
    LogCapture log;

    Manager()->InitManager();
    CLocalLog* store = Manager()->GetLocalLog();
    store->AddAlarmLog(AlarmLog(std::int32_t(store->MakeAlarmLogID()), DaysAgo(0)));
    std::vector<AlarmLogStruct> logs;
    const bool found = store->FindAlarmLogs(logs, 0, DaysAgo(-1), {1}, 10);
    Manager()->UninitManager();

    EXPECT_TRUE(found);
    EXPECT_TRUE(logs.empty());
    EXPECT_TRUE(log.Contains("FATAL Vexl data base error")) << log.Text();
    EXPECT_EQ(0, RowCount("AlarmLog"));
}

}  // namespace local_data_manager_test
}  // namespace corvane::test
