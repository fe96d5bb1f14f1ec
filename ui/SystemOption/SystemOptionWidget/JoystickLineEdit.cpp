#include "ui/SystemOption/SystemOptionWidget/JoystickLineEdit.h"

#include <QKeyEvent>

namespace Corvane {

void CJoystickLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_PageUp)
        return;
    setText(event->modifiers() == Qt::ControlModifier ? QStringLiteral("Ctrl + Page Up") : QStringLiteral("Page Up"));
}

}  // namespace Corvane
