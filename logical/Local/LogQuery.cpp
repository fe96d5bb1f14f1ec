#include "logical/Local/LogQuery.h"

#include <algorithm>
#include <limits>

namespace corvane {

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
    // A limit beyond what SQLite counts is no limit at all.
    const unsigned long largest = std::numeric_limits<std::int64_t>::max();
    m_strSql += std::string(" ORDER BY ") + column + ", rowid LIMIT ?";
    m_params.emplace_back(static_cast<std::int64_t>(std::min(limit, largest)));
    return *this;
}

}  // namespace corvane
