#include "ui/MainWindow/Title/Intelligent/SmartPicture/ConditionColumn.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLayout>
#include <QWidget>

namespace Corvane {

void FitConditionColumn(QWidget* column, int usualWidth)
{
    int widest = 0;
    for (const QWidget* control : column->findChildren<QWidget*>()) {
        if (qobject_cast<const QLabel*>(control) || qobject_cast<const QAbstractButton*>(control) ||
            qobject_cast<const QDateTimeEdit*>(control))
            widest = qMax(widest, control->sizeHint().width());
    }
    const QMargins margins = column->layout()->contentsMargins();
    column->setFixedWidth(qMax(usualWidth, widest + margins.left() + margins.right()));
}

}  // namespace Corvane
