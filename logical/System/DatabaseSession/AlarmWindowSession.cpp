#include "logical/System/DatabaseSession/AlarmWindowSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/SystemDBConn.h"
#include "logical/System/DatabaseSession/SystemSessionUtil.h"

namespace corvane {

using namespace SystemSessionUtil;

bool AlarmWindowSession::Query(AlarmWindowStruct& record)
{
    record = AlarmWindowStruct();
    Rowkeep::CSQLite3Recordset rs;
    SystemConn().Execute("SELECT * FROM AlarmWindow", rs);
    if (rs.IsEOF())
        return false;
    record.iSplitNum = rs.GetInt(0);
    record.bShowCur = rs.GetInt64(1) != 0;
    record.iX = rs.GetInt(2);
    record.iY = rs.GetInt(3);
    record.iWidth = rs.GetInt(4);
    record.iHeight = rs.GetInt(5);
    record.iScreen = rs.GetInt(6);
    record.bMaximized = rs.GetInt64(7) != 0;
    return true;
}

// The new row goes in before the old ones go, so a refused insert leaves the
// stored placement as it was.
bool AlarmWindowSession::ClearAndInsert(const AlarmWindowStruct& record)
{
    return SystemConn().Execute("INSERT INTO AlarmWindow VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                                {record.iSplitNum, record.bShowCur, record.iX, record.iY, record.iWidth, record.iHeight,
                                 record.iScreen, record.bMaximized}) &&
           SystemConn().Execute("DELETE FROM AlarmWindow WHERE rowid < (SELECT MAX(rowid) FROM AlarmWindow)");
}

bool AlarmWindowSession::Remove()
{
    return SystemConn().Execute("DELETE FROM AlarmWindow");
}

bool AlarmWindowSession::Begin()
{
    return SystemConn().Begin();
}

bool AlarmWindowSession::Commit()
{
    return SystemConn().Commit();
}

}  // namespace corvane
