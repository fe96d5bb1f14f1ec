#include "CorvaGUIToolkit/LineEdit.h"

#include <QMouseEvent>

namespace CorvaGUIToolkit {

CLineEdit::CLineEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, [this] { emit SignalEditingFinished(text()); });
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit SignalCursorPosition(cursorPosition());
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit SignalFocusOut();
}

}  // namespace CorvaGUIToolkit
