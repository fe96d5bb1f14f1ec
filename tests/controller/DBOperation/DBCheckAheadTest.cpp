#include "controller/DBOperation/DBCheckAhead.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QFile>

#include "Dataloom/DBCheckOperation.h"
#include "Dataloom/InformationMgr.h"
#include "Rowkeep/SQLite3Conn.h"
#include "controller/DBOperation/DBCheckImpl.h"
#include "libFoundry/SetAsideDatabases.h"
#include "support/DamagedDatabase.h"
#include "support/DataDirTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace db_check_ahead_test {

using Foundry::CSetAsideDatabases;

void RunSql(const std::string& path, const char* sql)
{
    Rowkeep::CSQLite3Conn conn;
    conn.Open(path, false, std::string());
    conn.Execute(sql);
}

class DBCheckAheadTest : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_path = DataPath("Checked");
        RunSql(m_path, "CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
        // Pages enough to damage one in the middle.
        RunSql(m_path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500) "
                       "INSERT INTO Grouping (ID, Name) SELECT i, printf('Gate %0100d', i) FROM n");
    }

    std::string m_path;
};

// Only a sound file that is still the one checked counts; whatever happens
// to it meanwhile, the check where the database opens runs again.
TEST_F(DBCheckAheadTest, OnlyASoundFileUnchangedSinceItsCheckCountsAndOnlyOnce)
{
    const struct
    {
        const char* what;
        std::function<void(const std::string&)> before;  // the worker starts after it
        std::function<void(const std::string&)> after;   // before the file is asked for
        bool counts;
    } cases[] = {
        {"sound and unchanged", {}, {}, true},
        {"a row written after", {}, [](const std::string& p) { RunSql(p, "UPDATE Grouping SET Name = 'Door'"); }, false},
        {"replaced by another database", {},
         [](const std::string& p) {
             ASSERT_TRUE(QFile::remove(QString::fromStdString(p)));
             RunSql(p, "CREATE TABLE Grouping (ID INTEGER PRIMARY KEY, Name TEXT)");
         },
         false},
        {"removed", {}, [](const std::string& p) { ASSERT_TRUE(QFile::remove(QString::fromStdString(p))); }, false},
        {"damaged inside", [](const std::string& p) { ASSERT_TRUE(DamageMiddlePage(QString::fromStdString(p))); }, {},
         false},
        {"no database",
         [](const std::string& p) {
             QFile file(QString::fromStdString(p));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write(QByteArray("this is no database; ").repeated(300));
         },
         {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_path + "-" + std::to_string(&c - cases);
        ASSERT_TRUE(QFile::copy(QString::fromStdString(m_path), QString::fromStdString(path)));
        if (c.before)
            c.before(path);
        CDBCheckAhead ahead;
        ahead.Start({path, DataPath("Missing")});
        ahead.Settle();
        if (c.after)
            c.after(path);

        EXPECT_EQ(ahead.TakeSound(path), c.counts);
        EXPECT_FALSE(ahead.TakeSound(path)) << "counts once";
        EXPECT_FALSE(ahead.TakeSound(DataPath("Missing")));
    }
}

TEST_F(DBCheckAheadTest, NothingCountsOnceDroppedOrForAFileNotChecked)
{
    CDBCheckAhead ahead;
    EXPECT_FALSE(ahead.TakeSound(m_path)) << "not started";
    ahead.Start({m_path});
    ahead.Drop();
    EXPECT_FALSE(ahead.TakeSound(m_path));
    ahead.Start({m_path});
    EXPECT_FALSE(ahead.TakeSound(m_path)) << "started once";
}

// The start's own check: a database damaged as the start begins is still
// found, logged and set aside by the database step, in that order.
TEST_F(DBCheckAheadTest, TheStartStillSetsADamagedDatabaseAsideWithItsLogLinesInOrder)
{
    Dataloom::CInformationMgr().ClearEventList();
    CSetAsideDatabases::Take();
    ASSERT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    const std::string entity = DataPath("Entity");
    ASSERT_TRUE(DamageMiddlePage(QString::fromStdString(entity)));
    LogCapture log;

    CDBCheckImpl::StartCheckAhead();
    EXPECT_EQ(Dataloom::CDBCheckOperation(new CDBCheckImpl).Exec(), 0);
    CDBCheckImpl::DropCheckAhead();

    const std::string text = log.Text();
    const std::string checked = "ERROR Holt Database " + entity + " fails its check";
    const std::size_t found = text.find(checked);
    const std::size_t setAside = text.find("ERROR Vexl Database " + entity + " is damaged; it was moved to");
    ASSERT_NE(found, std::string::npos) << text;
    ASSERT_NE(setAside, std::string::npos) << text;
    EXPECT_LT(found, setAside);
    EXPECT_EQ(text.find(checked, found + 1), std::string::npos) << "told once";
    EXPECT_EQ(QuickCheck(QString::fromStdString(entity)), "ok");
    EXPECT_EQ(CSetAsideDatabases::Take().size(), 1u);
    EXPECT_EQ(text.find("System fails"), std::string::npos) << "the sound ones are not told";
    Dataloom::CInformationMgr().CloseAllNotices();
    Dataloom::CInformationMgr().ClearEventList();
}

}  // namespace db_check_ahead_test
}  // namespace corvane::test
