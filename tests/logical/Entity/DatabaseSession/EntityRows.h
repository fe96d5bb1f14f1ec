#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"

namespace corvane::test {

// Direct access to the entity database, to set up rows as another client
// might have written them and to see what a session really stored.
inline CEntityDBConn& EntityDB()
{
    return *Foundry::CSingleton<CEntityDBConn>::Instance();
}

inline std::string StoredText(const std::string& sql, const Rowkeep::CSQLite3Params& params = {})
{
    Rowkeep::CSQLite3Recordset rs;
    EntityDB().Execute(sql, params, rs);
    return rs.GetString(0);
}

inline std::int64_t StoredInt(const std::string& sql, const Rowkeep::CSQLite3Params& params = {})
{
    Rowkeep::CSQLite3Recordset rs;
    EntityDB().Execute(sql, params, rs);
    return rs.GetInt64(0);
}

// Every row of a table in ID order, each column as its text.
inline std::vector<std::vector<std::string>> StoredRows(const std::string& table, int columnCount)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityDB().Execute("SELECT * FROM " + table + " ORDER BY ID", rs);
    std::vector<std::vector<std::string>> rows;
    for (; !rs.IsEOF(); rs.Next()) {
        std::vector<std::string> row;
        for (int column = 0; column < columnCount; ++column)
            row.push_back(rs.GetString(column));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace corvane::test
