#pragma once

#include <QString>

namespace LogType {

// The kinds of the client's own log. A kind read from a file may be any
// number, so the type holds any int.
enum Type : int
{
    UnknownLog = -1,  // a name that is none of the three
    AlarmLog = 0,
    OperationLog = 1,
    SystemLog = 2,
};

// Sets text to the translated name of type and returns true; any other type
// returns false and leaves text as it was.
bool LogTypeToQString(QString& text, Type type);

// The untranslated name of type ("AlarmLog" ...), which stays the same
// whatever the language; empty for any other type.
QString LogTypeName(Type type);
// The kind named exactly (letter case included) "AlarmLog", "OperationLog"
// or "SystemLog"; UnknownLog for any other name, translated names too.
void QStringToLogType(Type& type, QString name);

}  // namespace LogType
