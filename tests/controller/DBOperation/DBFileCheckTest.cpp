#include "controller/DBOperation/DBFileCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "Rowkeep/SQLite3Conn.h"
#include "support/DataDirTest.h"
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

}  // namespace db_file_check_test
}  // namespace corvane::test
