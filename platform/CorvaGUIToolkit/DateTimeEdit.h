#pragma once

#include <QDateTimeEdit>

namespace CorvaGUIToolkit {

// A date-time box of the toolkit's look with a calendar pop-up, showing
// "yyyy-MM-dd hh:mm:ss" and starting at today 00:00:00.
class CDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CDateTimeEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
