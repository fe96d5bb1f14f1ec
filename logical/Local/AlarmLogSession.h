#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Local/AlarmLogStruct.h"

namespace corvane {

// Table AlarmLog of the local database. Writes run on the log loop, reads on
// the callers' threads; failures are logged by the connection, and a write
// that failed gives false. Unsigned identifiers are stored as signed 32-bit
// numbers, so all bits set is -1.
class AlarmLogSession
{
public:
    static bool Insert(const AlarmLogStruct& log);

    // Appends, in time order, at most `limit` rows of the users that occurred
    // from begin to end (both included). No users, no rows.
    static void Query(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                      const std::vector<unsigned>& userIDs, unsigned long limit);
    // As Query, paging on after the row (afterTime, afterID) of the page
    // before: the rows later in time order (time, then ID) up to end.
    static void QueryAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                           std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit);
    // As Query, of one alarm type; each non-empty text narrows further: the
    // device GUID must equal deviceGUID, the device name and the detail text
    // must contain deviceName and detail.
    static void QueryEx(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                        const std::vector<unsigned>& userIDs, unsigned long limit, std::int32_t alarmType,
                        const std::string& deviceGUID, const std::string& deviceName, const std::string& detail);
    // As QueryEx, paging on after the row (afterTime, afterID) as QueryAfter does.
    static void QueryExAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                             std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit,
                             std::int32_t alarmType, const std::string& deviceGUID, const std::string& deviceName,
                             const std::string& detail);

    // The rows of that alarm and pulse that occurred at occurTime.
    static bool UpdateComment(const std::string& comment, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime);
    // The row logID, or with a logID of -1 the rows of that alarm and pulse
    // that occurred at occurTime.
    static bool UpdateDetail(const std::string& detail, unsigned logID, unsigned alarmID, unsigned pulseNo,
                             std::int64_t occurTime);
    static bool UpdateAlarmPicUrl(const std::string& url, unsigned logID, unsigned alarmID, unsigned pulseNo,
                                  std::int64_t occurTime);

    // Deletes the rows that occurred before `time`.
    static void RemoveBefor(std::int64_t time);
    // The largest ID, 0 for an empty table.
    static std::int32_t QueryMaxAlarmID();

    // The transaction of the whole local database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
