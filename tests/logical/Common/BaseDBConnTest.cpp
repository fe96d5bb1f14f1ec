#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

#include "libFoundry/DataFolderWrites.h"
#include "libFoundry/SetAsideDatabases.h"
#include "logical/Common/BaseDBConn.h"
#include "support/DamagedDatabase.h"
#include "support/DataDirTest.h"
#include "support/FaultyDisk.h"
#include "support/FileMode.h"
#include "support/HeardWrites.h"
#include "support/HeldDatabase.h"
#include "support/LogCapture.h"

namespace base_db_conn_test {

using corvane::CBaseDBConn;
using corvane::test::FaultyDisk;
using corvane::test::FileMode;
using corvane::test::HeardWrites;
using corvane::test::HeldDatabase;
using corvane::test::kOwnerReadWrite;
using corvane::test::ShortBusyTimeout;
using Foundry::CSetAsideDatabases;

class BaseDBConnTest : public corvane::test::DataDirTest
{
protected:
    void SetUp() override
    {
        corvane::test::DataDirTest::SetUp();
        CSetAsideDatabases::Take();  // what earlier tests set aside
    }

    QStringList KeptAside(const QString& name) const
    {
        return QDir(DataDir()).entryList({name + ".damaged-*"}, QDir::Files);
    }

    // A table of some hundred pages, so that its middle lies well inside the file.
    static void FillPages(CBaseDBConn& conn)
    {
        ASSERT_TRUE(conn.Execute("CREATE TABLE Filler (Data BLOB)"));
        ASSERT_TRUE(conn.Begin());
        for (int i = 0; i < 200; ++i)
            conn.Execute("INSERT INTO Filler VALUES (randomblob(1500))");
        ASSERT_TRUE(conn.Commit());
    }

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

    const QStringList aside = KeptAside("System");
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(ReadFile(DataDir() + aside.front()), garbage);
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    EXPECT_EQ(CountRows(conn, "Sample"), 1);

    const std::vector<Foundry::SetAsideDatabase> told = CSetAsideDatabases::Take();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].Name, "System");
    EXPECT_EQ(told[0].KeptAs, DataPath(aside.front()));
    EXPECT_TRUE(CSetAsideDatabases::Take().empty()) << "told once";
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
    EXPECT_FALSE(conn.Commit());
    EXPECT_TRUE(log.Contains("without a transaction"));
    EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
}

// A transaction that cannot be committed tells its caller, leaves none of its
// rows behind and leaves the connection free for the next one.
TEST_F(BaseDBConnTest, FailedCommitReachesTheCallerAndRollsBackWhole)
{
    const struct
    {
        const char* name;
        FaultyDisk::Fault fault;
        bool deferredConstraint;
    } cases[] = {
        {"the disk is full", FaultyDisk::Fault::FullAtCommit, false},
        {"the disk fails to write", FaultyDisk::Fault::WriteError, false},
        {"a deferred constraint fails", FaultyDisk::Fault::None, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataDir() + "Entity");
        FaultyDisk disk;
        CBaseDBConn conn("Entity");
        ASSERT_TRUE(conn.Execute("PRAGMA foreign_keys = ON"));
        ASSERT_TRUE(conn.Execute("CREATE TABLE Parent (ID INTEGER PRIMARY KEY)"));
        ASSERT_TRUE(
            conn.Execute("CREATE TABLE Child (ParentID INTEGER REFERENCES Parent (ID) "
                         "DEFERRABLE INITIALLY DEFERRED)"));
        ASSERT_TRUE(conn.Execute("INSERT INTO Parent VALUES (1)"));

        ASSERT_TRUE(conn.Begin());
        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO Parent VALUES (2)"));
        EXPECT_TRUE(conn.Execute("INSERT INTO Child VALUES (?)", {c.deferredConstraint ? 9 : 2}));
        EXPECT_TRUE(conn.Commit()) << "an inner commit does not reach the database";
        disk.Set(c.fault);
        corvane::test::LogCapture log;
        EXPECT_FALSE(conn.Commit());
        disk.Set(FaultyDisk::Fault::None);

        EXPECT_TRUE(log.Contains("ERROR Vexl Commit on database Entity failed; the transaction was rolled back."))
            << log.Text();
        EXPECT_EQ(CountRows(conn, "Parent"), 1);
        EXPECT_EQ(CountRows(conn, "Child"), 0);
        // Another thread is not held up by what is left of it.
        std::thread other([&conn] { EXPECT_TRUE(conn.Execute("INSERT INTO Parent VALUES (3)")); });
        other.join();
        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO Parent VALUES (4)"));
        EXPECT_TRUE(conn.Commit());
        EXPECT_EQ(CountRows(conn, "Parent"), 3);
    }
}

