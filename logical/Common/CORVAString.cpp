#include "logical/Common/CORVAString.h"

#include <QCoreApplication>

namespace Corvane {

QString CCORVAString::GetWindowTitle()
{
    return QCoreApplication::translate("Corvane::CCORVAString", "Corvane");
}

}  // namespace Corvane
