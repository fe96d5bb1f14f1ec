#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace corvane::test {

// A key press as the keyboard delivers it, for keys QTest cannot type (Select).
inline void PressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
}

}  // namespace corvane::test
