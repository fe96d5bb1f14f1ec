#include "CorvaGUIToolkit/ElideLabel.h"

#include <QResizeEvent>

namespace CorvaGUIToolkit {

CElideLabel::CElideLabel(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void CElideLabel::SetFullText(const QString& text)
{
    m_strFullText = text;
    Elide();
}

QSize CElideLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize CElideLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void CElideLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void CElideLabel::Elide()
{
    const QString shown = fontMetrics().elidedText(m_strFullText, Qt::ElideRight, contentsRect().width());
    setText(shown);
    setToolTip(shown == m_strFullText ? QString() : m_strFullText);
}

}  // namespace CorvaGUIToolkit
