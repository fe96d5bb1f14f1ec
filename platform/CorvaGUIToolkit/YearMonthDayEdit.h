#pragma once

#include "CorvaGUIToolkit/DateTimeEdit.h"

namespace CorvaGUIToolkit {

// A date field (year, month and day) with a calendar to pick from.
class CYearMonthDayEdit : public CDateTimeEdit
{
    Q_OBJECT

public:
    explicit CYearMonthDayEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
