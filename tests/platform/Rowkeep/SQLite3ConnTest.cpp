#include "SQLite3TestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <array>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "support/LogCapture.h"

namespace corvane::test {
namespace sq_lite3_conn_test {

using Rowkeep::CSQLite3Conn;
using Rowkeep::CSQlite3Error;
using Rowkeep::CSQLite3Params;
using Rowkeep::CSQLite3Recordset;

using SQLite3ConnTest = SQLite3TestDb;

// Runs the call and hands back the error it raised; fails the test when it raised none.
template <typename Call>
CSQlite3Error ErrorOf(Call call)
{
    try {
        call();
    } catch (const CSQlite3Error& error) {
        return error;
    }
    ADD_FAILURE() << "no CSQlite3Error was raised";
    return CSQlite3Error(SQLITE_OK, "");
}

TEST_F(SQLite3ConnTest, ChangesAndLastInsertRowIdFollowTheLastStatement)
{
    m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"a"});
    m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"b"});
    EXPECT_EQ(m_conn.LastInsertRowID(), 2);
    m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {5000000000LL, "c"});
    EXPECT_EQ(m_conn.LastInsertRowID(), 5000000000LL);
    EXPECT_EQ(m_conn.Changes(), 1);
    m_conn.Execute("UPDATE Item SET Count = ? WHERE ID > ?", {3, 1});
    EXPECT_EQ(m_conn.Changes(), 2);
    EXPECT_EQ(CSQLite3Conn::LibraryVersion(), sqlite3_libversion());
}

// Prepared statements found by number: two numbered texts, interleaved with
// one of them run by its text, each run their own statement, also after the
// connection was opened again; a numbered text that does not prepare throws
// every time and leaves the others working.
TEST_F(SQLite3ConnTest, NumberedStatementsEachRunTheirOwnText)
{
    const Rowkeep::CSQLite3Statement insert("INSERT INTO Item (Name, Count) VALUES (?, ?)");
    const Rowkeep::CSQLite3Statement update("UPDATE Item SET Count = Count + ? WHERE Name = ?");
    const Rowkeep::CSQLite3Statement broken("INSERT INTO Missing (Name) VALUES (?)");
    EXPECT_NE(insert.Id(), update.Id());
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            m_conn.Execute(insert, {"n" + std::to_string(round), 1});
            m_conn.Execute(update, {10, "n" + std::to_string(round)});
            m_conn.Execute(insert.Sql(), {"t" + std::to_string(round), 2});
            EXPECT_EQ(ErrorOf([&] { m_conn.Execute(broken, {"x"}); }).Code(), SQLITE_ERROR);
        }
        m_conn.Close();
        m_conn.Open(DbPath(), false, "");
    }
    CSQLite3Recordset rs;
    m_conn.Execute("SELECT Name, COUNT(*), SUM(Count) FROM Item GROUP BY Name ORDER BY Name", rs);
    // Three rows of 1 a round, raised by 10 by the update after each insert: 3 + 10 * (3 + 2 + 1).
    const std::vector<std::tuple<std::string, int, int>> expected = {
        {"n0", 3, 63}, {"n1", 3, 63}, {"t0", 3, 6}, {"t1", 3, 6}};
    std::vector<std::tuple<std::string, int, int>> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetString(0), rs.GetInt(1), rs.GetInt(2));
    EXPECT_EQ(rows, expected);
}

// Texts are bound where they are: each run of a kept statement stores and
// finds its own texts, also once those of the run before are gone and their
// memory holds other texts.
TEST_F(SQLite3ConnTest, EachRunOfAKeptStatementStoresAndFindsItsOwnTexts)
{
    const Rowkeep::CSQLite3Statement insert("INSERT INTO Item (Name, Count) VALUES (?, ?)");
    const auto name = [](int i) { return "a name longer than any short text, number " + std::to_string(i); };
    for (int i = 0; i < 5; ++i)
        m_conn.Execute(insert, {name(i), i});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        CSQLite3Recordset rs;
        m_conn.Execute("SELECT Count FROM Item WHERE Name = ?", {name(i)}, rs);
        ASSERT_EQ(rs.RowCount(), 1);
        EXPECT_EQ(rs.GetInt(0), i);
    }
}