// The System database's writes (settings, accounts, logins) reach the
// operator through the data directory's watch: told when the disk takes none
// of them, and when one goes in again outside a transaction or with its
// commit. Reads say nothing either way.
TEST_F(BaseDBConnTest, AConnectionWithAWriterTellsWhenTheDiskTakesNoneOfItsWritesAndWhenItTakesThemAgain)
{
    using Foundry::CDataFolderWrites;
    const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
    const std::vector<std::string>& heard = watch.Lines();
    FaultyDisk disk;
    CBaseDBConn untold("Local");
    CBaseDBConn conn("Entity", CDataFolderWrites::Writer::SystemDatabase);
    ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    ASSERT_TRUE(untold.Execute("CREATE TABLE Sample (ID INTEGER)"));
    EXPECT_TRUE(heard.empty());

    disk.Set(FaultyDisk::Fault::Full);
    EXPECT_FALSE(untold.Execute("INSERT INTO Sample VALUES (1)"));
    EXPECT_TRUE(heard.empty()) << "a connection without a writer tells nothing";
    EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    EXPECT_EQ(heard, std::vector<std::string>{"stopped: database or disk is full"});
    EXPECT_EQ(CountRows(conn, "Sample"), 0) << "a read goes in, and says nothing";
    EXPECT_EQ(heard.size(), 1u);

    disk.Set(FaultyDisk::Fault::FullAtCommit);
    ASSERT_TRUE(conn.Begin());
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (2)"));
    EXPECT_EQ(heard.size(), 1u) << "not in until it commits";
    EXPECT_FALSE(conn.Commit());
    EXPECT_EQ(heard.size(), 1u);

    disk.Set(FaultyDisk::Fault::None);
    ASSERT_TRUE(conn.Begin());
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (3)"));
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(conn.Commit());
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped: database or disk is full", "goes on"}));

    disk.Set(FaultyDisk::Fault::WriteError);
    EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (4)"));
    disk.Set(FaultyDisk::Fault::None);
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (5)"));
    EXPECT_EQ(heard, (std::vector<std::string>{"stopped: database or disk is full", "goes on",
                                               "stopped: disk I/O error", "goes on"}));
}

// A transaction whose writes the disk did not take is not committed as
// written: its Commit gives false with the disk's reason, nothing of it
// stays, and the watch hears "goes on" only once a write really goes in.
TEST_F(BaseDBConnTest, ATransactionWithAWriteTheDiskDidNotTakeFailsWholeAndIsNotToldAsWritten)
{
    using Foundry::CDataFolderWrites;
    const struct
    {
        const char* name;
        FaultyDisk::Fault fault;
        const char* reason;  // SQLite's
    } cases[] = {
        {"the file is opened for reading only", FaultyDisk::Fault::ReadOnly, "attempt to write a readonly database"},
        {"the disk is full", FaultyDisk::Fault::Full, "database or disk is full"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataDir() + "Entity");
        FaultyDisk disk;
        CBaseDBConn conn("Entity", CDataFolderWrites::Writer::SystemDatabase);
        ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
        ASSERT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));
        disk.Set(c.fault);
        conn.Reopen();
        const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
        const std::vector<std::string>& heard = watch.Lines();
        corvane::test::LogCapture log;

        ASSERT_TRUE(conn.Begin());
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (2)"));
        EXPECT_FALSE(conn.Execute("UPDATE Sample SET ID = 3"));
        EXPECT_FALSE(conn.Commit());
        EXPECT_EQ(CBaseDBConn::LastDiskFailure(), c.reason) << "the commit's reason";
        EXPECT_TRUE(log.Contains("ERROR Vexl A transaction on database Entity did not reach it whole.")) << log.Text();
        EXPECT_EQ(heard, std::vector<std::string>{std::string("stopped: ") + c.reason});
        EXPECT_EQ(CountRows(conn, "Sample"), 1);

        disk.Set(FaultyDisk::Fault::None);
        conn.Reopen();
        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (4)"));
        EXPECT_TRUE(conn.Commit());
        EXPECT_EQ(heard, (std::vector<std::string>{std::string("stopped: ") + c.reason, "goes on"}));
        EXPECT_EQ(CountRows(conn, "Sample"), 2);
    }
}

