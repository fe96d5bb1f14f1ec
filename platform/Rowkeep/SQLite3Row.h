#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3_stmt;

namespace Rowkeep {

// The row a query stands on while it runs, read in place: a reader that
// turns each row into a record of its own skips the record set's copy of
// every value. Values convert as SQLite converts them, as in a record set;
// a column that does not exist, or a NULL, reads as 0 or an empty text.
class CSQLite3Row
{
public:
    std::int32_t GetInt(int column) const;
    std::int64_t GetInt64(int column) const;
    // The column's 64-bit integer as stored; nothing when it holds another
    // type (NULL, a text, a real or a blob), which GetInt64 would convert.
    std::optional<std::int64_t> GetInteger(int column) const;
    std::string GetString(int column) const;
    // The text in place, without a copy: valid until the row moves on or
    // the column is read as another type.
    std::string_view GetText(int column) const { return Text(column); }
    // Seconds read from the texts of Foundry::TimeUtil; 0 when the text does not parse.
    std::int64_t GetDateTime(int column) const;

private:
    friend class CSQLite3Conn;

    explicit CSQLite3Row(sqlite3_stmt* statement);

    // The column's text, valid until the next read of the row; empty for NULL.
    std::string_view Text(int column) const;
    bool HasColumn(int column) const;

    sqlite3_stmt* m_pStatement;
    int m_nColumns;
};

// A stored time text read with one of the TimeUtil parsers: 0 when empty, and
// 0 (logged) when it does not parse. A record set reads its times the same way.
std::int64_t ParseStoredTime(std::string_view text, bool (*parse)(std::string_view, std::int64_t&));

}  // namespace Rowkeep
