#pragma once

#include <string>

#include <QString>

struct NVX_TIME;
struct NVX_LOG_V30;

// Texts of a recorder's or camera's own log entries, translated at each call
// (context "QObject"); a code without a text gives an empty QString. Any thread.
namespace com {

// The device's own time as "yyyy-MM-dd hh:mm:ss" (printf "%04d-%02d-%02d
// %02d:%02d:%02d"), unchecked and unconverted.
QString GetLogTime(NVX_TIME time);

// 1 alarm, 2 exception, 3 operation, 4 information.
QString GetLogMajorType(int major);
// The minor type read in the table the major type chooses.
QString GetLogMinorType(int major, int minor);
QString GetAlarmLogMinorType(int minor);
QString GetExceptionLogMinorType(int minor);
QString GetInformaionLogMinorType(int minor);

// The remote host: the IPv4 text unless empty or "0.0.0.0", else the IPv6
// text unless empty, "::" or "0:0:0:0:0:0:0:0", else empty. Neither field is
// read past its own width.
std::string GetRemoteHostAddr(const NVX_LOG_V30* record);

}  // namespace com
