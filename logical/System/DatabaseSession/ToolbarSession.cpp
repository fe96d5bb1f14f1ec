#include "logical/System/DatabaseSession/ToolbarSession.h"

#include <string>

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using SystemSessionUtil::SystemConn;

namespace {

// One INSERT of all twelve rows: it goes in whole or not at all.
std::string ToolbarInsertStatement()
{
    std::string sql = "INSERT INTO Toolbar VALUES ";
    for (int position = 0; position < ToolbarStruct::kButtonCount; ++position)
        sql += position == 0 ? "(?, ?, ?)" : ", (?, ?, ?)";
    return sql;
}

}  // namespace

bool ToolbarSession::Query(ToolbarStruct& layout)
{
    layout = ToolbarStruct();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM Toolbar", rs);
    bool applied = false;
    for (; !rs.IsEOF(); rs.Next()) {
        const std::int64_t position = rs.GetInt64(0);
        if (position < 0 || position >= ToolbarStruct::kButtonCount)
            continue;
        layout.bVisible[position] = rs.GetInt64(1) != 0;
        layout.iButtonID[position] = rs.GetInt(2);
        applied = true;
    }
    return applied;
}

bool ToolbarSession::ClearAndInsert(const ToolbarStruct& layout)
{
    Rowkeep::CSQLite3Params values;
    for (int position = 0; position < ToolbarStruct::kButtonCount; ++position)
        values.insert(values.end(), {position, layout.bVisible[position], layout.iButtonID[position]});
    return SystemConn().Execute(ToolbarInsertStatement(), values) &&
           SystemConn().Execute(
               "DELETE FROM Toolbar WHERE rowid NOT IN (SELECT rowid FROM Toolbar ORDER BY rowid DESC LIMIT ?)",
               {ToolbarStruct::kButtonCount});
}

bool ToolbarSession::Remove()
{
    return SystemConn().Execute("DELETE FROM Toolbar");
}

bool ToolbarSession::Begin()
{
    return SystemConn().Begin();
}

bool ToolbarSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
