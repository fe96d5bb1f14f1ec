#pragma once

#include <cstdint>

#include <QString>

namespace corvane::Alarm {
enum AlarmType : std::int32_t;
}

// The operator's text of an alarm type, translated now (context "QObject");
// a null QString for a type that has none. Any thread.
QString AlarmTypeToText(corvane::Alarm::AlarmType type);

namespace com {

// The log vocabulary's name for the alarm text: the same text, for plug-ins.
QString AlarmTypeToString(corvane::Alarm::AlarmType type);

}  // namespace com
