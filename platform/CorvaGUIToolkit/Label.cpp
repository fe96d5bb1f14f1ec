#include "CorvaGUIToolkit/Label.h"

namespace CorvaGUIToolkit {

CLabel::CLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

CLabel::CLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags) {}

void CLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    emit SignalMouseEnter();
}

void CLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    emit SignalMouseLeave();
}

}  // namespace CorvaGUIToolkit