// A database file the system gave for reading only when it was opened (one
// of another user, a read-only mount) is opened anew by the first write, on
// its own or in a transaction, once the file can be written: no restart is
// needed. While it cannot, the writes fail without opening it again.
TEST_F(BaseDBConnTest, AConnectionGivenItsFileForReadingOnlyWritesOnceTheFileCanBeWritten)
{
    using Foundry::CDataFolderWrites;
    const char reopened[] = "INFO Vexl Database Entity can be written again; it is opened anew for writing.";
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "on its own");
        QFile::remove(DataDir() + "Entity");
        FaultyDisk disk;
        CBaseDBConn conn("Entity", CDataFolderWrites::Writer::SystemDatabase);
        ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
        disk.Set(FaultyDisk::Fault::ReadOnly);
        conn.Reopen();
        const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
        const std::vector<std::string>& heard = watch.Lines();
        corvane::test::LogCapture log;

        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)"));
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (2)"));
        EXPECT_FALSE(log.Contains(reopened)) << "not while the file cannot be written";

        disk.Set(FaultyDisk::Fault::None);
        if (inTransaction) {
            ASSERT_TRUE(conn.Begin());
        }
        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (3)"));
        if (inTransaction) {
            EXPECT_TRUE(conn.Commit());
        }
        EXPECT_EQ(heard, (std::vector<std::string>{"stopped: attempt to write a readonly database", "goes on"}));
        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (4)"));
        EXPECT_EQ(CountRows(conn, "Sample"), 2);
        EXPECT_EQ(Occurrences(log.Text(), reopened), 1) << log.Text();
    }
}

