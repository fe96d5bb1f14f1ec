#include "logical/System/DatabaseSession/AutoRunSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using SystemSessionUtil::SystemConn;

bool AutoRunSession::GetAutoRunCfg(bool& enable)
{
    Rowkeep::CSQLite3Recordset rs;
    if (!SystemConn().Execute("SELECT * FROM AutoRun;", rs))
        return false;
    for (; !rs.IsEOF(); rs.Next())
        enable = rs.GetInt64(0) != 0;
    return true;
}

// The new row goes in before the old ones go: a refused write then leaves
// the stored flag as it was, never an empty table.
bool AutoRunSession::SetAutoRunCfg(bool enable)
{
    Begin();
    const bool inserted = SystemConn().Execute("INSERT INTO AutoRun (EnableAutoRun) VALUES (?);", {enable ? 1 : 0});
    const bool replaced = inserted && SystemConn().Execute("DELETE FROM AutoRun WHERE rowid <> last_insert_rowid();");
    return Commit() && replaced;
}

bool AutoRunSession::Begin()
{
    return SystemConn().Begin();
}

bool AutoRunSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
