#include "controller/DBOperation/DBFileCheck.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "Rowkeep/SQLite3Conn.h"
#include "support/DataDirTest.h"
#include "support/FailingCheckStep.h"
#include "support/HeldBetweenCheckSteps.h"
#include "support/HeldDatabase.h"

namespace corvane::test {
namespace db_file_check_test {

using DBFileCheckTest = DataDirTest;

// A lock another program takes before any statement of the check says only
// that it holds the file: the check reports it held, never damaged.
TEST_F(DBFileCheckTest, ALockTakenBeforeAnyStatementIsReportedHeld)
{
    const char* const statements[] = {"SELECT COUNT(*) FROM sqlite_master", "PRAGMA quick_check"};
    const std::string path = DataPath("Checked");
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(path, false, std::string());
        conn.Execute("CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
    }
    const ShortBusyTimeout timeout;
    for (const char* statement : statements) {
        SCOPED_TRACE(statement);
        const HeldBetweenCheckSteps held(QString::fromStdString(path), statement);

        const DBFileCheckResult found = CheckDatabaseFile(path);

        EXPECT_EQ(found.state, DBFileState::Held);
        EXPECT_FALSE(found.fault.empty()) << "SQLite's message";
    }
    EXPECT_EQ(CheckDatabaseFile(path).state, DBFileState::Sound) << "once let go";
}

// Only what says the file is damaged counts as damage, at whichever step it
// comes; a busy or locked file is held, and a disk fault, a lack of memory or
// a file or companion that cannot be opened say nothing of what it holds.
TEST_F(DBFileCheckTest, OnlyDamageAtAnyStepSaysTheFileIsDamaged)
{
    const std::string schema = "SELECT COUNT(*) FROM sqlite_master";
    const std::string quickCheck = "PRAGMA quick_check";
    const std::string steps[] = {FailingCheckStep::kOpening, schema, quickCheck};
    const struct
    {
        int code;
        DBFileState before;  // found at the opening or the schema query
        DBFileState atQuickCheck;
    } cases[] = {
        {SQLITE_BUSY, DBFileState::Held, DBFileState::Held},
        {SQLITE_LOCKED, DBFileState::Held, DBFileState::Held},
        {SQLITE_IOERR_READ, DBFileState::Unreadable, DBFileState::Unreadable},
        {SQLITE_NOMEM, DBFileState::Unreadable, DBFileState::Unreadable},
        {SQLITE_CANTOPEN, DBFileState::Unreadable, DBFileState::Unreadable},
        {SQLITE_CORRUPT, DBFileState::NotADatabase, DBFileState::DamagedInside},
        {SQLITE_NOTADB, DBFileState::NotADatabase, DBFileState::DamagedInside},
    };
    const std::string path = DataPath("Checked");
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(path, false, std::string());
        conn.Execute("CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
    }
    const ShortBusyTimeout timeout;
    for (const auto& c : cases) {
        for (const std::string& step : steps) {
            SCOPED_TRACE(step + ": " + sqlite3_errstr(c.code));
            const FailingCheckStep failing(QString::fromStdString(path), step, c.code);

            const DBFileCheckResult found = CheckDatabaseFile(path);

            EXPECT_EQ(found.state, step == quickCheck ? c.atQuickCheck : c.before);
            EXPECT_NE(found.fault.find(sqlite3_errstr(c.code)), std::string::npos) << found.fault;
        }
    }
    EXPECT_EQ(CheckDatabaseFile(path).state, DBFileState::Sound) << "once the disk is sound again";
}

// A database in WAL mode whose "-shm" cannot be opened cannot be read, which
// says nothing of what it holds.
TEST_F(DBFileCheckTest, AWalDatabaseWhoseSharedMemoryCannotBeOpenedIsUnreadable)
{
    const std::string path = DataPath("Checked");
    {
        Rowkeep::CSQLite3Conn conn;
        conn.Open(path, false, std::string());
        Rowkeep::CSQLite3Recordset mode;
        conn.Execute("PRAGMA journal_mode=WAL", mode);
        ASSERT_EQ(mode.GetString(0), "wal");
        conn.Execute("CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
    }
    const FailingCheckStep failing(QString::fromStdString(path), FailingCheckStep::kOpening, SQLITE_CANTOPEN,
                                   FaultyDisk::Part::SharedMemory);

    const DBFileCheckResult found = CheckDatabaseFile(path);

    EXPECT_EQ(found.state, DBFileState::Unreadable) << found.fault;
}

}  // namespace db_file_check_test
}  // namespace corvane::test