// A write that fails for the disk's reason may have had SQLite roll the
// whole transaction back; the writes after it are refused instead of going
// in on their own, so a failed Commit leaves none of the batch on disk and
// a retried batch writes it once. The next transaction is whole again.
TEST_F(BaseDBConnTest, AfterAWriteTheDiskDidNotTakeTheTransactionRefusesItsLaterWrites)
{
    const struct
    {
        const char* name;
        FaultyDisk::Fault fault;
        const char* reason;  // SQLite's
    } cases[] = {
        {"the disk is full", FaultyDisk::Fault::Full, "database or disk is full"},
        {"the disk fails to write", FaultyDisk::Fault::JournalWriteError, "disk I/O error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataDir() + "Entity");
        FaultyDisk disk;
        CBaseDBConn conn("Entity");
        ASSERT_TRUE(conn.Execute("CREATE TABLE First (ID INTEGER)"));
        ASSERT_TRUE(conn.Execute("CREATE TABLE Second (ID INTEGER)"));
        corvane::test::LogCapture log;

        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO First VALUES (1)"));
        disk.Set(c.fault);
        EXPECT_FALSE(conn.Execute("INSERT INTO Second VALUES (1)")) << "its page is not journalled yet";
        disk.Set(FaultyDisk::Fault::None);
        EXPECT_FALSE(conn.Execute("INSERT INTO First VALUES (2)"));
        EXPECT_EQ(CBaseDBConn::LastDiskFailure(), c.reason) << "a refused write gives the lost one's reason";
        EXPECT_FALSE(conn.Execute(Rowkeep::CSQLite3Statement("INSERT INTO Second VALUES (2)"), {}));
        EXPECT_EQ(CountRows(conn, "First"), 0) << "a read still runs";
        EXPECT_FALSE(conn.Commit());
        EXPECT_TRUE(log.Contains("ERROR Vexl A write to database Entity was refused: its transaction was lost (" +
                                 std::string(c.reason) + ")."))
            << log.Text();

        EXPECT_EQ(CountRows(conn, "First"), 0);
        EXPECT_EQ(CountRows(conn, "Second"), 0);
        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO First VALUES (3)"));
        EXPECT_TRUE(conn.Commit());
        EXPECT_TRUE(conn.Execute("INSERT INTO First VALUES (4)")) << "outside a transaction";
        EXPECT_EQ(CountRows(conn, "First"), 2);
    }
}

// Reopening for writing checks the file anew; a busy file or an I/O error
// says nothing about it, so it is never set aside for them, and a reopening
// that fails leaves the connection open for reading as it was. A later
// write tries again and goes in once the file opens and checks sound.
TEST_F(BaseDBConnTest, AReopeningForWritingThatFailsLeavesTheConnectionAsItWasAndIsTriedAgain)
{
    using Foundry::CDataFolderWrites;
    const struct
    {
        const char* name;
        FaultyDisk::Fault fault;
    } cases[] = {
        {"the file is busy", FaultyDisk::Fault::Busy},
        {"the disk fails to lock", FaultyDisk::Fault::LockError},
        {"the file cannot be opened", FaultyDisk::Fault::CannotOpen},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataDir() + "System");
        FaultyDisk disk;
        CBaseDBConn conn("System", CDataFolderWrites::Writer::SystemDatabase);
        ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
        ASSERT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));
        disk.Set(FaultyDisk::Fault::ReadOnly);
        conn.Reopen();
        const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
        const std::vector<std::string>& heard = watch.Lines();
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (2)"));

        disk.Set(c.fault);
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (2)"));
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (3)")) << "tried again, and fails again";
        disk.Set(FaultyDisk::Fault::None);
        EXPECT_TRUE(KeptAside("System").isEmpty());
        EXPECT_TRUE(CSetAsideDatabases::Take().empty());
        EXPECT_TRUE(conn.IsOpen());
        EXPECT_EQ(CountRows(conn, "Sample"), 1) << "read as before";

        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (4)"));
        EXPECT_EQ(CountRows(conn, "Sample"), 2);
        EXPECT_EQ(heard, (std::vector<std::string>{"stopped: attempt to write a readonly database", "goes on"}));
        conn.Reopen();
        EXPECT_EQ(CountRows(conn, "Sample"), 2) << "kept in the file";
    }
}

