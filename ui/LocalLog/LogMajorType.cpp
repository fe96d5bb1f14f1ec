#include "ui/LocalLog/LogMajorType.h"

#include <QObject>

namespace com {

QString GetLogMajorType(int type)
{
    switch (type) {
    case 1:
        return QObject::tr("Alarm");
    case 2:
        return QObject::tr("Exception");
    case 3:
        return QObject::tr("Operation");
    case 4:
        return QObject::tr("Information");
    default:
        return QString();
    }
}

}  // namespace com
