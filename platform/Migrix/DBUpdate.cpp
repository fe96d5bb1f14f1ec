#include "Migrix/DBUpdate.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "Migrix/QuotedName.h"
#include "Rowkeep/SQLite3Conn.h"

namespace Migrix {

namespace {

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
        list += (list.empty() ? "" : ", ") + QuoteIdentifier(column);
    const std::string quotedTable = QuoteIdentifier(table);
    return "INSERT OR REPLACE INTO main." + quotedTable + " (" + list + ") SELECT " + list + " FROM earlier." +
           quotedTable;
}

using KeptValues = CDBUpdate::KeptValues;

// Where the target's row of one KeptValues waits while its table is copied.
std::string KeptRowTable(std::size_t index)
{
    return "KeptRow" + std::to_string(index);
}

void SaveKeptRow(Rowkeep::CSQLite3Conn& conn, const std::string& table, const KeptValues& kept, std::size_t index)
{
    conn.Execute("DROP TABLE IF EXISTS temp." + KeptRowTable(index));
    conn.Execute("CREATE TEMP TABLE " + KeptRowTable(index) + " AS SELECT * FROM main." + QuoteIdentifier(table) +
                 " WHERE " + kept.rows + " ORDER BY rowid DESC LIMIT 1");
}

void MergeKeptColumn(Rowkeep::CSQLite3Conn& conn, const std::string& table, const KeptValues& kept,
                     const std::string& saved, const std::string& column)
{
    Rowkeep::CSQLite3Recordset own;
    conn.Execute("SELECT " + column + " FROM temp." + saved, own);
    const std::string target = own.GetString(0);
    Rowkeep::CSQLite3Recordset rs;
    conn.Execute("SELECT rowid, " + column + " FROM main." + QuoteIdentifier(table) + " WHERE " + kept.rows, rs);
    std::vector<std::pair<std::int64_t, std::string>> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetInt64(0), rs.GetString(1));
    for (const auto& [rowid, source] : rows)
        conn.Execute("UPDATE main." + QuoteIdentifier(table) + " SET " + column + " = ? WHERE rowid = ?",
                     {kept.merge(source, target), rowid});
}

// Puts the saved row's values into the copied rows the KeptValues picks.
void PutKeptValues(Rowkeep::CSQLite3Conn& conn, const std::string& table, const KeptValues& kept, std::size_t index)
{
    const std::string saved = KeptRowTable(index);
    Rowkeep::CSQLite3Recordset count;
    conn.Execute("SELECT COUNT(*) FROM temp." + saved, count);
    const std::vector<std::string> present = UpdateColumnNames(conn, "main", table);
    for (const char* name : kept.columns) {
        const bool inTarget = std::any_of(present.begin(), present.end(),
                                          [&](const std::string& other) { return SameUpdateName(name, other); });
        if (count.GetInt64(0) == 0 || !inTarget)
            continue;
        const std::string column = QuoteIdentifier(name);
        if (kept.merge)
            MergeKeptColumn(conn, table, kept, saved, column);
        else
            conn.Execute("UPDATE main." + QuoteIdentifier(table) + " SET " + column + " = (SELECT " + column +
                         " FROM temp." + saved + ") WHERE " + kept.rows);
    }
    conn.Execute("DROP TABLE temp." + saved);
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
            for (std::size_t index = 0; index < m_kept.size(); ++index)
                if (SameUpdateName(m_kept[index].table, table))
                    SaveKeptRow(conn, table, m_kept[index], index);
            // Replaced whole, as rows the source lacks would mix two
            // configurations (an account keeping another client's rights
            // under the same ID, a second options row).
            if (m_targetRows == TargetRows::Replaced)
                conn.Execute("DELETE FROM main." + QuoteIdentifier(table));
            conn.Execute(CopyStatement(table, columns));
            for (std::size_t index = 0; index < m_kept.size(); ++index)
                if (SameUpdateName(m_kept[index].table, table))
                    PutKeptValues(conn, table, m_kept[index], index);
        }
    } catch (const Rowkeep::CSQlite3Error& error) {
        SetLastErrorMsg("Table " + table + " cannot be imported: " + error.Message());
        return false;
    }
    return true;
}

}  // namespace Migrix
