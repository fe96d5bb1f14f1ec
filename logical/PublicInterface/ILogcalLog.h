#pragma once

#include <cstdint>
#include <string>

namespace corvane {

struct AlarmLogStruct;
struct OperationLogStruct;
struct SystemLogStruct;
struct ThermometricLogStruct;

// The local log store as the rest of the client and the plug-ins write to it.
// Every write is queued and returns at once; any thread may call. Handed to
// the plug-ins, so the order of the operations is fixed.
class ILogcalLog
{
public:
    virtual ~ILogcalLog() = default;

    // The record's ID must come from MakeAlarmLogID.
    virtual void AddAlarmLog(const AlarmLogStruct& log) = 0;
    // Written with the record's own ID.
    virtual void AddThermometricLog(const ThermometricLogStruct& log) = 0;
    // The database assigns these rows' IDs.
    virtual void AddOperationLog(const OperationLogStruct& log) = 0;
    virtual void AddSystemLog(const SystemLogStruct& log) = 0;
    // A new alarm-log ID, unique within the run and above every stored one.
    virtual unsigned MakeAlarmLogID() = 0;
    // Each reaches the alarm-log row of that alarm and pulse (pulse number
    // all bits set for the row of an alarm without pulses) that occurred at
    // occurTime.
    virtual void SetAlarmLogUrl(const std::string& url, unsigned alarmID, unsigned pulseNo, std::int64_t occurTime) = 0;
    virtual void SetAlarmLogComment(const std::string& comment, unsigned alarmID, unsigned pulseNo,
                                    std::int64_t occurTime) = 0;
    virtual void SetAlarmLogDetail(const std::string& detail, unsigned alarmID, unsigned pulseNo,
                                   std::int64_t occurTime) = 0;
};

}  // namespace corvane
