#pragma once

#include <cstdint>

#include <QString>

// Texts of the client's own log entries, translated at each call (context
// "QObject"); a code without a text gives a null QString. The codes are the
// 32-bit values the local log rows store. Any thread.
namespace com {

// An operation log kind (corvane::OperationLogStruct's LogType field).
QString OperationTypeToString(std::int32_t type);
// A system log kind (corvane::SystemLogStruct::LogType).
QString SystemTypeToString(std::int32_t type);
// A device category (corvane::Device::DeviceCategory); the cloud device's
// text carries the cloud service's name.
QString ServerTypeToString(std::int32_t category);
// The kind of object an entry concerns (corvane::LocalLog::ElementType).
QString ObjectTypeToString(std::int32_t type);

}  // namespace com
