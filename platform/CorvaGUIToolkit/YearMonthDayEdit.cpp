#include "CorvaGUIToolkit/YearMonthDayEdit.h"

namespace CorvaGUIToolkit {

CYearMonthDayEdit::CYearMonthDayEdit(QWidget* parent) : CDateTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy/M/d"));
    setCalendarPopup(true);
}

}  // namespace CorvaGUIToolkit