TEST_F(SQLite3ConnTest, FailingStatementsThrowAndLeaveTheTableAsItWas)
{
    m_conn.Execute("INSERT INTO Item (ID, Name) VALUES (?, ?)", {1, "kept"});
    struct Case
    {
        const char* what;
        std::string sql;
        CSQLite3Params params;
        int code;
        std::string message;
    };
    const Case cases[] = {
        {"syntax error", "INSERT INTO Item VALUES (1,, 2)", {}, SQLITE_ERROR, "syntax error"},
        {"missing table", "DELETE FROM Missing", {}, SQLITE_ERROR, "no such table: Missing"},
        {"duplicate key",
         "INSERT INTO Item (ID, Name) VALUES (?, ?)",
         {1, "other"},
         SQLITE_CONSTRAINT_PRIMARYKEY,
         "UNIQUE constraint failed: Item.ID"},
        {"too few parameters", "UPDATE Item SET Name = ? WHERE ID = ?", {"lost"}, SQLITE_RANGE, "parameters"},
        {"too many parameters", "DELETE FROM Item WHERE ID = ?", {1, 2}, SQLITE_RANGE, "parameters"},
        {"a second statement", "DELETE FROM Item; DROP TABLE Item", {}, SQLITE_ERROR, "more than one statement"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CSQlite3Error error = ErrorOf([&] { m_conn.Execute(c.sql, c.params); });
        EXPECT_EQ(error.Code(), c.code);
        EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        EXPECT_EQ(std::string(error.what()), error.Message());

        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT ID, Name FROM Item", rs));
        ASSERT_EQ(rs.RowCount(), 1);
        EXPECT_EQ(rs.GetString(1), "kept");
    }
}

TEST_F(SQLite3ConnTest, FailedQueryLeavesNoRows)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});
    CSQLite3Recordset rs;
    m_conn.Execute("SELECT ID FROM Item", rs);
    ASSERT_FALSE(rs.IsEOF());

    const CSQlite3Error error = ErrorOf([&] { m_conn.Execute("SELECT ID FROM Item WHERE Nope = ?", {1}, rs); });
    EXPECT_EQ(error.Code(), SQLITE_ERROR);
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetInt(0), 0);
}

TEST_F(SQLite3ConnTest, BlankTextAndTrailingSeparatorsRunAsOneStatement)
{
    EXPECT_TRUE(m_conn.Execute("  -- nothing to do\n"));
    EXPECT_TRUE(m_conn.Execute("INSERT INTO Item (ID) VALUES (?);  ; -- done\n", {1}));
    EXPECT_EQ(CountRows(), 1);
}

TEST_F(SQLite3ConnTest, ScriptsRunInOrderAndReportTheFailingStatement)
{
    ASSERT_TRUE(m_conn.ExecuteScript("INSERT INTO Item (ID) VALUES (1); INSERT INTO Item (ID) VALUES (2);"));
    EXPECT_EQ(CountRows(), 2);

    const CSQlite3Error error =
        ErrorOf([&] { m_conn.ExecuteScript("INSERT INTO Item (ID) VALUES (3); INSERT INTO Item (ID) VALUES (1);"); });
    EXPECT_EQ(error.Code(), SQLITE_CONSTRAINT_PRIMARYKEY);
    EXPECT_EQ(error.Message(), "UNIQUE constraint failed: Item.ID");
    EXPECT_EQ(CountRows(), 3);  // statements before the failing one stay done
}

