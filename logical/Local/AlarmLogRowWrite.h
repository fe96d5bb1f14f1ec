#pragma once

namespace corvane {

struct AlarmLogStruct;

// Writes an alarm-log row as CLocalLog::AddAlarmLog does, taking the row over
// instead of copying it: the writer that has built the row for the log alone
// hands its texts on to the log loop. Kept apart from LocalLog.h so that its
// users need not see the whole log store.
void AddAlarmLogRow(AlarmLogStruct&& row);

}  // namespace corvane
