#include "Migrix/DBUpdate.h"

#include <gtest/gtest.h>

#include <functional>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "Migrix/NetSysUpdate.h"
#include "Migrix/ResourceSysUpdate.h"
#include "support/EarlierDatabase.h"

namespace db_update_test {

using corvane::test::ExecSql;
using corvane::test::QueryNumber;
using corvane::test::QueryText;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class DBUpdateTest : public ::testing::Test
{
protected:
    QString File(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    // A new, empty database of that name made by the SQL given.
    QString Database(const char* name, const std::string& sql) const
    {
        const QString path = File(name);
        QFile::remove(path);
        // An empty file is an empty database.
        EXPECT_TRUE(QFile(path).open(QIODevice::WriteOnly));
        EXPECT_TRUE(ExecSql(path, sql)) << name;
        return path;
    }

    // A work copy of the shipped system benchmark.
    QString NetSysWork() const
    {
        const QString work = File("work.db");
        QFile::remove(work);
        EXPECT_TRUE(QFile::copy(corvane::test::ShippedBenchmark(QStringLiteral("NetSys.db")), work));
        return work;
    }

    QTemporaryDir m_dir;
};

TEST_F(DBUpdateTest, AnOlderSystemDatabaseGainsTheNewColumnsAndKeepsTheBenchmarkVersion)
{
    const QString source = File("NetSys.db");
    corvane::test::WriteEarlierNetSys(source, "1.0.2.0");
    corvane::test::AddEarlierNetSysSample(source);
    const QString work = NetSysWork();

    Migrix::CNetSysUpdate update;
    ASSERT_TRUE(update.ImportData(source.toStdString(), work.toStdString(), 0)) << update.GetLastErrorMsg();

    EXPECT_EQ(QueryText(work,
                        "SELECT group_concat(CameraID || ':' || CameraName || ':' || StreamType, ',') "
                        "FROM (SELECT * FROM Cameras ORDER BY CameraID)"),
              "30:Lobby Door:0,31:Yard East:0");
    EXPECT_EQ(QueryText(work, "SELECT Detail FROM Logs WHERE LogID = 41"), "");
    EXPECT_EQ(QueryNumber(work, "SELECT COUNT(*) FROM Logs"), 3);
    EXPECT_EQ(QueryText(work, "SELECT UserName FROM Users WHERE UserID = 2"), "night");
    EXPECT_EQ(QueryText(work, "SELECT Major || '.' || Minor || '.' || Build || '.' || Revision FROM Version"),
              "1.0.4.0");
    EXPECT_TRUE(update.GetLastErrorMsg().empty());
}

struct RefusalCase
{
    const char* what;
    std::function<bool(const QString& source, const QString& target)> import;
};

TEST_F(DBUpdateTest, RefusedImportsLeaveTheTargetAsItWas)
{
    const QString newer = File("Newer.db");
    corvane::test::WriteEarlierNetSys(newer, "1.0.5.0");
    const QString resource = File("ResourceSys.db");
    corvane::test::WriteEarlierResourceSys(resource, "1.0.2.0");
    const QString older = File("Older.db");
    corvane::test::WriteEarlierNetSys(older, "1.0.2.0");
    corvane::test::AddEarlierNetSysSample(older);
    auto netSys = [](const QString& source, const QString& target, int mode) {
        Migrix::CNetSysUpdate update;
        const bool imported = update.ImportData(source.toStdString(), target.toStdString(), mode);
        EXPECT_EQ(imported, update.GetLastErrorMsg().empty());
        return imported;
    };
    const RefusalCase cases[] = {
        {"a newer source", [&](const QString&, const QString& target) { return netSys(newer, target, 0); }},
        {"a resource database as a system database",
         [&](const QString&, const QString& target) { return netSys(resource, target, 0); }},
        {"a system database as a resource database",
         [&](const QString&, const QString& target) {
             Migrix::CResourceSysUpdate update;
             return update.ImportData(older.toStdString(), target.toStdString(), 0);
         }},
        {"an unknown mode", [&](const QString&, const QString& target) { return netSys(older, target, 1); }},
        {"a missing source",
         [&](const QString&, const QString& target) { return netSys(File("Missing.db"), target, 0); }},
    };
    for (const RefusalCase& c : cases) {
        const QString target = NetSysWork();
        const QByteArray before = FileBytes(target);
        EXPECT_FALSE(c.import(QString(), target)) << c.what;
        EXPECT_EQ(FileBytes(target), before) << c.what;
    }
}

TEST_F(DBUpdateTest, AMissingTargetIsNotCreated)
{
    const QString source = File("NetSys.db");
    corvane::test::WriteEarlierNetSys(source, "1.0.2.0");
    const QString target = File("Absent.db");

    Migrix::CDBUpdate update;
    EXPECT_FALSE(update.ImportData(source.toStdString(), target.toStdString()));
    EXPECT_FALSE(update.GetLastErrorMsg().empty());
    EXPECT_FALSE(QFileInfo::exists(target));
}

// Tables are copied in name order: the rows of the first stay only if the
// second takes its rows too.
TEST_F(DBUpdateTest, ATableThatFailsUndoesTheWholeImport)
{
    const QString source = Database("source.db",
                                    "CREATE TABLE First (ID INTEGER PRIMARY KEY);"
                                    "INSERT INTO First VALUES (1), (2);"
                                    "CREATE TABLE Second (ID INTEGER PRIMARY KEY, Amount INTEGER);"
                                    "INSERT INTO Second VALUES (1, 5), (2, -5);");
    const QString target = Database("target.db",
                                    "CREATE TABLE First (ID INTEGER PRIMARY KEY);"
                                    "CREATE TABLE Second (ID INTEGER PRIMARY KEY, Amount INTEGER CHECK (Amount > 0));");

    Migrix::CDBUpdate update;
    EXPECT_FALSE(update.ImportData(source.toStdString(), target.toStdString()));
    EXPECT_NE(update.GetLastErrorMsg().find("Second"), std::string::npos) << update.GetLastErrorMsg();
    EXPECT_EQ(QueryNumber(target, "SELECT COUNT(*) FROM First"), 0);
    EXPECT_EQ(QueryNumber(target, "SELECT COUNT(*) FROM Second"), 0);
}

// A NULL where the benchmark wants a value takes the column's default.
TEST_F(DBUpdateTest, NullsOfTheOlderLayoutTakeTheDefaults)
{
    const QString source = File("NetSys.db");
    corvane::test::WriteEarlierNetSys(source, "1.0.2.0");
    ExecSql(source, "INSERT INTO Views VALUES (61, NULL, NULL)");
    const QString work = NetSysWork();

    Migrix::CNetSysUpdate update;
    ASSERT_TRUE(update.ImportData(source.toStdString(), work.toStdString(), 0)) << update.GetLastErrorMsg();
    EXPECT_EQ(QueryText(work, "SELECT ViewID || ':' || ViewName || ':' || WindowCount FROM Views"), "61::4");
}

// Replaced, every table both hold ends with the source's rows and only
// those, whether its rows have a key (accounts), have none (an account's
// rights, the one options row) or are none; joined, the target's rows stay
// but for those whose key a source row takes. A table the source lacks keeps
// its rows.
TEST_F(DBUpdateTest, SharedTablesHoldTheSourcesRowsReplacedOrJoinedAndOtherTablesKeepTheirs)
{
    using Rows = Migrix::CDBUpdate::TargetRows;
    const struct
    {
        Rows rows;
        const char* items;
        const char* rights;
        const char* options;
        const char* emptied;
    } cases[] = {
        {Rows::Replaced, "1:new:grey,2:two:grey", "2:1", "90", ""},
        {Rows::Joined, "1:new:grey,2:two:grey,3:own:blue", "2:2,2:3,3:5,2:1", "30,90", "7"},
    };
    for (const auto& c : cases) {
        const QString source = Database("source.db",
                                        "CREATE TABLE Item (ID INTEGER PRIMARY KEY, Name TEXT, Obsolete TEXT);"
                                        "INSERT INTO Item VALUES (1, 'new', 'x'), (2, 'two', 'y');"
                                        "CREATE TABLE Rights (UserID INTEGER NOT NULL, Type INTEGER NOT NULL);"
                                        "INSERT INTO Rights VALUES (2, 1);"
                                        "CREATE TABLE Options (Days INTEGER);"
                                        "INSERT INTO Options VALUES (90);"
                                        "CREATE TABLE Emptied (ID INTEGER PRIMARY KEY);"
                                        "CREATE TABLE OnlyInSource (ID INTEGER);"
                                        "INSERT INTO OnlyInSource VALUES (1);");
        const QString target =
            Database("target.db",
                     "CREATE TABLE Item (ID INTEGER PRIMARY KEY, Name TEXT, Colour TEXT NOT NULL DEFAULT 'grey');"
                     "INSERT INTO Item VALUES (1, 'old', 'red'), (3, 'own', 'blue');"
                     "CREATE TABLE Rights (UserID INTEGER NOT NULL, Type INTEGER NOT NULL);"
                     "INSERT INTO Rights VALUES (2, 2), (2, 3), (3, 5);"
                     "CREATE TABLE Options (Days INTEGER);"
                     "INSERT INTO Options VALUES (30);"
                     "CREATE TABLE Emptied (ID INTEGER PRIMARY KEY);"
                     "INSERT INTO Emptied VALUES (7);"
                     "CREATE TABLE OnlyInTarget (ID INTEGER);"
                     "INSERT INTO OnlyInTarget VALUES (8);");

        Migrix::CDBUpdate update(c.rows);
        ASSERT_TRUE(update.ImportData(source.toStdString(), target.toStdString())) << update.GetLastErrorMsg();
        const auto rows = [&](const char* table, const char* value) {
            return QueryText(target, std::string("SELECT group_concat(") + value + ", ',') FROM (SELECT * FROM " +
                                         table + " ORDER BY rowid)");
        };
        EXPECT_EQ(rows("Item", "ID || ':' || Name || ':' || Colour"), c.items);
        EXPECT_EQ(rows("Rights", "UserID || ':' || Type"), c.rights);
        EXPECT_EQ(rows("Options", "Days"), c.options);
        EXPECT_EQ(rows("Emptied", "ID"), c.emptied);
        EXPECT_EQ(rows("OnlyInTarget", "ID"), "8");
        EXPECT_EQ(QueryNumber(target, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'OnlyInSource'"), 0);
    }
}

}  // namespace db_update_test
