#include "controller/DBOperation/DBUtil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include "DatabaseTest.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Common/SystemDBConn.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_util_test {

CBaseDBConn& Entity()
{
    return *Foundry::CSingleton<CEntityDBConn>::Instance();
}

CBaseDBConn& System()
{
    return *Foundry::CSingleton<CSystemDBConn>::Instance();
}

CBaseDBConn& Local()
{
    return *Foundry::CSingleton<CLocalDBConn>::Instance();
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::int64_t Count(CBaseDBConn& db, const std::string& table)
{
    Rowkeep::CSQLite3Recordset rs;
    EXPECT_TRUE(db.Execute("SELECT COUNT(*) FROM " + table, rs));
    return rs.GetInt64(0);
}

class DBUtilTest : public DatabaseTest
{
protected:
    // One row in a table of each database.
    static void FillDatabases()
    {
        ASSERT_TRUE(Entity().Execute("INSERT INTO Grouping (ID, Name) VALUES (1, 'Lobby')"));
        ASSERT_TRUE(System().Execute("INSERT INTO System (LogRetentionTime) VALUES (9)"));
        ASSERT_TRUE(Local().Execute("INSERT INTO SystemLog (LogType, OccurTime) VALUES (0, 100)"));
    }

    QString Path(const char* name) const { return DataDir() + name; }

    // Where the database was kept aside (its companions beside it, with their
    // suffixes); empty unless exactly one place.
    QString KeptAside(const char* name) const
    {
        const QRegularExpression dated(QString("^") + name + "\\.reverted-\\d{8}-\\d{6}");
        QSet<QString> kept;
        for (const QString& entry : QDir(DataDir()).entryList({QString(name) + ".reverted-*"}, QDir::Files))
            kept.insert(dated.match(entry).captured(0));
        return kept.size() == 1 && !kept.begin()->isEmpty() ? DataDir() + *kept.begin() : QString();
    }
};

TEST_F(DBUtilTest, TheEntityAndSystemDatabasesAreKeptAsideAndStartAgainEmptyAndTheLocalOneStays)
{
    FillDatabases();
    const QByteArray entity = ReadFile(Path("Entity"));
    const QByteArray system = ReadFile(Path("System"));
    const QByteArray local = ReadFile(Path("Local"));
    QString message = "untouched";
    LogCapture log;

    EXPECT_TRUE(CDBUtil::RevertDefaultDB(message));
    EXPECT_EQ("untouched", message);
    EXPECT_FALSE(log.Contains("Failed to remove file"));

    EXPECT_EQ(0, Count(Entity(), "Grouping")) << "the entity database is a fresh one";
    EXPECT_EQ(0, Count(System(), "System")) << "the system database is a fresh one";
    EXPECT_EQ(1, Count(Local(), "SystemLog"));
    EXPECT_EQ(ReadFile(Path("Local")), local);
    // Nothing is deleted: each is kept, as it was, under a dated name.
    EXPECT_EQ(ReadFile(KeptAside("Entity")), entity);
    EXPECT_EQ(ReadFile(KeptAside("System")), system);
    EXPECT_TRUE(QDir(DataDir()).entryList({"Local.*"}).isEmpty());
    // What is written now lands in the files of the data directory, not in the kept ones.
    ASSERT_TRUE(Entity().Execute("INSERT INTO Grouping (ID, Name) VALUES (2, 'Gate')"));
    Entity().Reopen();
    EXPECT_EQ(1, Count(Entity(), "Grouping"));
    EXPECT_EQ(ReadFile(KeptAside("Entity")), entity);
}

TEST_F(DBUtilTest, MissingFilesAreLoggedOneByOneAndTheRevertStillSucceeds)
{
    ASSERT_TRUE(QFile::remove(Path("Entity")));
    ASSERT_TRUE(QFile::remove(Path("System")));
    QString message;
    LogCapture log;

    EXPECT_TRUE(CDBUtil::RevertDefaultDB(message));
    for (const char* name : {"Entity", "System"}) {
        EXPECT_TRUE(
            log.Contains("WARN Vexl RevertDefaultDB, Failed to remove file error, file: " + Path(name).toStdString()))
            << log.Text();
        EXPECT_TRUE(QFile::exists(Path(name))) << "created afresh by its connection";
    }
    EXPECT_TRUE(QFile::exists(Path("Local")));
}

// A journal beside the database belongs to it: left in place it would be
// played back into the fresh database, so it goes aside with it, also when
// the database itself is gone.
TEST_F(DBUtilTest, CompanionsGoAsideWithTheirDatabase)
{
    ASSERT_TRUE(QFile::remove(Path("System")));
    for (const char* name : {"Entity-journal", "System-wal"}) {
        QFile companion(Path(name));
        ASSERT_TRUE(companion.open(QIODevice::WriteOnly));
        companion.write(QByteArray("left over by ") + name);
    }
    QString message;

    EXPECT_TRUE(CDBUtil::RevertDefaultDB(message));

    EXPECT_EQ(ReadFile(KeptAside("Entity") + "-journal"), "left over by Entity-journal");
    EXPECT_EQ(ReadFile(KeptAside("System") + "-wal"), "left over by System-wal");
    EXPECT_FALSE(QFile::exists(Path("Entity-journal")));
    EXPECT_FALSE(QFile::exists(Path("System-wal")));
    EXPECT_EQ(0, Count(Entity(), "Grouping"));
}

}  // namespace db_util_test
}  // namespace corvane::test
