#pragma once

#include <cstdint>

#include <QString>

namespace corvane::Alarm {
enum AlarmType : std::int32_t;
}

// The operator's text of an alarm type, translated now (context "QObject");
// a null QString for a type that has none. Any thread.
QString AlarmTypeToText(corvane::Alarm::AlarmType type);
