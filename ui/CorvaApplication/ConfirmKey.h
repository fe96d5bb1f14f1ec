#pragma once

#include <QKeyEvent>

namespace Corvane {

// Return, keypad Enter and the remote control's Select confirm a dialog of
// this client the way its confirm button does.
inline bool IsConfirmKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Select;
}

}  // namespace Corvane
