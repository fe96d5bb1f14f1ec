#include "SQLite3TestDb.h"

#include "libFoundry/TimeUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane::test {
namespace sq_lite3_recordset_test {

using Rowkeep::CSQLite3Conn;
using Rowkeep::CSQLite3Recordset;
using Rowkeep::CSQLite3Value;

using SQLite3RecordsetTest = SQLite3TestDb;

TEST_F(SQLite3RecordsetTest, EveryParameterTypeBindsItsValue)
{
    struct Case
    {
        const char* what;
        CSQLite3Value value;
        const char* type;
        std::string text;
    };
    const Case cases[] = {
        {"int", -7, "integer", "-7"},
        {"char, promoted", 'A', "integer", "65"},
        {"unsigned int", 4000000000u, "integer", "4000000000"},
        {"long", -9000000000L, "integer", "-9000000000"},
        {"unsigned long", 18000000000UL, "integer", "18000000000"},
        {"long long", -9223372036854775807LL - 1, "integer", "-9223372036854775808"},
        {"unsigned long long above INT64_MAX keeps its bits", 18446744073709551615ULL, "integer", "-1"},
        {"bool", true, "integer", "1"},
        {"double", 2.5, "real", "2.5"},
        {"const char*", "it's", "text", "it's"},
        {"null const char*", static_cast<const char*>(nullptr), "null", ""},
        {"std::string", std::string("O'Brien"), "text", "O'Brien"},
        {"std::string with a zero byte", std::string("a\0b", 3), "text", std::string("a\0b", 3)},
        {"empty text is not NULL", std::string(), "text", ""},
        {"nullptr", nullptr, "null", ""},
        {"borrowed text with a zero byte", CSQLite3Value::Borrowed(std::string_view("a\0b", 3)), "text",
         std::string("a\0b", 3)},
        {"borrowed empty view is text, not NULL", CSQLite3Value::Borrowed(std::string_view()), "text", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT typeof(?1), ?1", {c.value}, rs));
        ASSERT_EQ(rs.RowCount(), 1);
        EXPECT_EQ(rs.GetString(0), c.type);
        EXPECT_EQ(rs.GetString(1), c.text);
    }
}

TEST_F(SQLite3RecordsetTest, StoredRowsReadBackExactly)
{
    const std::string name = "O'Brien's \"shop\"'; DROP TABLE Item; --";
    const std::string withZero("before\0after", 12);
    const std::int64_t big = 9007199254740993;  // not exact as a double
    const long long smallest = -9223372036854775807LL - 1;
    m_conn.Execute("INSERT INTO Item (ID, Name, Count, Big, Ratio) VALUES (?, ?, ?, ?, ?)", {1, name, 42, big, 0.125});
    m_conn.Execute("INSERT INTO Item (ID, Name, Count, Big, Ratio) VALUES (?, ?, ?, ?, ?)",
                   {2, withZero, nullptr, smallest, nullptr});

    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT ID, Name, Count, Big, Ratio FROM Item ORDER BY ID", rs));
    ASSERT_EQ(rs.RowCount(), 2);
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetInt(0), 1);
    EXPECT_EQ(rs.GetString(1), name);
    EXPECT_EQ(rs.GetString("name"), name);
    EXPECT_EQ(rs.GetInt(2), 42);
    EXPECT_EQ(rs.GetInt("Count"), 42);
    EXPECT_EQ(rs.GetInt64(3), big);
    EXPECT_EQ(rs.GetDouble(4), 0.125);
    EXPECT_EQ(rs.GetString(2), "42");  // converted as SQLite converts

    rs.Next();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetString(1), withZero);
    EXPECT_EQ(rs.GetInt(2), 0);
    EXPECT_EQ(rs.GetString(2), "");
    EXPECT_EQ(rs.GetInt64(3), smallest);
    EXPECT_EQ(rs.GetDouble(4), 0.0);

    rs.Next();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(CountRows(), 2);  // the quoted name did not end the statement
}

// Integers are kept as numbers, texts as SQLite's values: an integer reads
// through every getter as its decimal text does through SQLite's conversions.
TEST_F(SQLite3RecordsetTest, IntegersReadAsTheirTextsDo)
{
    const struct
    {
        long long value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-42, "-42"},
        {4294967301LL, "4294967301"},  // above 32 bits: GetInt keeps the low bits, as SQLite's does
        {-9223372036854775807LL - 1, "-9223372036854775808"},
        {9223372036854775807LL, "9223372036854775807"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CSQLite3Recordset rs;
        ASSERT_TRUE(m_conn.Execute("SELECT ?1, CAST(?1 AS TEXT)", {c.value}, rs));
        ASSERT_EQ(rs.RowCount(), 1);
        EXPECT_EQ(rs.GetString(0), c.text);
        EXPECT_EQ(rs.GetString(1), c.text);
        EXPECT_EQ(rs.GetInt64(0), c.value);
        EXPECT_EQ(rs.GetInt64(0), rs.GetInt64(1));
        EXPECT_EQ(rs.GetInt(0), rs.GetInt(1));
        EXPECT_EQ(rs.GetDouble(0), rs.GetDouble(1));
        EXPECT_EQ(rs.GetDateTime(0), 0) << "a number is no time text";
    }
}

