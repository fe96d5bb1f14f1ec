#include "Rowkeep/SQLite3Row.h"

#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"

#include <sqlite3.h>

namespace Rowkeep {

CSQLite3Row::CSQLite3Row(sqlite3_stmt* statement) : m_pStatement(statement), m_nColumns(sqlite3_column_count(statement))
{
}

// SQLite's own conversions give (int) of the 64-bit value.
std::int32_t CSQLite3Row::GetInt(int column) const
{
    return static_cast<std::int32_t>(GetInt64(column));
}

std::int64_t CSQLite3Row::GetInt64(int column) const
{
    return HasColumn(column) ? sqlite3_column_int64(m_pStatement, column) : 0;
}

std::optional<std::int64_t> CSQLite3Row::GetInteger(int column) const
{
    if (!HasColumn(column) || sqlite3_column_type(m_pStatement, column) != SQLITE_INTEGER)
        return std::nullopt;
    return sqlite3_column_int64(m_pStatement, column);
}

std::string CSQLite3Row::GetString(int column) const
{
    return std::string(Text(column));
}

std::int64_t CSQLite3Row::GetDateTime(int column) const
{
    return ParseStoredTime(Text(column), Foundry::TimeUtil::StrDatetime2TimeT);
}

std::string_view CSQLite3Row::Text(int column) const
{
    if (!HasColumn(column))
        return {};
    // The text first, then its length: asking for the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_pStatement, column));
    if (text == nullptr)
        return {};
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_pStatement, column)));
}

bool CSQLite3Row::HasColumn(int column) const
{
    if (column >= 0 && column < m_nColumns)
        return true;
    FOUNDRY_LOG_ERROR("Rowkeep", "No column %d in a row of %d columns; read as empty.", column, m_nColumns);
    return false;
}

std::int64_t ParseStoredTime(std::string_view text, bool (*parse)(std::string_view, std::int64_t&))
{
    std::int64_t t = 0;
    if (text.empty() || parse(text, t))
        return t;
    FOUNDRY_LOG_WARN("Rowkeep", "Unreadable time text '%.*s'; read as 0.", static_cast<int>(text.size()), text.data());
    return 0;
}

}  // namespace Rowkeep
