#include "ui/Public/PublicWidget/PicLabel.h"

#include <QPainter>

namespace Corvane {

CPicLabel::CPicLabel(QWidget* parent) : CorvaGUIToolkit::CLabel(parent)
{
    connect(this, &CPicLabel::SignalMouseEnter, this, &CPicLabel::OnMouseEnter);
    connect(this, &CPicLabel::SignalMouseLeave, this, &CPicLabel::OnMouseLeave);
}

void CPicLabel::SetSelect(bool bSelect)
{
    m_bSelected = bSelect;
}

void CPicLabel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setPen(m_bSelected || m_bHover ? QColor(254, 254, 254) : QColor(210, 210, 210));
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
    CorvaGUIToolkit::CLabel::paintEvent(event);
}

void CPicLabel::OnMouseEnter()
{
    setCursor(Qt::PointingHandCursor);
    m_bHover = true;
    update();
}

void CPicLabel::OnMouseLeave()
{
    setCursor(Qt::ArrowCursor);
    m_bHover = false;
    update();
}

}  // namespace Corvane
