#pragma once

// The element and attribute names of the log pages' XML backups, shared by
// their writer and their reader. Columns are named by position.

#include <iterator>

namespace Corvane::LogXml {

inline constexpr char kRoot[] = "LogTypes";
inline constexpr char kLogs[] = "Logs";
inline constexpr char kLog[] = "Log";

// Client logs: one element per kind, indexed by LogType::Type, always all three.
inline constexpr const char* kKinds[] = {"AlarmLog", "OperationLog", "SystemLog"};
inline constexpr const char* kClientColumns[] = {
    "OperationTime", "UserName",  "LogType",    "LogDescription", "ServerName", "ServerType",
    "Detail",        "GroupName", "ObjectName", "ObjectType",     "Operation",  "Comment",
};
inline constexpr int kClientColumnCount = int(std::size(kClientColumns));
inline constexpr int kClientKindColumn = 2;
inline constexpr int kClientDescriptionColumn = 3;
// Holds no text: the clip, the capture and the picture path as attributes.
inline constexpr int kClientOperationColumn = 10;
inline constexpr char kClipFileID[] = "ClipFileID";
inline constexpr char kCaptureID[] = "CaptureID";
inline constexpr char kPixmap[] = "Pixmap";

// Device logs: one kind element.
inline constexpr char kRemoteLog[] = "RemoteLog";
inline constexpr const char* kDeviceColumns[] = {
    "OperationTime", "MajorType",         "MinorType",   "RemoteOperator",
    "LocalOperator", "RemoteHostAddress", "ChannelName", "Description",
};
inline constexpr int kDeviceColumnCount = int(std::size(kDeviceColumns));
inline constexpr int kDeviceMajorColumn = 1;
inline constexpr int kDeviceMinorColumn = 2;

}  // namespace Corvane::LogXml