// A transaction that cannot begin is lost as one whose write the disk did
// not take: its writes are refused up to its Commit, also once the file is
// free again, so that nothing of it lands and a retried batch writes once.
// The System database's watch hears why, another program's lock included.
TEST_F(BaseDBConnTest, ATransactionThatCannotBeginRefusesItsWritesAndFailsItsCommit)
{
    using Foundry::CDataFolderWrites;
    enum class Hold
    {
        TestDisk,
        OtherProgram,
    };
    const struct
    {
        const char* name;
        Hold hold;
        FaultyDisk::Fault fault;
        const char* reason;  // SQLite's
        const char* told;
    } cases[] = {
        {"the disk fails to lock", Hold::TestDisk, FaultyDisk::Fault::LockError, "disk I/O error", "disk I/O error"},
        {"the test disk's file is busy", Hold::TestDisk, FaultyDisk::Fault::Busy, "database is locked",
         "another program holds the System database"},
        {"another program holds the file", Hold::OtherProgram, FaultyDisk::Fault::None, "database is locked",
         "another program holds the System database"},
    };
    const ShortBusyTimeout timeout;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataDir() + "System");
        FaultyDisk disk;
        CBaseDBConn conn("System", CDataFolderWrites::Writer::SystemDatabase);
        ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
        const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
        corvane::test::LogCapture log;

        {
            std::unique_ptr<HeldDatabase> other;
            if (c.hold == Hold::OtherProgram) {
                other = std::make_unique<HeldDatabase>(DataDir() + "System");
                ASSERT_TRUE(other->IsHeld());
            }
            disk.Set(c.fault);
            EXPECT_FALSE(conn.Begin());
            disk.Set(FaultyDisk::Fault::None);
        }
        EXPECT_FALSE(conn.Begin()) << "an inner Begin of a lost transaction";
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)")) << "refused, though the file is free now";
        EXPECT_FALSE(conn.Execute(Rowkeep::CSQLite3Statement("INSERT INTO Sample VALUES (2)"), {}));
        EXPECT_EQ(CountRows(conn, "Sample"), 0) << "a read still runs";
        EXPECT_FALSE(conn.Commit());
        EXPECT_FALSE(conn.Commit());
        EXPECT_TRUE(CBaseDBConn::LastFailureMayPass()) << "a batch may be tried again";

        EXPECT_TRUE(log.Contains("ERROR Vexl No transaction could be opened on database System.")) << log.Text();
        EXPECT_TRUE(log.Contains("ERROR Vexl A write to database System was refused: its transaction was lost (" +
                                 std::string(c.reason) + ")."))
            << log.Text();
        EXPECT_TRUE(log.Contains("ERROR Vexl A transaction on database System did not reach it whole.")) << log.Text();
        EXPECT_EQ(watch.Lines(), std::vector<std::string>{std::string("stopped: ") + c.told});
        EXPECT_EQ(CountRows(conn, "Sample"), 0) << "nothing of it landed";

        ASSERT_TRUE(conn.Begin());
        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (3)"));
        EXPECT_TRUE(conn.Commit()) << "the next one is whole again";
        EXPECT_EQ(CountRows(conn, "Sample"), 1);
        EXPECT_EQ(watch.Lines(), (std::vector<std::string>{std::string("stopped: ") + c.told, "goes on"}));
    }
}

// A write outside a transaction that meets another program's lock past the
// busy timeout is told as a write the disk did not take.
TEST_F(BaseDBConnTest, AWriteThatMeetsAnotherProgramsLockIsToldUntilOneGoesIn)
{
    using Foundry::CDataFolderWrites;
    const ShortBusyTimeout timeout;
    CBaseDBConn conn("System", CDataFolderWrites::Writer::SystemDatabase);
    ASSERT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
    const HeardWrites watch({CDataFolderWrites::Writer::SystemDatabase});
    {
        const HeldDatabase other(DataDir() + "System");
        ASSERT_TRUE(other.IsHeld());
        EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)"));
    }
    EXPECT_EQ(watch.Lines(), std::vector<std::string>{"stopped: another program holds the System database"});
    EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (2)"));
    EXPECT_EQ(watch.Lines(),
              (std::vector<std::string>{"stopped: another program holds the System database", "goes on"}));
    EXPECT_EQ(CountRows(conn, "Sample"), 1);
}

