#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace Rowkeep {

// The rows of one query, copied out completely while the query runs, so the
// record set no longer needs the connection. Integers are kept as numbers;
// other values as SQLite's own copies, which convert as SQLite does. A new record set has no rows and
// is at its end. Reading a column that does not exist, or reading at the end,
// gives 0 or an empty text; so does a NULL.
class CSQLite3Recordset
{
public:
    CSQLite3Recordset();
    ~CSQLite3Recordset();
    CSQLite3Recordset(CSQLite3Recordset&&) noexcept;
    CSQLite3Recordset& operator=(CSQLite3Recordset&&) noexcept;

    bool IsEOF() const;
    void Next();
    int RowCount() const;

    // Columns of the current row, 0-based; values are converted as SQLite does.
    std::int32_t GetInt(int column);
    std::int64_t GetInt64(int column);
    double GetDouble(int column);
    std::string GetString(int column);
    // Seconds read from the texts of Foundry::TimeUtil; 0 when the text does not parse.
    std::int64_t GetDateTime(int column);
    std::int64_t GetTime(int column);

    // By column name, compared without regard to case as SQL does.
    std::int32_t GetInt(const std::string& name);
    std::string GetString(const std::string& name);

private:
    friend class CSQLite3Conn;

    struct ValueDeleter
    {
        void operator()(sqlite3_value* value) const;
    };
    using ValuePtr = std::unique_ptr<sqlite3_value, ValueDeleter>;

    // NULL when neither is set.
    struct Cell
    {
        bool isInteger = false;
        std::int64_t integer = 0;
        ValuePtr value;
    };

    // Called while the query runs, once per step; the first takes the column names too.
    void AppendRow(sqlite3_stmt* statement);
    void ReadColumns(sqlite3_stmt* statement);

    // The cell at column of the current row, or null when there is none.
    const Cell* CellAt(int column) const;
    // The time read from the cell's text with one of the TimeUtil parsers.
    std::int64_t ParseTime(int column, bool (*parse)(std::string_view, std::int64_t&)) const;
    // The index of the named column, or -1 (logged unless at the end).
    int ColumnIndex(const std::string& name) const;

    std::vector<std::string> m_columnNames;
    std::vector<Cell> m_cells;  // row after row
    std::size_t m_nRow = 0;
};

}  // namespace Rowkeep
