#include "logical/Local/AlarmLogSession.h"

#include "Rowkeep/SQLite3Conn.h"
#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/LocalDBConn.h"
#include "logical/Local/FileSessionUtil.h"
#include "logical/Local/LogQuery.h"
#include "logical/Local/LogSessionUtil.h"

namespace corvane {

using namespace FileSessionUtil;
using namespace LogSessionUtil;

namespace {

constexpr unsigned kAlarmLogNoLogID = 0xFFFFFFFF;
constexpr std::int32_t kDeviceID = -1;  // the column is kept for older readers only

// Column order of table AlarmLog; the rows are read back in this order.
const char* const kAlarmLogColumns =
    "ID, LogType, OccurTime, DeviceName, DeviceID, DeviceCategory, GroupName, ElementName, ElementType, ElementID, "
    "UserName, UserID, RelatedChannelNames, RelatedHDDNames, Comment, PictureUrl, AlarmID, StorageServerID, PulseNo, "
    "DetailInfo, DeviceGUID, StorageServerGUID";
// Run for every alarm-log row: its prepared statement is found by number.
const Rowkeep::CSQLite3Statement kInsert(std::string("INSERT INTO AlarmLog (") + kAlarmLogColumns +
                                         ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

AlarmLogStruct ReadAlarmLogRow(const Rowkeep::CSQLite3Row& rs)
{
    AlarmLogStruct log;
    log.ID = rs.GetInt(0);
    log.LogType = rs.GetInt(1);
    log.OccurTime = rs.GetDateTime(2);
    log.DeviceName = rs.GetString(3);
    log.DeviceCategory = rs.GetInt(5);
    log.GroupName = rs.GetString(6);
    log.ElementName = rs.GetString(7);
    log.ElementType = rs.GetInt(8);
    log.ElementID = rs.GetInt(9);
    log.UserName = ReadUserName(rs, 10);
    log.UserID = rs.GetInt(11);
    log.RelatedChannelNames = rs.GetString(12);
    log.RelatedHDDNames = rs.GetString(13);
    log.Comment = rs.GetString(14);
    log.PictureUrl = rs.GetString(15);
    log.AlarmID = rs.GetInt(16);
    log.StorageServerID = rs.GetInt(17);
    log.PulseNo = rs.GetInt(18);
    log.DetailInfo = StoredUtf8ToLocal(rs.GetString(19));
    log.DeviceGUID = rs.GetString(20);
    log.StorageServerGUID = rs.GetString(21);
    return log;
}

// The rows from begin to end (both included), before further conditions.
LogQuery InAlarmLogRange(std::int64_t begin, std::int64_t end)
{
    LogQuery query(std::string("SELECT ") + kAlarmLogColumns + " FROM AlarmLog WHERE ");
    query.TimeRange("OccurTime", begin, end);
    return query;
}

void AppendAlarmLogRows(std::vector<AlarmLogStruct>& logs, LogQuery& query, const std::vector<unsigned>& userIDs,
                        unsigned long limit)
{
    query.Text(" AND ").InList("UserID", userIDs).InTimeOrder("OccurTime", limit);
    query.AppendRows(logs, ReadAlarmLogRow);
}

// Finds the row by its ID when the caller knows it, else by when it occurred
// and to which alarm and pulse it belongs.
bool UpdateColumn(const char* column, const std::string& value, unsigned logID, unsigned alarmID, unsigned pulseNo,
                  std::int64_t occurTime)
{
    const std::string update = std::string("UPDATE AlarmLog SET ") + column + " = ? WHERE ";
    if (logID == kAlarmLogNoLogID) {
        return Run(
            update + "OccurTime = ? AND AlarmID = ? AND PulseNo = ?",
            {value, DateTime(occurTime), static_cast<std::int32_t>(alarmID), static_cast<std::int32_t>(pulseNo)});
    }
    return Run(update + "ID = ?", {value, static_cast<std::int32_t>(logID)});
}

// A text column of the row being inserted: the row outlives the statement, so
// its fitted prefix is bound without a copy.
Rowkeep::CSQLite3Value Fitted(const std::string& text, std::size_t width)
{
    return Rowkeep::CSQLite3Value::Borrowed(Foundry::StringUtil::Utf8Prefix(text, width));
}

}  // namespace

bool AlarmLogSession::Insert(const AlarmLogStruct& log)
{
    return Run(kInsert,
               Params(log.ID, log.LogType, DateTime(log.OccurTime), Fitted(log.DeviceName, AlarmLogStruct::kNameWidth),
                      kDeviceID, log.DeviceCategory, Fitted(log.GroupName, AlarmLogStruct::kNameWidth),
                      Fitted(log.ElementName, AlarmLogStruct::kNameWidth), log.ElementType, log.ElementID,
                      BoundUserName(log.UserName, AlarmLogStruct::kNameWidth), log.UserID,
                      Rowkeep::CSQLite3Value::Borrowed(log.RelatedChannelNames),
                      Rowkeep::CSQLite3Value::Borrowed(log.RelatedHDDNames),
                      Fitted(log.Comment, AlarmLogStruct::kCommentWidth),
                      Fitted(log.PictureUrl, AlarmLogStruct::kPictureUrlWidth), log.AlarmID, log.StorageServerID,
                      log.PulseNo, LocalToStoredUtf8(Cut(log.DetailInfo, AlarmLogStruct::kDetailInfoWidth)),
                      Fitted(log.DeviceGUID, AlarmLogStruct::kGUIDWidth),
                      Fitted(log.StorageServerGUID, AlarmLogStruct::kGUIDWidth)));
}

void AlarmLogSession::Query(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                            const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query = InAlarmLogRange(begin, end);
    AppendAlarmLogRows(logs, query, userIDs, limit);
}

void AlarmLogSession::QueryAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                 std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit)
{
    LogQuery query = InAlarmLogRange(afterTime, end);
    query.Text(" AND ").After("OccurTime", "ID", afterTime, afterID);
    AppendAlarmLogRows(logs, query, userIDs, limit);
}

namespace {

// The face-alarm search's narrowing: one alarm type, and each non-empty text.
void NarrowEx(LogQuery& query, std::int32_t alarmType, const std::string& deviceGUID, const std::string& deviceName,
              const std::string& detail)
{
    query.Condition(" AND LogType = ?", alarmType);
    if (!deviceGUID.empty())
        query.Condition(" AND DeviceGUID = ?", deviceGUID);
    if (!deviceName.empty())
        query.Text(" AND ").Contains("DeviceName", deviceName);
    if (!detail.empty())
        query.Text(" AND ").Contains("DetailInfo", LocalToStoredUtf8(detail));
}

}  // namespace

void AlarmLogSession::QueryEx(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                              const std::vector<unsigned>& userIDs, unsigned long limit, std::int32_t alarmType,
                              const std::string& deviceGUID, const std::string& deviceName, const std::string& detail)
{
    LogQuery query = InAlarmLogRange(begin, end);
    NarrowEx(query, alarmType, deviceGUID, deviceName, detail);
    AppendAlarmLogRows(logs, query, userIDs, limit);
}

void AlarmLogSession::QueryExAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                   std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit,
                                   std::int32_t alarmType, const std::string& deviceGUID, const std::string& deviceName,
                                   const std::string& detail)
{
    LogQuery query = InAlarmLogRange(afterTime, end);
    query.Text(" AND ").After("OccurTime", "ID", afterTime, afterID);
    NarrowEx(query, alarmType, deviceGUID, deviceName, detail);
    AppendAlarmLogRows(logs, query, userIDs, limit);
}