TEST_F(BaseDBConnTest, AFailureSaysWhetherRunningTheStatementAgainMaySucceed)
{
    FaultyDisk disk;
    CBaseDBConn conn("Local");
    conn.Execute("CREATE TABLE Sample (ID INTEGER PRIMARY KEY)");
    conn.Execute("INSERT INTO Sample VALUES (1)");
    const struct
    {
        const char* name;
        FaultyDisk::Fault fault;
        const char* sql;
        bool succeeds;
        bool mayPass;
    } cases[] = {
        {"it succeeded", FaultyDisk::Fault::None, "INSERT INTO Sample VALUES (2)", true, false},
        {"a constraint refused it", FaultyDisk::Fault::None, "INSERT INTO Sample VALUES (1)", false, false},
        {"it is not SQL", FaultyDisk::Fault::None, "INSERT INTO Nowhere VALUES (1)", false, false},
        {"the disk is full", FaultyDisk::Fault::Full, "INSERT INTO Sample VALUES (3)", false, true},
        {"the disk fails to write", FaultyDisk::Fault::WriteError, "INSERT INTO Sample VALUES (3)", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        disk.Set(c.fault);
        EXPECT_EQ(conn.Execute(c.sql), c.succeeds);
        disk.Set(FaultyDisk::Fault::None);
        EXPECT_EQ(CBaseDBConn::LastFailureMayPass(), c.mayPass);
    }
    EXPECT_EQ(CountRows(conn, "Sample"), 2);
}

// The open check reads the header and the schema only; a statement that
// reaches the damage has the file kept aside and replaced, and the writes
// after it go into a new, empty database. Inside a transaction, that
// transaction is lost: its later writes are refused up to its Commit.
TEST_F(BaseDBConnTest, DamageFoundByARunningStatementHasTheFileKeptAsideAndReplaced)
{
    for (const bool inTransaction : {false, true}) {
        SCOPED_TRACE(inTransaction ? "in a transaction" : "on its own");
        CBaseDBConn conn("Local");
        FillPages(conn);
        ASSERT_TRUE(corvane::test::DamageMiddlePage(DataDir() + "Local"));
        const std::string damaged = ReadFile(DataDir() + "Local");
        ASSERT_NE(corvane::test::QuickCheck(DataDir() + "Local"), "ok");
        corvane::test::LogCapture log;
        conn.Reopen();
        EXPECT_TRUE(KeptAside("Local").isEmpty()) << "the damage does not show when it opens";

        if (inTransaction) {
            ASSERT_TRUE(conn.Begin());
        }
        Rowkeep::CSQLite3Recordset rs;
        EXPECT_FALSE(conn.Execute("SELECT COUNT(*) FROM Filler", rs));
        EXPECT_TRUE(CBaseDBConn::LastFailureMayPass());
        EXPECT_TRUE(log.Contains("data base error, error code: 11")) << log.Text();
        EXPECT_FALSE(conn.Execute("SELECT COUNT(*) FROM Filler", rs)) << "the new database has no such table";
        if (inTransaction) {
            // The new file would keep the transaction's tail without its head.
            EXPECT_FALSE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
            EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)"));
            EXPECT_FALSE(conn.Commit()) << "what it did before the damage was found is gone";
            EXPECT_TRUE(
                log.Contains("ERROR Vexl A write to database Local was refused: its transaction was lost "
                             "(database disk image is malformed)."))
                << log.Text();
            EXPECT_FALSE(conn.Execute("SELECT COUNT(*) FROM Sample", rs)) << "none of it is in the new file";
        }
        EXPECT_TRUE(conn.Execute("CREATE TABLE Sample (ID INTEGER)"));
        EXPECT_TRUE(conn.Execute("INSERT INTO Sample VALUES (1)"));

        const QStringList kept = KeptAside("Local");
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(ReadFile(DataDir() + kept[0]), damaged) << "kept as it was";
        EXPECT_EQ(corvane::test::QuickCheck(DataDir() + "Local"), "ok");
        EXPECT_EQ(CountRows(conn, "Sample"), 1);
        const std::vector<Foundry::SetAsideDatabase> told = CSetAsideDatabases::Take();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].Name, "Local");
        EXPECT_EQ(told[0].KeptAs, DataPath(kept[0]));
        QFile::remove(DataDir() + kept[0]);
    }
}

TEST_F(BaseDBConnTest, FilesSetAsideWithinOneSecondKeepDistinctNames)
{
    CBaseDBConn conn("System");
    for (int i = 0; i < 3; ++i) {
        conn.Execute("CREATE TABLE IF NOT EXISTS Sample (ID INTEGER)");
        conn.SetAsideDamaged();
    }
    EXPECT_EQ(KeptAside("System").size(), 3);
    EXPECT_EQ(CSetAsideDatabases::Take().size(), 3u);
    EXPECT_FALSE(conn.Execute("INSERT INTO Sample VALUES (1)")) << "a new, empty database";
}

}  // namespace base_db_conn_test
