#pragma once

#include <QDateTimeEdit>

namespace CorvaGUIToolkit {

// A time box of the toolkit's look, showing "HH:mm:ss" and starting at 00:00:00.
class CTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    explicit CTimeEdit(QWidget* parent = nullptr);
};

}  // namespace CorvaGUIToolkit
