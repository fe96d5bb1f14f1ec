#include "logical/Local/LogQuery.h"

#include <algorithm>
#include <limits>

namespace corvane {

namespace {

// A limit beyond what SQLite counts is no limit at all.
std::int64_t LogQuerySqlLimit(unsigned long limit)
{
    const unsigned long largest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(std::min(limit, largest));
}

}  // namespace

LogQuery LogQuery::Counting(const char* table)
{
    return LogQuery(std::string("SELECT COUNT(*) FROM (SELECT 1 FROM ") + table + " WHERE ");
}

LogQuery& LogQuery::Text(const char* text)
{
    m_strSql += text;
    return *this;
}

LogQuery& LogQuery::Condition(const char* condition, Rowkeep::CSQLite3Value value)
{
    m_strSql += condition;
    m_params.push_back(std::move(value));
    return *this;
}

LogQuery& LogQuery::TimeRange(const char* column, std::int64_t begin, std::int64_t end)
{
    m_strSql += std::string(column) + " >= ? AND " + column + " <= ?";
    m_params.emplace_back(FileSessionUtil::DateTime(begin));
    m_params.emplace_back(FileSessionUtil::DateTime(end));
    return *this;
}

LogQuery& LogQuery::After(const char* timeColumn, const char* idColumn, std::int64_t time, std::int32_t id)
{
    const std::string column = timeColumn;
    m_strSql += "(" + column + " > ? OR (" + column + " = ? AND " + idColumn + " > ?))";
    const std::string stored = FileSessionUtil::DateTime(time);
    m_params.emplace_back(stored);
    m_params.emplace_back(stored);
    m_params.emplace_back(id);
    return *this;
}

LogQuery& LogQuery::InList(const char* column, const std::vector<unsigned>& values)
{
    if (values.empty())
        return Text("1 != 1");
    m_strSql += std::string(column) + " IN (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        m_strSql += i == 0 ? "?" : ", ?";
        m_params.emplace_back(static_cast<std::int32_t>(values[i]));
    }
    return Text(")");
}

LogQuery& LogQuery::Contains(const char* column, const std::string& text)
{
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\')
            pattern += '\\';
        pattern += c;
    }
    m_strSql += std::string(column) + " LIKE ? ESCAPE '\\'";
    m_params.emplace_back(pattern + "%");
    return *this;
}

LogQuery& LogQuery::InTimeOrder(const char* column, unsigned long limit)
{
    // A page's worth; a larger limit is seldom reached and grows as the rows come.
    constexpr unsigned long kMostReserved = 4096;
    m_nExpectedRows = std::min(limit, kMostReserved);
    m_strSql += std::string(" ORDER BY ") + column + ", rowid LIMIT ?";
    m_params.emplace_back(LogQuerySqlLimit(limit));
    return *this;
}

unsigned long LogQuery::CountUpTo(unsigned long limit)
{
    Condition(" LIMIT ?)", LogQuerySqlLimit(limit));
    Rowkeep::CSQLite3Recordset rs;
    if (!FileSessionUtil::RunQuery(m_strSql, m_params, rs) || rs.IsEOF())
        return 0;
    return static_cast<unsigned long>(std::max<std::int64_t>(rs.GetInt64(0), 0));
}

}  // namespace corvane
