#include "Migrix/DBUpdate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "Rowkeep/SQLite3Conn.h"

namespace Migrix {

namespace {

// Table and column names come from the target's schema; quoted all the same.
std::string QuoteUpdateIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::vector<std::string> UpdateColumnNames(Rowkeep::CSQLite3Conn& conn, const char* schema, const std::string& table)
{
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT name FROM pragma_table_info(?, ?)", {table, schema}, rs);
    std::vector<std::string> names;
    for (; !rs.IsEOF(); rs.Next())
        names.push_back(rs.GetString(0));
    return names;
}

bool SameUpdateName(const std::string& first, const std::string& second)
{
    return std::equal(first.begin(), first.end(), second.begin(), second.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The target's columns that the source table has too, in the target's order.
std::vector<std::string> SharedColumns(Rowkeep::CSQLite3Conn& conn, const std::string& table)
{
    const std::vector<std::string> sourceColumns = UpdateColumnNames(conn, "earlier", table);
    std::vector<std::string> shared;
    for (const std::string& column : UpdateColumnNames(conn, "main", table)) {
        const bool inSource = std::any_of(sourceColumns.begin(), sourceColumns.end(),
                                          [&](const std::string& other) { return SameUpdateName(column, other); });
        if (inSource)
            shared.push_back(column);
    }
    return shared;
}

std::string CopyStatement(const std::string& table, const std::vector<std::string>& columns)
{
    std::string list;
    for (const std::string& column : columns)
        list += (list.empty() ? "" : ", ") + QuoteUpdateIdentifier(column);
    const std::string quotedTable = QuoteUpdateIdentifier(table);
    return "INSERT OR REPLACE INTO main." + quotedTable + " (" + list + ") SELECT " + list + " FROM earlier." +
           quotedTable;
}

bool UpdateFileExists(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

bool CDBUpdate::ImportData(const std::string& source, const std::string& target, int mode)
{
    if (mode != 0) {
        SetLastErrorMsg("Unknown import mode " + std::to_string(mode) + ".");
        return false;
    }
    // Opening a missing target would create an empty database.
    if (!UpdateFileExists(source) || !UpdateFileExists(target)) {
        SetLastErrorMsg("The database to import from or into does not exist.");
        return false;
    }
    if (!AcceptSource(source, target))
        return false;
    Rowkeep::CSQLite3Conn conn;
    try {
        conn.Open(target, false, std::string());
        conn.Execute("ATTACH DATABASE ? AS earlier", {source});
    } catch (const Rowkeep::CSQlite3Error& error) {
        SetLastErrorMsg("The databases cannot be opened: " + error.Message());
        return false;
    }
    if (!conn.Begin()) {
        SetLastErrorMsg("The import cannot begin its transaction.");
        return false;
    }
    if (!CopySharedTables(conn)) {
        conn.Rollback();
        return false;
    }
    if (!conn.Commit()) {
        conn.Rollback();
        SetLastErrorMsg("The imported data cannot be committed.");
        return false;
    }
    return true;
}

bool CDBUpdate::AcceptSource(const std::string& /*source*/, const std::string& /*target*/)
{
    return true;
}

bool CDBUpdate::CopySharedTables(Rowkeep::CSQLite3Conn& conn)
{
    const std::vector<std::string> kept = KeptTables();
    std::string table;
    try {
        Rowkeep::CSQLite3Recordset tables;
        conn.Execute(
            "SELECT t.name FROM main.sqlite_master AS t JOIN earlier.sqlite_master AS s "
            "ON s.type = 'table' AND s.name = t.name COLLATE NOCASE "
            "WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY t.name",
            tables);
        for (; !tables.IsEOF(); tables.Next()) {
            table = tables.GetString(0);
            const bool keep = std::any_of(kept.begin(), kept.end(),
                                          [&](const std::string& name) { return SameUpdateName(name, table); });
            const std::vector<std::string> columns = keep ? std::vector<std::string>() : SharedColumns(conn, table);
            if (columns.empty())
                continue;
            // Replaced whole, as rows the source lacks would mix two
            // configurations (an account keeping another client's rights
            // under the same ID, a second options row).
            if (m_targetRows == TargetRows::Replaced)
                conn.Execute("DELETE FROM main." + QuoteUpdateIdentifier(table));
            conn.Execute(CopyStatement(table, columns));
        }
    } catch (const Rowkeep::CSQlite3Error& error) {
        SetLastErrorMsg("Table " + table + " cannot be imported: " + error.Message());
        return false;
    }
    return true;
}

}  // namespace Migrix
