#include "CorvaGUIToolkit/DateTimeEdit.h"

#include <QDate>
#include <QTime>

namespace CorvaGUIToolkit {

CDateTimeEdit::CDateTimeEdit(QWidget* parent) : QDateTimeEdit(QDateTime(QDate::currentDate(), QTime(0, 0, 0)), parent)
{
    setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    setCalendarPopup(true);
}

}  // namespace CorvaGUIToolkit
