#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "logical/Common/BaseDBConn.h"
#include "support/DataDirTest.h"
#include "support/FileMode.h"
#include "support/LogCapture.h"

namespace base_db_conn_test {

using corvane::CBaseDBConn;
using corvane::test::FileMode;
using corvane::test::kOwnerReadWrite;

class BaseDBConnTest : public corvane::test::DataDirTest
{
protected:
    std::string ReadFile(const QString& path) const
    {
        std::ifstream file(path.toStdString(), std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    static int Occurrences(const std::string& text, const std::string& part)
    {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }

    static int CountRows(CBaseDBConn& conn, const std::string& table)
    {
        Rowkeep::CSQLite3Recordset rs;
        conn.Execute("SELECT COUNT(*) FROM " + table, rs);
        return rs.GetInt(0);
    }
};

TEST_F(BaseDBConnTest, MissingDatabaseIsCreatedInTheDataDirectory)
{
    CBaseDBConn conn("Entity");
    EXPECT_TRUE(conn.IsOpen());
    EXPECT_EQ(conn.GetFilePath(), DataPath("Entity"));
    EXPECT_TRUE(QFile::exists(DataDir() + "Entity"));
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER, Name TEXT)"));
    EXPECT_EQ(conn.QueryMax("Sample"), 0);
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (?, ?)", {7, "it's"}));
    EXPECT_EQ(conn.QueryMax("Sample"), 7);
}

TEST_F(BaseDBConnTest, ExistingDatabaseIsOpenedAsItIs)
{
    {
        CBaseDBConn conn("Local");
        conn.Execute("CREATE TABLE Sample (ID INTEGER)");
        conn.Execute("INSERT INTO Sample VALUES (1)");
    }
    CBaseDBConn reopened("Local");
    EXPECT_EQ(CountRows(reopened, "Sample"), 1);
}

TEST_F(BaseDBConnTest, DamagedDatabaseIsKeptAsideAndReplaced)
{
    const std::string garbage = "this file was a database once\n" + std::string(4096, '\x7f');
    std::ofstream(DataPath("System"), std::ios::binary) << garbage;

    corvane::test::LogCapture log;
    CBaseDBConn conn("System");
    EXPECT_TRUE(log.Contains("FATAL Vexl data base error, error code: 26"));
    EXPECT_TRUE(log.Contains("moved to"));

    const QStringList aside = QDir(DataDir()).entryList({"System.damaged-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(DataDir() + aside.front()), garbage);
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    EXPECT_EQ(CountRows(conn, "Sample"), 1);
}

TEST_F(BaseDBConnTest, DatabaseThatCannotBeOpenedFailsEveryStatementWithALog)
{
    ASSERT_TRUE(QDir(DataDir()).mkdir("Entity"));  // a folder stands where the file should be

    corvane::test::LogCapture log;
    CBaseDBConn conn("Entity");
    EXPECT_FALSE(conn.IsOpen());
    EXPECT_FALSE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    Rowkeep::CSQLite3Recordset rs;
    EXPECT_FALSE(conn.Execute("SELECT 1", rs));
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(conn.QueryMax("Sample"), 0);
    EXPECT_TRUE(log.Contains("FATAL Vexl data base error, error code:"));
    EXPECT_TRUE(QDir(DataDir() + "Entity").exists());  // nothing was removed
}

// The System database holds the users' password digests.
TEST_F(BaseDBConnTest, DatabasesAndTheirJournalsAreReadableByTheirOwnerOnly)
{
    corvane::test::LogCapture log;
    CBaseDBConn conn("System");
    EXPECT_EQ(FileMode(DataDir() + "System"), kOwnerReadWrite);

    conn.Begin();
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    ASSERT_TRUE(QFile::exists(DataDir() + "System-journal")) << "written inside the transaction";
    EXPECT_EQ(FileMode(DataDir() + "System-journal"), kOwnerReadWrite);
    conn.Commit();
    EXPECT_FALSE(log.Contains("private")) << "nothing to report for a new database: " << log.Text();
}

TEST_F(BaseDBConnTest, AnExistingDatabaseOpenToOthersIsMadePrivateOnceWithALogLine)
{
    {
        CBaseDBConn conn("System");
        conn.Execute("CREATE TABLE Sample (ID INTEGER)");
        conn.Execute("INSERT INTO Sample VALUES (1)");
    }
    const QString path = DataDir() + "System";
    ASSERT_TRUE(QFile::setPermissions(
        path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));

    corvane::test::LogCapture log;
    {
        CBaseDBConn conn("System");
        EXPECT_EQ(FileMode(path), kOwnerReadWrite);
        EXPECT_EQ(CountRows(conn, "Sample"), 1) << "the rows are kept";
    }
    CBaseDBConn again("System");
    const std::string line = "WARN Vexl Database " + DataPath("System") + " was readable by other users";
    EXPECT_EQ(Occurrences(log.Text(), line), 1) << log.Text();
}

TEST_F(BaseDBConnTest, FailedStatementIsLoggedAndLeavesTheTableAsItWas)
{
    CBaseDBConn conn("Local");
    conn.Execute("CREATE TABLE Sample (ID INTEGER PRIMARY KEY)");
    conn.Execute("INSERT INTO Sample VALUES (1)");
    corvane::test::LogCapture log;
    EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    EXPECT_TRUE(log.Contains("data base error, error code: 1555, error message: UNIQUE constraint failed"));
    EXPECT_EQ(CountRows(conn, "Sample"), 1);
}

// Another thread's statement waits for the transaction to end instead of
// joining it; nested transactions end with the outermost commit.
TEST_F(BaseDBConnTest, TransactionBelongsToTheThreadThatBeganIt)
{
    CBaseDBConn conn("Entity");
    conn.Execute("CREATE TABLE Sample (ID INTEGER, Writer TEXT)");

    conn.Begin();
    conn.Begin();
    conn.Execute("INSERT INTO Sample VALUES (1, 'owner')");
    std::atomic<bool> otherDone{false};
    std::thread other([&] {
        conn.Execute("INSERT INTO Sample VALUES (2, 'other')");
        otherDone = true;
    });
    conn.Commit();  // inner: the transaction goes on
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(otherDone);
    conn.Commit();
    other.join();
    EXPECT_TRUE(otherDone);
    EXPECT_EQ(CountRows(conn, "Sample"), 2);
}

TEST_F(BaseDBConnTest, CommitWithoutTransactionIsLoggedAndHarmless)
{
    CBaseDBConn conn("Entity");
    corvane::test::LogCapture log;
    conn.Commit();
    EXPECT_TRUE(log.Contains("without a transaction"));
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
}

}  // namespace base_db_conn_test
