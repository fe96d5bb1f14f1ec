#include "logical/Local/OperationLogSession.h"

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

namespace {

// Column order of table OperationLog; the rows are read back in this order.
const char* const kOperationLogColumns =
    "ID, LogType, OccurTime, DeviceName, DeviceCategory, GroupName, ElementName, ElementType, ElementID, UserName, "
    "UserID, VideoFileID, PictureFileID, DetailInfo";

OperationLogStruct ReadOperationLogRow(const Rowkeep::CSQLite3Row& rs)
{
    return OperationLogStruct(rs.GetInt(0), rs.GetInt(1), rs.GetDateTime(2), rs.GetString(3), rs.GetInt(4),
                              rs.GetString(5), rs.GetString(6), rs.GetInt(7), rs.GetInt(8), ReadUserName(rs, 9),
                              rs.GetInt(10), rs.GetInt(11), rs.GetInt(12), rs.GetString(13));
}

// The rows from begin to end (both included), before further conditions.
LogQuery InOperationLogRange(std::int64_t begin, std::int64_t end)
{
    LogQuery query(std::string("SELECT ") + kOperationLogColumns + " FROM OperationLog WHERE ");
    query.TimeRange("OccurTime", begin, end);
    return query;
}

void AppendOperationLogRows(std::vector<OperationLogStruct>& logs, LogQuery& query, unsigned long limit)
{
    query.InTimeOrder("OccurTime", limit);
    query.AppendRows(logs, ReadOperationLogRow);
}

}  // namespace

bool OperationLogSession::Insert(const OperationLogStruct& log)
{
    static const Rowkeep::CSQLite3Statement insert(
        "INSERT INTO OperationLog (LogType, OccurTime, DeviceName, DeviceCategory, GroupName, ElementName, "
        "ElementType, ElementID, UserName, UserID, VideoFileID, PictureFileID, DetailInfo) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return Run(insert, Params(log.LogType, DateTime(log.OccurTime), Cut(log.DeviceName, OperationLogStruct::kNameWidth),
                              log.DeviceCategory, Cut(log.GroupName, OperationLogStruct::kNameWidth),
                              Cut(log.ElementName, OperationLogStruct::kNameWidth), log.ElementType, log.ElementID,
                              BoundUserName(log.UserName, OperationLogStruct::kNameWidth), log.UserID, log.VideoFileID,
                              log.PictureFileID, log.DetailInfo));
}

void OperationLogSession::Query(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query = InOperationLogRange(begin, end);
    query.Text(" AND ").InList("UserID", userIDs);
    AppendOperationLogRows(logs, query, limit);
}

void OperationLogSession::QueryAfter(std::vector<OperationLogStruct>& logs, std::int64_t afterTime,
                                     std::int32_t afterID, std::int64_t end, const std::vector<unsigned>& userIDs,
                                     unsigned long limit)
{
    LogQuery query = InOperationLogRange(afterTime, end);
    query.Text(" AND ").After("OccurTime", "ID", afterTime, afterID).Text(" AND ").InList("UserID", userIDs);
    AppendOperationLogRows(logs, query, limit);
}

void OperationLogSession::QueryAll(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                   unsigned long limit)
{
    LogQuery query = InOperationLogRange(begin, end);
    AppendOperationLogRows(logs, query, limit);
}

void OperationLogSession::RemoveBefor(std::int64_t time)
{
    Run("DELETE FROM OperationLog WHERE OccurTime < ?", {DateTime(time)});
}

bool OperationLogSession::Begin()
{
    return LocalConn().Begin();
}

bool OperationLogSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
