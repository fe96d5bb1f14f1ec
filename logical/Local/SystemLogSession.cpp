#include "logical/Local/SystemLogSession.h"

#include <string>

#include "Rowkeep/SQLite3Conn.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/FileSessionUtil.h"
#include "logical/Local/LogQuery.h"
#include "logical/Local/LogSessionUtil.h"

namespace corvane {

using namespace FileSessionUtil;
using namespace LogSessionUtil;

bool SystemLogSession::Insert(const SystemLogStruct& log)
{
    static const Rowkeep::CSQLite3Statement insert(
        "INSERT INTO SystemLog (LogType, OccurTime, UserName, UserID) VALUES (?, ?, ?, ?)");
    return Run(insert, Params(log.LogType, DateTime(log.OccurTime),
                              BoundUserName(log.UserName, SystemLogStruct::kUserNameWidth), log.UserID));
}

namespace {

SystemLogStruct ReadSystemLogRow(const Rowkeep::CSQLite3Row& rs)
{
    SystemLogStruct log;
    log.ID = rs.GetInt(0);
    log.LogType = rs.GetInt(1);
    log.OccurTime = rs.GetDateTime(2);
    log.UserName = ReadUserName(rs, 3);
    log.UserID = rs.GetInt(4);
    return log;
}

// The rows from begin to end (both included), before further conditions.
LogQuery InSystemLogRange(std::int64_t begin, std::int64_t end)
{
    LogQuery query("SELECT ID, LogType, OccurTime, UserName, UserID FROM SystemLog WHERE ");
    query.TimeRange("OccurTime", begin, end);
    return query;
}

void AppendSystemLogRows(std::vector<SystemLogStruct>& logs, LogQuery& query, const std::vector<unsigned>& userIDs,
                         unsigned long limit)
{
    query.Text(" AND ").InList("UserID", userIDs).InTimeOrder("OccurTime", limit);
    query.AppendRows(logs, ReadSystemLogRow);
}

}  // namespace

void SystemLogSession::Query(std::vector<SystemLogStruct>& logs, std::int64_t begin, std::int64_t end,
                             const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query = InSystemLogRange(begin, end);
    AppendSystemLogRows(logs, query, userIDs, limit);
}

void SystemLogSession::QueryAfter(std::vector<SystemLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                  std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query = InSystemLogRange(afterTime, end);
    query.Text(" AND ").After("OccurTime", "ID", afterTime, afterID);
    AppendSystemLogRows(logs, query, userIDs, limit);
}

void SystemLogSession::RemoveBefor(std::int64_t time)
{
    Run("DELETE FROM SystemLog WHERE OccurTime < ?", {DateTime(time)});
}

bool SystemLogSession::Begin()
{
    return LocalConn().Begin();
}

bool SystemLogSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
