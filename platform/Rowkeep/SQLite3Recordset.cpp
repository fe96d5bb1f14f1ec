#include "Rowkeep/SQLite3Recordset.h"

#include "Rowkeep/SQLite3Row.h"
#include "Rowkeep/SQlite3Error.h"
#include "libFoundry/Log.h"
#include "libFoundry/TimeUtil.h"

#include <sqlite3.h>

namespace Rowkeep {

namespace {

// The value's text, valid while the value lives unchanged; empty for NULL.
std::string_view TextOf(sqlite3_value* value)
{
    // The text first, then its length: asking for the text may convert the value.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr)
        return {};
    return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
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
    // Without a division: this runs at every read.
    return m_columnNames.empty() || m_nRow * m_columnNames.size() >= m_cells.size();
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

// SQLite's own conversions give (int) of the 64-bit value.
std::int32_t CSQLite3Recordset::GetInt(int column)
{
    return static_cast<std::int32_t>(GetInt64(column));
}

std::int64_t CSQLite3Recordset::GetInt64(int column)
{
    const Cell* cell = CellAt(column);
    if (cell == nullptr)
        return 0;
    return cell->isInteger ? cell->integer : (cell->value ? sqlite3_value_int64(cell->value.get()) : 0);
}

double CSQLite3Recordset::GetDouble(int column)
{
    const Cell* cell = CellAt(column);
    if (cell == nullptr)
        return 0.0;
    return cell->isInteger ? static_cast<double>(cell->integer)
                           : (cell->value ? sqlite3_value_double(cell->value.get()) : 0.0);
}

std::string CSQLite3Recordset::GetString(int column)
{
    const Cell* cell = CellAt(column);
    if (cell == nullptr)
        return {};
    if (cell->isInteger)
        return std::to_string(cell->integer);
    return cell->value ? std::string(TextOf(cell->value.get())) : std::string();
}

std::int64_t CSQLite3Recordset::GetDateTime(int column)
{
    return ParseTime(column, Foundry::TimeUtil::StrDatetime2TimeT);
}

std::int64_t CSQLite3Recordset::GetTime(int column)
{
    return ParseTime(column, Foundry::TimeUtil::StrTime2TimeT);
}

// 0 for NULL or a text that does not parse; a time text is read where it lies.
std::int64_t CSQLite3Recordset::ParseTime(int column, bool (*parse)(std::string_view, std::int64_t&)) const
{
    const Cell* cell = CellAt(column);
    if (cell == nullptr)
        return 0;
    const std::string number = cell->isInteger ? std::to_string(cell->integer) : std::string();
    const std::string_view text =
        cell->isInteger ? std::string_view(number) : (cell->value ? TextOf(cell->value.get()) : std::string_view());
    return ParseStoredTime(text, parse);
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
    if (m_columnNames.empty())
        ReadColumns(statement);
    for (std::size_t i = 0; i < m_columnNames.size(); ++i) {
        const int column = static_cast<int>(i);
        Cell cell;
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_INTEGER) {
            cell.isInteger = true;
            cell.integer = sqlite3_column_int64(statement, column);
        } else if (type != SQLITE_NULL) {
            // A copy of its own, which outlives the statement and the connection.
            cell.value.reset(sqlite3_value_dup(sqlite3_column_value(statement, column)));
            if (!cell.value)
                throw CSQlite3Error(SQLITE_NOMEM, "out of memory while reading a row");
        }
        m_cells.push_back(std::move(cell));
    }
}

const CSQLite3Recordset::Cell* CSQLite3Recordset::CellAt(int column) const
{
    // Reading at the end is how a failed query reads: quietly empty.
    if (IsEOF())
        return nullptr;
    if (column < 0 || static_cast<std::size_t>(column) >= m_columnNames.size()) {
        FOUNDRY_LOG_ERROR("Rowkeep", "No column %d in a record set of %zu columns; read as empty.", column,
                          m_columnNames.size());
        return nullptr;
    }
    return &m_cells[m_nRow * m_columnNames.size() + static_cast<std::size_t>(column)];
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
