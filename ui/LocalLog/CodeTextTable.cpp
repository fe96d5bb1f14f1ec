#include "ui/LocalLog/CodeTextTable.h"

#include <QCoreApplication>

namespace com::detail {

QString Translate(const char* source)
{
    return QCoreApplication::translate("QObject", source);
}

}  // namespace com::detail
