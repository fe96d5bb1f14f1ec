#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "logical/Local/AlarmLogStruct.h"
#include "logical/Local/ThermometricLogStruct.h"
#include "logical/PublicInterface/ILogcalLog.h"
#include "logical/PublicInterface/OperationLogStruct.h"
#include "logical/PublicInterface/SystemLogStruct.h"

namespace corvane {

// The local log store. Writes become tasks on the log loop
// (CMessageLoopForLog) and return at once; once more than 20 tasks wait,
// those waiting are written in one transaction. A write the database cannot
// take for now (a full disk, an I/O error, a damaged file being replaced),
// or one of a batch that does not commit, is kept and written again, in its
// order, ahead of the next write. Finds run on the caller's thread. The local
// data manager owns the one instance, built after the system options are
// loaded.
class CLocalLog : public ILogcalLog
{
public:
    // More waiting tasks than this open a batch.
    static constexpr std::size_t kBatchThreshold = 20;
    // At most this many writes are kept back; beyond it the oldest is
    // dropped, with a log line for each.
    static constexpr std::size_t kMaxKeptWrites = 10000;
    // Thermometric readings are kept this many days, whatever the log retention says.
    static constexpr int kThermometricRetentionDays = 7;

    // A write of the System database that a full disk must not lose: run at
    // once behind those kept before it, or kept the same way as the log's
    // own and run again with the log's next writes (and at the end). The
    // write gives false when it did not go in. Any thread.
    static void RunSystemWrite(std::function<bool()> write);

    // Continues the alarm-log IDs after the largest stored one.
    CLocalLog();
    // Once the log loop has stopped: the writes still kept back are tried
    // once more, and those that do not go in are logged as lost.
    ~CLocalLog() override;
    CLocalLog(const CLocalLog&) = delete;
    CLocalLog& operator=(const CLocalLog&) = delete;

    void AddAlarmLog(const AlarmLogStruct& log) override;
    void AddThermometricLog(const ThermometricLogStruct& log) override;
    void AddOperationLog(const OperationLogStruct& log) override;
    void AddSystemLog(const SystemLogStruct& log) override;
    unsigned MakeAlarmLogID() override;
    // URL and detail reach the row by the ID the alarm-log ID cache holds for
    // the alarm and pulse, else by occurrence time, alarm and pulse; comments
    // always by the latter.
    void SetAlarmLogUrl(const std::string& url, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime) override;
    void SetAlarmLogComment(const std::string& comment, unsigned alarmID, unsigned pulseNo,
                            std::int64_t occurTime) override;
    void SetAlarmLogDetail(const std::string& detail, unsigned alarmID, unsigned pulseNo,
                           std::int64_t occurTime) override;

    // Each appends, in time order, at most `limit` rows of the users that
    // occurred from begin to end, and gives true, also when the query failed.
    // False, with the list untouched, when begin or end is -1.
    bool FindAlarmLogs(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                       const std::vector<unsigned>& userIDs, unsigned long limit) const;
    // Narrowed to one alarm type and, where not empty, to a device GUID, a
    // part of the device name and a part of the detail text.
    bool FindAlarmLogsEx(std::vector<AlarmLogStruct>& logs, std::int64_t begin, std::int64_t end,
                         const std::vector<unsigned>& userIDs, unsigned long limit, std::int32_t alarmType,
                         const std::string& deviceGUID, const std::string& deviceName, const std::string& detail) const;
    bool FindOperationLogs(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                           const std::vector<unsigned>& userIDs, unsigned long limit) const;
    // Of every user; the recorder edition's log page.
    bool FindOperationLogsStornix(std::vector<OperationLogStruct>& logs, std::int64_t begin, std::int64_t end,
                                  unsigned long limit) const;
    bool FindSystemLogs(std::vector<SystemLogStruct>& logs, std::int64_t begin, std::int64_t end,
                        const std::vector<unsigned>& userIDs, unsigned long limit) const;

    // Paging on in time order after the last row (afterTime, afterID) of
    // the page before: the rows later in time, or of the same second with a
    // larger ID, up to end, so no row sharing that second is skipped. False,
    // with the list untouched, when afterTime or end is -1.
    bool FindAlarmLogsAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                            std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit) const;
    bool FindAlarmLogsExAfter(std::vector<AlarmLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                              std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit,
                              std::int32_t alarmType, const std::string& deviceGUID, const std::string& deviceName,
                              const std::string& detail) const;
    bool FindOperationLogsAfter(std::vector<OperationLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                                std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit) const;
    bool FindSystemLogsAfter(std::vector<SystemLogStruct>& logs, std::int64_t afterTime, std::int32_t afterID,
                             std::int64_t end, const std::vector<unsigned>& userIDs, unsigned long limit) const;

    // How many rows the finds above would give without a limit, counted no
    // further than `limit`; 0 when begin or end is -1.
    unsigned long CountAlarmLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                 unsigned long limit) const;
    unsigned long CountOperationLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                     unsigned long limit) const;
    unsigned long CountSystemLogs(std::int64_t begin, std::int64_t end, const std::vector<unsigned>& userIDs,
                                  unsigned long limit) const;

    // Deletes, on the caller's thread, the alarm, operation and system logs
    // older than the retention days of the system options, and sets the next
    // expiry one day on.
    void ClearExpiredLog();
};

// Shared by every log store and kept beyond them.
namespace details {

// The last alarm-log ID handed out; -1 before a log store was built.
extern std::atomic<std::int32_t> idAlarmLogMax;
// When the next expiry of the alarm, operation and system logs is due, and
// that of the thermometric logs; both start at the program's load time.
extern std::atomic<std::int64_t> tmNextClearDay;
extern std::atomic<std::int64_t> tmTempDataNextClearDay;

}  // namespace details

}  // namespace corvane
