#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane::test {

// Direct access to the account tables of the system database, to see what
// really was stored and to set up rows as another client might have written them.
inline CSystemDBConn& SystemDB()
{
    return *Foundry::CSingleton<CSystemDBConn>::Instance();
}

// Every User row in ID order, each column as its text.
inline std::vector<std::vector<std::string>> StoredUserRows()
{
    constexpr int kColumnCount = 6;
    Rowkeep::CSQLite3Recordset rs;
    SystemDB().Execute("SELECT * FROM User ORDER BY ID", rs);
    std::vector<std::vector<std::string>> rows;
    for (; !rs.IsEOF(); rs.Next()) {
        std::vector<std::string> row;
        for (int column = 0; column < kColumnCount; ++column)
            row.push_back(rs.GetString(column));
        rows.push_back(row);
    }
    return rows;
}

// One stored right: user ID, type, IParam, SParam, DeviceGUID.
using PermissionRow = std::tuple<std::int64_t, std::int64_t, std::int64_t, std::string, std::string>;

// Every UserPermission row, sorted, so that sets of rows compare whatever
// order they were written in.
inline std::vector<PermissionRow> StoredPermissionRows()
{
    Rowkeep::CSQLite3Recordset rs;
    SystemDB().Execute(
        "SELECT UserID, PermissionType, IParam, SParam, DeviceGUID FROM UserPermission"
        " ORDER BY UserID, PermissionType, IParam, SParam, DeviceGUID",
        rs);
    std::vector<PermissionRow> rows;
    for (; !rs.IsEOF(); rs.Next())
        rows.emplace_back(rs.GetInt64(0), rs.GetInt64(1), rs.GetInt64(2), rs.GetString(3), rs.GetString(4));
    return rows;
}

// A User row written directly, name given as it is to be stored.
inline void StoreUserRow(std::int64_t id, const std::string& storedName, const std::string& password, int role)
{
    SystemDB().Execute("INSERT INTO User (ID, Name, Password, Role, LoginTimes) VALUES (?, ?, ?, ?, 0)",
                       {id, storedName, password, role});
}

}  // namespace corvane::test
