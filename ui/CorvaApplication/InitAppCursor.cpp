#include "ui/CorvaApplication/InitAppCursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace Corvane {

CInitAppCursor::CInitAppCursor(const QCursor& cursor)
{
    QGuiApplication::setOverrideCursor(cursor);
}

CInitAppCursor::~CInitAppCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

}  // namespace Corvane
