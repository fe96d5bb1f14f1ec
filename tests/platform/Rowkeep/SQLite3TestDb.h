#pragma once

#include "Rowkeep/SQLite3Conn.h"
#include "support/DataDirTest.h"

namespace corvane::test {

// A fresh database file in the test's data directory, opened and holding one
// empty table Item.
class SQLite3TestDb : public DataDirTest
{
protected:
    void SetUp() override
    {
        DataDirTest::SetUp();
        m_conn.Open(DbPath(), false, "");
        m_conn.ExecuteScript(
            "CREATE TABLE Item (ID INTEGER PRIMARY KEY, Name TEXT, Count INTEGER, Big INTEGER, Ratio REAL,"
            " OccurTime TEXT, DayTime TEXT);\n"
            "CREATE INDEX ItemOccurTime ON Item (OccurTime);\n");
    }

    std::string DbPath() const { return DataPath("test.db"); }

    int CountRows(Rowkeep::CSQLite3Conn& conn)
    {
        Rowkeep::CSQLite3Recordset rs;
        conn.Execute("SELECT COUNT(*) FROM Item", rs);
        return rs.GetInt(0);
    }
    int CountRows() { return CountRows(m_conn); }

    Rowkeep::CSQLite3Conn m_conn;
};

}  // namespace corvane::test
