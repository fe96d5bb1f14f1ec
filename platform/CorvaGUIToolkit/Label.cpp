#include "CorvaGUIToolkit/Label.h"

#include <QDynamicPropertyChangeEvent>
#include <QMouseEvent>

namespace CorvaGUIToolkit {

CLabel::CLabel(QWidget* parent, Qt::WindowFlags flags) : QLabel(parent, flags) {}

CLabel::CLabel(const QString& text, QWidget* parent, Qt::WindowFlags flags) : QLabel(text, parent, flags) {}

bool CLabel::event(QEvent* event)
{
    if (event->type() == QEvent::DynamicPropertyChange) {
        const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
        if (name == "strText" || name == "strPunctuation")
            setText(property("strText").toString() + property("strPunctuation").toString());
    }
    return QLabel::event(event);
}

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

void CLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        emit SignalMouseClicked();
}

void CLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit SignalDoubleClicked();
}

}  // namespace CorvaGUIToolkit
