#pragma once

#include <QString>

namespace LogType {

// The kinds of the client's own log.
enum Type
{
    AlarmLog = 0,
    OperationLog = 1,
    SystemLog = 2,
};

// Sets text to the translated name of type; other types leave text as it was.
void LogTypeToQString(QString& text, Type type);

}  // namespace LogType
