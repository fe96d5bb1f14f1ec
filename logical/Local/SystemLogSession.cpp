#include "logical/Local/SystemLogSession.h"

#include <string>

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
    return Run("INSERT INTO SystemLog (LogType, OccurTime, UserName, UserID) VALUES (?, ?, ?, ?)",
               Params(log.LogType, DateTime(log.OccurTime),
                      StoredUserName(log.UserName, SystemLogStruct::kUserNameWidth), log.UserID));
}

void SystemLogSession::Query(std::vector<SystemLogStruct>& logs, std::int64_t begin, std::int64_t end,
                             const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query("SELECT ID, LogType, OccurTime, UserName, UserID FROM SystemLog WHERE ");
    query.TimeRange("OccurTime", begin, end).Text(" AND ").InList("UserID", userIDs).InTimeOrder("OccurTime", limit);
    query.AppendRows(logs, [](Rowkeep::CSQLite3Recordset& rs) {
        SystemLogStruct log;
        log.ID = rs.GetInt(0);
        log.LogType = rs.GetInt(1);
        log.OccurTime = rs.GetDateTime(2);
        log.UserName = ReadUserName(rs, 3);
        log.UserID = rs.GetInt(4);
        return log;
    });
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
