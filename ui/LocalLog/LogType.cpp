#include "ui/LocalLog/LogType.h"

#include <QObject>

namespace LogType {

void LogTypeToQString(QString& text, Type type)
{
    switch (type) {
    case AlarmLog:
        text = QObject::tr("AlarmLog");
        break;
    case OperationLog:
        text = QObject::tr("OperationLog");
        break;
    case SystemLog:
        text = QObject::tr("SystemLog");
        break;
    }
}

}  // namespace LogType
