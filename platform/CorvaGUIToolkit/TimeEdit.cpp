#include "CorvaGUIToolkit/TimeEdit.h"

#include <QTime>

namespace CorvaGUIToolkit {

CTimeEdit::CTimeEdit(QWidget* parent) : QDateTimeEdit(QTime(0, 0, 0), parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

}  // namespace CorvaGUIToolkit