TEST_F(SQLite3ConnTest, OpenFailureLeavesTheConnectionClosed)
{
    struct Case
    {
        const char* what;
        std::string path;
        bool readOnly;
        std::string vfs;
        int code;
    };
    const Case cases[] = {
        {"missing directory", DataPath("missing/dir/test.db"), false, "", SQLITE_CANTOPEN},
        {"missing file, read-only", DataPath("absent.db"), true, "", SQLITE_CANTOPEN},
        {"unknown VFS", DataPath("other.db"), false, "no-such-vfs", SQLITE_ERROR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSQLite3Conn conn;
        const CSQlite3Error openError = ErrorOf([&] { conn.Open(c.path, c.readOnly, c.vfs); });
        EXPECT_EQ(openError.Code() & 0xff, c.code);
        EXPECT_FALSE(openError.Message().empty());
        EXPECT_FALSE(conn.IsOpen());

        CSQLite3Recordset rs;
        for (const CSQlite3Error& error :
             {ErrorOf([&] { conn.Execute("SELECT 1"); }), ErrorOf([&] { conn.Execute("SELECT 1", rs); }),
              ErrorOf([&] { conn.ExecuteScript("SELECT 1;"); })}) {
            EXPECT_EQ(error.Message(), "database is not open");
        }
        EXPECT_TRUE(rs.IsEOF());
        EXPECT_FALSE(conn.Begin());
        EXPECT_FALSE(conn.Commit());
        EXPECT_EQ(conn.LastInsertRowID(), 0);
        EXPECT_EQ(conn.Changes(), 0);
    }
}

// The mark a reader compares before trusting rows it read earlier.
TEST_F(SQLite3ConnTest, TheWriteMarkMovesWithEveryKindOfWriteAndOnlyThen)
{
    CSQLite3Conn other;
    other.Open(DbPath(), false, "");
    struct Case
    {
        const char* what;
        std::function<void()> act;
        bool moves;
    };
    const Case cases[] = {
        {"a read of this connection", [&] { CountRows(); }, false},
        {"a read of another connection", [&] { CountRows(other); }, false},
        {"a row this connection writes", [&] { m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1}); }, true},
        {"a row another connection writes", [&] { other.Execute("UPDATE Item SET Count = ?", {4}); }, true},
        {"a table another connection makes", [&] { other.Execute("CREATE TABLE Other (ID INTEGER)"); }, true},
        {"a table this connection makes", [&] { m_conn.Execute("CREATE TABLE Mine (ID INTEGER)"); }, true},
        {"an update that changes no row", [&] { m_conn.Execute("DELETE FROM Item WHERE ID = ?", {99}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto before = m_conn.WriteMark();
        c.act();
        EXPECT_EQ(m_conn.WriteMark() != before, c.moves);
    }
    m_conn.Close();
    EXPECT_EQ(m_conn.WriteMark(), (std::array<std::int64_t, 3>{}));
}

TEST_F(SQLite3ConnTest, ReadOnlyConnectionReadsButDoesNotWrite)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});
    CSQLite3Conn reader;
    reader.Open(DbPath(), true, "");
    EXPECT_EQ(CountRows(reader), 1);
    const CSQlite3Error error = ErrorOf([&] { reader.Execute("DELETE FROM Item"); });
    EXPECT_EQ(error.Code() & 0xff, SQLITE_READONLY);
    EXPECT_EQ(CountRows(), 1);
}

TEST_F(SQLite3ConnTest, CommitPublishesAndRollbackDiscards)
{
    CSQLite3Conn reader;
    reader.Open(DbPath(), true, "");

    ASSERT_TRUE(m_conn.Begin());
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {2});
    EXPECT_EQ(CountRows(reader), 0);
    ASSERT_TRUE(m_conn.Commit());
    EXPECT_EQ(CountRows(reader), 2);

    ASSERT_TRUE(m_conn.Begin());
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {3});
    m_conn.Execute("DELETE FROM Item WHERE ID = ?", {1});
    EXPECT_EQ(CountRows(), 2);
    ASSERT_TRUE(m_conn.Rollback());
    EXPECT_EQ(CountRows(), 2);
    EXPECT_EQ(CountRows(reader), 2);
}

// A failed COMMIT may leave the transaction open, so its caller asks.
TEST_F(SQLite3ConnTest, InTransactionTellsWhetherATransactionIsOpen)
{
    EXPECT_FALSE(m_conn.InTransaction());
    ASSERT_TRUE(m_conn.Begin());
    EXPECT_TRUE(m_conn.InTransaction());
    ASSERT_TRUE(m_conn.Commit());
    EXPECT_FALSE(m_conn.InTransaction());
    ASSERT_TRUE(m_conn.Begin());
    ASSERT_TRUE(m_conn.Rollback());
    EXPECT_FALSE(m_conn.InTransaction());
    m_conn.Close();
    EXPECT_FALSE(m_conn.InTransaction()) << "closed";
}

TEST_F(SQLite3ConnTest, CloseRollsBackAnOpenTransactionAndLeavesTheConnectionClosed)
{
    ASSERT_TRUE(m_conn.Begin());
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});

    m_conn.Close();
    m_conn.Close();

    EXPECT_FALSE(m_conn.IsOpen());
    CSQLite3Conn reader;
    reader.Open(DbPath(), true, "");
    EXPECT_EQ(CountRows(reader), 0);
}

