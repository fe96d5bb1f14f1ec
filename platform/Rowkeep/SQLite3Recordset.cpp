#include "Rowkeep/SQLite3Recordset.h"

#include "Rowkeep/SQlite3Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"

#include <sqlite3.h>

namespace Rowkeep {

namespace {

// Reads a time text with one of the TimeUtil parsers; 0 for NULL or a text that does not parse.
std::int64_t ParseTime(const std::string& text, bool (*parse)(const std::string&, std::int64_t&))
{
    std::int64_t t = 0;
    if (text.empty() || parse(text, t))
        return t;
    FOUNDRY_LOG_WARN("Rowkeep", "Unreadable time text '%s'; read as 0.", text.c_str());
    return 0;
}

}  // namespace

void CSQLite3Recordset::ValueDeleter::operator()(sqlite3_value* value) const
{
    sqlite3_value_free(value);
}

CSQLite3Recordset::CSQLite3Recordset() = default;
CSQLite3Recordset::~CSQLite3Recordset() = default;
CSQLite3Recordset::CSQLite3Recordset(CSQLite3Recordset&&) noexcept = default;
CSQLite3Recordset& CSQLite3Recordset::operator=(CSQLite3Recordset&&) noexcept = default;

bool CSQLite3Recordset::IsEOF() const
{
    return m_nRow >= static_cast<std::size_t>(RowCount());
}

void CSQLite3Recordset::Next()
{
    if (!IsEOF())
        ++m_nRow;
}

int CSQLite3Recordset::RowCount() const
{
    return m_columnNames.empty() ? 0 : static_cast<int>(m_cells.size() / m_columnNames.size());
}

std::int32_t CSQLite3Recordset::GetInt(int column)
{
    sqlite3_value* value = Value(column);
    return value != nullptr ? sqlite3_value_int(value) : 0;
}

std::int64_t CSQLite3Recordset::GetInt64(int column)
{
    sqlite3_value* value = Value(column);
    return value != nullptr ? sqlite3_value_int64(value) : 0;
}

double CSQLite3Recordset::GetDouble(int column)
{
    sqlite3_value* value = Value(column);
    return value != nullptr ? sqlite3_value_double(value) : 0.0;
}

std::string CSQLite3Recordset::GetString(int column)
{
    sqlite3_value* value = Value(column);
    if (value == nullptr)
        return {};
    // The text first, then its length: asking for the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

std::int64_t CSQLite3Recordset::GetDateTime(int column)
{
    return ParseTime(GetString(column), Foundry::TimeUtil::StrDatetime2TimeT);
}

std::int64_t CSQLite3Recordset::GetTime(int column)
{
    return ParseTime(GetString(column), Foundry::TimeUtil::StrTime2TimeT);
}

std::int32_t CSQLite3Recordset::GetInt(const std::string& name)
{
    const int column = ColumnIndex(name);
    return column >= 0 ? GetInt(column) : 0;
}

std::string CSQLite3Recordset::GetString(const std::string& name)
{
    const int column = ColumnIndex(name);
    return column >= 0 ? GetString(column) : std::string();
}

void CSQLite3Recordset::ReadColumns(sqlite3_stmt* statement)
{
    const int count = sqlite3_column_count(statement);
    m_columnNames.clear();
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        m_columnNames.emplace_back(name != nullptr ? name : "");
    }
}

void CSQLite3Recordset::AppendRow(sqlite3_stmt* statement)
{
    for (std::size_t i = 0; i < m_columnNames.size(); ++i) {
        // A copy of its own, which outlives the statement and the connection.
        ValuePtr value(sqlite3_value_dup(sqlite3_column_value(statement, static_cast<int>(i))));
        if (!value)
            throw CSQlite3Error(SQLITE_NOMEM, "out of memory while reading a row");
        m_cells.push_back(std::move(value));
    }
}

sqlite3_value* CSQLite3Recordset::Value(int column)
{
    // Reading at the end is how a failed query reads: quietly empty.
    if (IsEOF())
        return nullptr;
    if (column < 0 || static_cast<std::size_t>(column) >= m_columnNames.size()) {
        FOUNDRY_LOG_ERROR("Rowkeep", "No column %d in a record set of %zu columns; read as empty.", column,
                          m_columnNames.size());
        return nullptr;
    }
    return m_cells[m_nRow * m_columnNames.size() + static_cast<std::size_t>(column)].get();
}

int CSQLite3Recordset::ColumnIndex(const std::string& name) const
{
    if (IsEOF())
        return -1;  // reads at the end are quietly empty, as in Value
    for (std::size_t i = 0; i < m_columnNames.size(); ++i) {
        if (sqlite3_stricmp(m_columnNames[i].c_str(), name.c_str()) == 0)
            return static_cast<int>(i);
    }
    FOUNDRY_LOG_ERROR("Rowkeep", "No column named '%s' in the record set; read as empty.", name.c_str());
    return -1;
}

}  // namespace Rowkeep
