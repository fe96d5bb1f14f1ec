#pragma once

#include <QString>

// Texts of an alarm host's own log entries, which number their types apart
// from recorders; translated at each call (context "QObject"), empty for a
// code without a text. Any thread.
namespace com {

// 1 alarm, 2 exception, 3 operation, 4 event.
QString GetAlarmHostLogMajorType(int major);
// The minor type read in the table the major type chooses.
QString GetAlarmHostLogMinorType(int major, int minor);
QString GetAlarmHostAlarmLogMinorType(int minor);
QString GetAlarmHostExceptionLogMinorType(int minor);
QString GetAlarmHostOperationLogMinorType(int minor);
QString GetAlarmHostEventLogMinorType(int minor);

}  // namespace com
