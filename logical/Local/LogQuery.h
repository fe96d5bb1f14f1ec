#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "Rowkeep/SQLite3Recordset.h"
#include "Rowkeep/SQLite3Value.h"
#include "logical/Local/FileSessionUtil.h"

namespace corvane {

// A query over a log table, built piece by piece so that the bound values
// always follow the order of their placeholders.
class LogQuery
{
public:
    // `head` is the statement up to its conditions, "SELECT ... WHERE ".
    explicit LogQuery(std::string head) : m_strSql(std::move(head)) {}
    // A query that counts the rows of `table` meeting its conditions; ended by CountUpTo.
    static LogQuery Counting(const char* table);

    LogQuery& Text(const char* text);
    // `condition` holds one placeholder, for `value`.
    LogQuery& Condition(const char* condition, Rowkeep::CSQLite3Value value);
    // "<column> >= begin AND <column> <= end".
    LogQuery& TimeRange(const char* column, std::int64_t begin, std::int64_t end);
    // The rows after (time, id) in time order: later in time, or in the same
    // second with a larger ID, so paging on misses none of that second.
    LogQuery& After(const char* timeColumn, const char* idColumn, std::int64_t time, std::int32_t id);
    // "<column> IN (...)" over values stored as signed 32-bit numbers; a
    // condition no row meets when there are none.
    LogQuery& InList(const char* column, const std::vector<unsigned>& values);
    // "<column> LIKE" the text anywhere in it; % and _ match only themselves.
    LogQuery& Contains(const char* column, const std::string& text);
    // Ends the query: at most `limit` rows, in time order, so that a caller
    // paging on from the last row's time misses no row of an earlier time.
    LogQuery& InTimeOrder(const char* column, unsigned long limit);

    // Ends and runs a Counting query: the number of rows, counted no further than `limit`.
    unsigned long CountUpTo(unsigned long limit);

    // Runs the query and appends the record `read` makes of each row, read
    // in place as the query steps; a failed query (logged by the connection)
    // appends none.
    template <class Record, class Read>
    void AppendRows(std::vector<Record>& records, Read read) const
    {
        std::vector<Record> found;
        found.reserve(m_nExpectedRows);
        if (!FileSessionUtil::RunQuery(m_strSql, m_params,
                                       [&](const Rowkeep::CSQLite3Row& row) { found.push_back(read(row)); }))
            return;
        if (records.empty())
            records = std::move(found);
        else
            records.insert(records.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }

private:
    std::string m_strSql;
    Rowkeep::CSQLite3Params m_params;
    // Room made for the rows at once, as far as the limit tells.
    std::size_t m_nExpectedRows = 0;
};

}  // namespace corvane