TEST_F(SQLite3ConnTest, MisplacedTransactionCallsReturnFalseWithoutThrowing)
{
    EXPECT_FALSE(m_conn.Commit());
    EXPECT_FALSE(m_conn.Rollback());
    ASSERT_TRUE(m_conn.Begin());
    EXPECT_FALSE(m_conn.Begin());
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});
    EXPECT_TRUE(m_conn.Commit());
    EXPECT_FALSE(m_conn.Commit());
    EXPECT_EQ(CountRows(), 1);
}

// Several threads share one connection, as the client's threads share each
// database, writing single rows and batches bracketed by Begin and Commit.
// Whichever thread's Begin wins, the others' rows join its transaction.
TEST_F(SQLite3ConnTest, SharedConnectionLosesNoRowAcrossThreads)
{
    const int kThreads = 4;
    const int kBatches = 10;
    const int kRowsPerBatch = 5;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int n = 0; n < kThreads; ++n) {
        threads.emplace_back([&, n] {
            for (int batch = 0; batch < kBatches; ++batch) {
                const bool inTransaction = batch % 2 == 0;
                if (inTransaction)
                    m_conn.Begin();
                for (int row = 0; row < kRowsPerBatch; ++row) {
                    try {
                        m_conn.Execute("INSERT INTO Item (Name, Count) VALUES (?, ?)",
                                       {"thread " + std::to_string(n), batch * kRowsPerBatch + row});
                    } catch (const CSQlite3Error&) {
                        ++failures;
                    }
                }
                if (inTransaction)
                    m_conn.Commit();
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(failures.load(), 0);
    CSQLite3Conn reader;
    reader.Open(DbPath(), true, "");
    CSQLite3Recordset rs;
    reader.Execute("SELECT Name, COUNT(DISTINCT Count) FROM Item GROUP BY Name ORDER BY Name", rs);
    ASSERT_EQ(rs.RowCount(), kThreads);
    for (int n = 0; n < kThreads; ++n, rs.Next()) {
        EXPECT_EQ(rs.GetString(0), "thread " + std::to_string(n));
        EXPECT_EQ(rs.GetInt(1), kBatches * kRowsPerBatch);
    }
}

TEST_F(SQLite3ConnTest, EachThreadGetsTheErrorOfItsOwnStatement)
{
    m_conn.Execute("INSERT INTO Item (ID) VALUES (?)", {1});
    struct Failure
    {
        const char* sql;
        int code;
        const char* message;
    };
    const Failure failures[] = {
        {"INSERT INTO Item (ID) VALUES (1)", SQLITE_CONSTRAINT_PRIMARYKEY, "UNIQUE constraint failed: Item.ID"},
        {"SELECT * FROM Missing", SQLITE_ERROR, "no such table: Missing"},
    };
    const int kRounds = 200;
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (int n = 0; n < 4; ++n) {
        const Failure& failure = failures[n % 2];
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                try {
                    m_conn.Execute(failure.sql);
                    ++mismatches;
                } catch (const CSQlite3Error& error) {
                    if (error.Code() != failure.code || error.Message() != failure.message)
                        ++mismatches;
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// Every test starts without a database key and leaves none behind.
class SQLite3ConnKeyTest : public SQLite3TestDb
{
protected:
    void SetUp() override
    {
        CSQLite3Conn::SetStaticKey("");
        SQLite3TestDb::SetUp();
    }
    void TearDown() override
    {
        CSQLite3Conn::SetStaticKey("");
        SQLite3TestDb::TearDown();
    }

    // The files under the data directory whose bytes hold text.
    QStringList FilesHolding(const std::string& text) const
    {
        QStringList found;
        QDirIterator files(DataDir(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(QByteArray::fromStdString(text)))
                found.append(file.fileName());
        }
        return found;
    }

    QByteArray DbBytes() const
    {
        QFile file(QString::fromStdString(DbPath()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
};

TEST_F(SQLite3ConnKeyTest, TheKeyReachesConnectionsOpenedAfterItAndNoEarlierOne)
{
    CSQLite3Conn before;
    before.Open(DbPath(), false, "");
    EXPECT_FALSE(before.IsKeyed());

    CSQLite3Conn::SetStaticKey("first key");
    CSQLite3Conn after;
    EXPECT_FALSE(after.IsKeyed()) << "a connection that is not open has no key";
    after.Open(DbPath(), true, "");
    EXPECT_TRUE(after.IsKeyed());
    EXPECT_FALSE(before.IsKeyed()) << "an open connection keeps what it was opened with";
    EXPECT_FALSE(m_conn.IsKeyed());

    // Reopening takes the key in force; clearing it reaches only later connections.
    before.Open(DbPath(), false, "");
    EXPECT_TRUE(before.IsKeyed());
    CSQLite3Conn::SetStaticKey("");
    CSQLite3Conn cleared;
    cleared.Open(DbPath(), false, "");
    EXPECT_FALSE(cleared.IsKeyed());
    EXPECT_TRUE(after.IsKeyed());
    after.Close();
    EXPECT_FALSE(after.IsKeyed());
}

TEST_F(SQLite3ConnKeyTest, TheKeyLeavesNoTraceInTheLogOrAnyFileOfTheDataDirectory)
{
    const std::string key = "kq3V-database-key-7Hx9Zp";
    const std::string marker = "row-marker-5Rt2";
    LogCapture log;
    CSQLite3Conn::SetStaticKey(key);
    {
        CSQLite3Conn conn;
        conn.Open(DbPath(), false, "");
        ASSERT_TRUE(conn.IsKeyed());
        // A session of writes as the log loop makes them: batches in transactions,
        // a failing statement and a transaction call in the wrong place.
        for (int batch = 0; batch < 5; ++batch) {
            conn.Begin();
            for (int row = 0; row < 20; ++row)
                conn.Execute("INSERT INTO Item (Name, Count) VALUES (?, ?)", {marker, row});
            if (batch == 2) {
                EXPECT_TRUE(QFile::exists(QString::fromStdString(DbPath() + "-journal")));
                EXPECT_EQ(FilesHolding(key), QStringList()) << "while the journal is there";
            }
            conn.Commit();
        }
        EXPECT_THROW(conn.Execute("INSERT INTO Missing VALUES (1)"), CSQlite3Error);
        conn.Commit();
        EXPECT_EQ(CountRows(conn), 100);
    }
    m_conn.Close();

    EXPECT_EQ(FilesHolding(key), QStringList());
    // The search reads the files: the rows written are found, not encrypted at rest.
    EXPECT_EQ(FilesHolding(marker), QStringList{QString::fromStdString(DbPath())});
    EXPECT_TRUE(log.Contains("Database key set")) << log.Text();
    EXPECT_FALSE(log.Contains(key)) << log.Text();
    EXPECT_TRUE(log.Contains("COMMIT failed")) << "the misplaced commit was logged: " << log.Text();
}

TEST_F(SQLite3ConnKeyTest, WhatIsLoggedOfAKeyDoesNotTellItsLength)
{
    std::string logged[2];
    const std::string keys[] = {"k", std::string(300, 'x')};
    for (int i = 0; i < 2; ++i) {
        LogCapture log;
        CSQLite3Conn::SetStaticKey(keys[i]);
        logged[i] = log.Text();
    }
    EXPECT_FALSE(logged[0].empty());
    EXPECT_EQ(logged[0], logged[1]);
    EXPECT_EQ(logged[1].find("300"), std::string::npos);
}

// This SQLite does not encrypt, so no key, wrong or missing, is ever applied
// to a file: each opening reads the rows written before and leaves the file
// byte for byte as it was.
TEST_F(SQLite3ConnKeyTest, AnyKeyOpensAnExistingDatabaseWholeAndUnchanged)
{
    CSQLite3Conn::SetStaticKey("key it was written with");
    m_conn.Open(DbPath(), false, "");
    for (int row = 0; row < 30; ++row)
        m_conn.Execute("INSERT INTO Item (Name) VALUES (?)", {"kept"});
    m_conn.Close();
    const QByteArray written = DbBytes();
    ASSERT_GT(written.size(), 0);

    struct Case
    {
        const char* what;
        std::string key;
        bool readOnly;
    };
    const Case cases[] = {
        {"the same key", "key it was written with", false},
        {"a wrong key", "some other key", false},
        {"no key", "", false},
        {"a wrong key, read-only", "some other key", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSQLite3Conn::SetStaticKey(c.key);
        CSQLite3Conn conn;
        ASSERT_NO_THROW(conn.Open(DbPath(), c.readOnly, ""));
        EXPECT_EQ(conn.IsKeyed(), !c.key.empty());
        EXPECT_EQ(CountRows(conn), 30);
        conn.Close();
        EXPECT_EQ(DbBytes(), written);
    }
}

}  // namespace sq_lite3_conn_test
}  // namespace corvane::test