bool AlarmLogSession::UpdateComment(const std::string& comment, unsigned alarmID, unsigned pulseNo,
                                    std::int64_t occurTime)
{
    return UpdateColumn("Comment", Cut(comment, AlarmLogStruct::kCommentWidth), kAlarmLogNoLogID, alarmID, pulseNo,
                        occurTime);
}

bool AlarmLogSession::UpdateDetail(const std::string& detail, unsigned logID, unsigned alarmID, unsigned pulseNo,
                                   std::int64_t occurTime)
{
    return UpdateColumn("DetailInfo", LocalToStoredUtf8(Cut(detail, AlarmLogStruct::kDetailInfoWidth)), logID, alarmID,
                        pulseNo, occurTime);
}

bool AlarmLogSession::UpdateAlarmPicUrl(const std::string& url, unsigned logID, unsigned alarmID, unsigned pulseNo,
                                        std::int64_t occurTime)
{
    return UpdateColumn("PictureUrl", url, logID, alarmID, pulseNo, occurTime);
}

void AlarmLogSession::RemoveBefor(std::int64_t time)
{
    Run("DELETE FROM AlarmLog WHERE OccurTime < ?", {DateTime(time)});
}

std::int32_t AlarmLogSession::QueryMaxAlarmID()
{
    return LocalConn().QueryMax("AlarmLog");
}

bool AlarmLogSession::Begin()
{
    return LocalConn().Begin();
}

bool AlarmLogSession::Commit()
{
    return LocalConn().Commit();
}

}  // namespace corvane
