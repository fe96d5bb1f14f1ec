#include "SQLite3TestDb.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/TimeUtil.h"

namespace corvane::test {
namespace sq_lite3_row_test {

using Rowkeep::CSQLite3Recordset;
using Rowkeep::CSQLite3Row;
using Rowkeep::CSQLite3Value;
using Rowkeep::CSQlite3Error;

using SQLite3RowTest = SQLite3TestDb;

struct ReadBack
{
    std::int32_t integer;
    std::int64_t wide;
    std::string text;
    std::int64_t time;
};

// A row read in place converts each value as the record set, which keeps a
// copy, converts it: the readers of the log tables moved from one to the other.
TEST_F(SQLite3RowTest, ValuesReadInPlaceAsTheRecordSetReadsThem)
{
    const std::string timeText = Foundry::TimeUtil::TimeT2StrDatetime(1709208000);
    const struct
    {
        const char* what;
        CSQLite3Value value;
    } cases[] = {
        {"an integer", -42},
        {"an integer above 32 bits", 4294967301LL},
        {"a real", 2.75},
        {"a text", std::string("O'Brien")},
        {"a text with a zero byte", std::string("a\0b", 3)},
        {"a numeric text", std::string("12abc")},
        {"a time text", timeText},
        {"a text that is no time", std::string("yesterday")},
        {"an empty text", std::string()},
        {"a NULL", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT ?1", {c.value}, rs));
        std::vector<ReadBack> rows;
        ASSERT_TRUE(m_conn.Execute("SELECT ?1", {c.value}, [&rows](const CSQLite3Row& row) {
            rows.push_back({row.GetInt(0), row.GetInt64(0), row.GetString(0), row.GetDateTime(0)});
        }));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].integer, rs.GetInt(0));
        EXPECT_EQ(rows[0].wide, rs.GetInt64(0));
        EXPECT_EQ(rows[0].text, rs.GetString(0));
        EXPECT_EQ(rows[0].time, rs.GetDateTime(0));
    }
}

TEST_F(SQLite3RowTest, ColumnsOutsideTheRowReadAsZeroOrEmpty)
{
    std::vector<ReadBack> rows;
    m_conn.Execute("SELECT 7, 'seven'", {}, [&rows](const CSQLite3Row& row) {
        for (int column : {-1, 2, 1000})
            rows.push_back({row.GetInt(column), row.GetInt64(column), row.GetString(column), row.GetDateTime(column)});
        rows.push_back({row.GetInt(0), row.GetInt64(0), row.GetString(1), 0});
    });
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].integer, 0);
        EXPECT_EQ(rows[i].wide, 0);
        EXPECT_EQ(rows[i].text, "");
        EXPECT_EQ(rows[i].time, 0);
    }
    EXPECT_EQ(rows[3].integer, 7) << "the row is still readable";
    EXPECT_EQ(rows[3].text, "seven");
}

// The rows come in the query's order as it reaches them; a row that fails
// ends the query with the error, after the rows before it were read.
TEST_F(SQLite3RowTest, RowsComeInOrderUntilTheQueryFails)
{
    const long long smallest = -9223372036854775807LL - 1;
    m_conn.Execute("INSERT INTO Item (ID, Big) VALUES (?, ?), (?, ?), (?, ?), (?, ?)", {3, 30, 1, 10, 2, 20, 4, smallest});
    std::vector<int> ids;
    const auto collect = [&ids](const CSQLite3Row& row) { ids.push_back(row.GetInt(0)); };

    EXPECT_TRUE(m_conn.Execute("SELECT ID FROM Item WHERE ID < ? ORDER BY ID", {4}, collect));
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    ids.clear();
    // abs() of the smallest integer overflows at the last row.
    EXPECT_THROW(m_conn.Execute("SELECT ID, abs(Big) FROM Item ORDER BY ID", {}, collect), CSQlite3Error);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

    ids.clear();
    EXPECT_THROW(m_conn.Execute("SELECT ID FROM Item WHERE Nope = ?", {1}, collect), CSQlite3Error);
    EXPECT_TRUE(ids.empty());
    EXPECT_EQ(CountRows(), 4) << "the connection goes on after a failed query";
}

}  // namespace sq_lite3_row_test
}  // namespace corvane::test