TEST_F(SQLite3RecordsetTest, MaxIdOfAnEmptyTableReadsZero)
{
    CSQLite3Recordset rs;
    ASSERT_TRUE(m_conn.Execute("SELECT MAX(ID) FROM Item ", rs));
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetInt(0), 0);
    EXPECT_EQ(rs.GetInt64(0), 0);
    EXPECT_EQ(rs.GetString(0), "");
}

TEST_F(SQLite3RecordsetTest, ReadsOutsideTheRowsGiveZeroOrEmpty)
{
    CSQLite3Recordset fresh;
    EXPECT_TRUE(fresh.IsEOF());
    EXPECT_EQ(fresh.RowCount(), 0);
    EXPECT_EQ(fresh.GetInt(0), 0);
    EXPECT_EQ(fresh.GetString("Name"), "");
    fresh.Next();
    EXPECT_TRUE(fresh.IsEOF());

    m_conn.Execute("INSERT INTO Item (ID, Name, OccurTime) VALUES (?, ?, ?)", {7, "seven", "2024-01-01 00:00:00"});
    CSQLite3Recordset rs;
    m_conn.Execute("SELECT ID, Name FROM Item", rs);
    ASSERT_EQ(rs.RowCount(), 1);
    for (int column : {-1, 2, 1000}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(rs.GetInt(column), 0);
        EXPECT_EQ(rs.GetInt64(column), 0);
        EXPECT_EQ(rs.GetDouble(column), 0.0);
        EXPECT_EQ(rs.GetString(column), "");
        EXPECT_EQ(rs.GetDateTime(column), 0);
    }
    EXPECT_EQ(rs.GetInt("OccurTime"), 0);  // not among the selected columns
    EXPECT_EQ(rs.GetString("Missing"), "");
    EXPECT_EQ(rs.GetString("Name"), "seven");  // the row is still readable

    rs.Next();
    rs.Next();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetInt(0), 0);
    EXPECT_EQ(rs.GetString("Name"), "");
}

TEST_F(SQLite3RecordsetTest, RowsOutliveTheConnection)
{
    auto conn = std::make_unique<CSQLite3Conn>();
    conn->Open(DbPath(), false, "");
    conn->Execute("INSERT INTO Item (ID, Name) VALUES (?, ?), (?, ?)", {1, "one", 2, "two"});
    CSQLite3Recordset rs;
    conn->Execute("SELECT Name FROM Item ORDER BY ID", rs);
    conn.reset();

    ASSERT_EQ(rs.RowCount(), 2);
    EXPECT_EQ(rs.GetString(0), "one");
    rs.Next();
    EXPECT_EQ(rs.GetString(0), "two");
}

TEST_F(SQLite3RecordsetTest, TimesReadBackWhatTimeUtilWrote)
{
    using namespace Foundry::TimeUtil;
    // Midday times, clear of daylight-saving changes in any zone.
    const std::vector<std::int64_t> times = {43200, 1709208000, 2224756800};
    for (std::size_t i = 0; i < times.size(); ++i) {
        m_conn.Execute("INSERT INTO Item (ID, OccurTime, DayTime) VALUES (?, ?, ?)",
                       {i + 1, TimeT2StrDatetime(times[i]), TimeT2StrTime(times[i])});
    }
    m_conn.Execute("INSERT INTO Item (ID, OccurTime, DayTime) VALUES (?, ?, ?)", {99, "yesterday", "noon"});

    CSQLite3Recordset rs;
    m_conn.Execute("SELECT ID, OccurTime, DayTime FROM Item ORDER BY ID", rs);
    for (std::int64_t t : times) {
        SCOPED_TRACE(t);
        ASSERT_FALSE(rs.IsEOF());
        EXPECT_EQ(rs.GetDateTime(1), t);
        EXPECT_EQ(TimeT2StrTime(rs.GetTime(2)), TimeT2StrTime(t));
        rs.Next();
    }
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetDateTime(1), 0);
    EXPECT_EQ(rs.GetTime(2), 0);
}

TEST_F(SQLite3RecordsetTest, RangeQueriesCompareDatetimeTexts)
{
    using Foundry::TimeUtil::TimeT2StrDatetime;
    // Neighbours whose texts differ in every field, so a wrong form would misorder them.
    const std::int64_t base = 1704067200;  // around the start of 2024
    const std::vector<std::int64_t> times = {
        base - 86400 * 400, base - 1, base, base + 9, base + 10, base + 86400 * 280, base + 86400 * 300, 2224737015,
    };
    for (std::size_t i = 0; i < times.size(); ++i)
        m_conn.Execute("INSERT INTO Item (ID, OccurTime) VALUES (?, ?)", {i, TimeT2StrDatetime(times[i])});

    struct Case
    {
        std::int64_t begin;
        std::int64_t end;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {base, base + 10, {2, 3}},
        {base - 1, base + 86400 * 300, {1, 2, 3, 4, 5}},
        {base + 11, 2224737016, {5, 6, 7}},
        {base + 10, base + 10, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TimeT2StrDatetime(c.begin) + " to " + TimeT2StrDatetime(c.end));
        CSQLite3Recordset rs;
        m_conn.Execute("SELECT ID FROM Item WHERE OccurTime >= ? AND OccurTime < ? ORDER BY ID",
                       {TimeT2StrDatetime(c.begin), TimeT2StrDatetime(c.end)}, rs);
        std::vector<int> ids;
        for (; !rs.IsEOF(); rs.Next())
            ids.push_back(rs.GetInt(0));
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace sq_lite3_recordset_test
}  // namespace corvane::test
