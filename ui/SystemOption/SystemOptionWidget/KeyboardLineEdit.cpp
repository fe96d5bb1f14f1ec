#include "ui/SystemOption/SystemOptionWidget/KeyboardLineEdit.h"

#include <QDebug>
#include <QKeyEvent>

namespace Corvane {

namespace {

QString KeyText(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return QString::number(key - Qt::Key_0);
    switch (key) {
        case Qt::Key_Minus:
            return QStringLiteral("-");
        case Qt::Key_Equal:  // the key that carries "+" too
            return QStringLiteral("+");
        case Qt::Key_Print:
            return QStringLiteral("Print Screen");
        case Qt::Key_Home:
            return QStringLiteral("Home");
        case Qt::Key_End:
            return QStringLiteral("End");
        case Qt::Key_PageUp:
            return QStringLiteral("Page Up");
        case Qt::Key_PageDown:
            return QStringLiteral("Page Down");
        default:
            return QString();
    }
}

}  // namespace

void CKeyboardLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return;
    qDebug() << "keyboard key" << event->key();
    const QString key = KeyText(event->key());
    if (!key.isEmpty())
        setText(QStringLiteral("Ctrl + ") + key);
}

}  // namespace Corvane
