#pragma once

#include <QString>
#include <QWidget>

#include "CorvaGUIToolkit/ToolTip.h"

namespace Corvane {

// Points the operator at a field whose input is refused: the field takes the
// focus and the message shows at its top-left corner.
inline void ShowFieldFault(QWidget& field, const QString& text)
{
    field.setFocus(Qt::OtherFocusReason);
    CorvaGUIToolkit::CToolTip::ShowText(field.mapToGlobal(QPoint(0, 0)), text, nullptr);
}

// The keys that confirm a record dialog's input.
inline bool IsConfirmKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

}  // namespace Corvane
