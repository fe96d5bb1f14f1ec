#include "ui/EventManagement/PageScrollArea.h"

#include <QEvent>
#include <QScrollBar>

CPageScrollArea::CPageScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The page's own panel background shows through.
    setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    viewport()->setAutoFillBackground(false);
}

QSize CPageScrollArea::minimumSizeHint() const
{
    const int least = widget() ? widget()->minimumSizeHint().width() : 0;
    return {least + ScrollBarWidth(), QScrollArea::minimumSizeHint().height()};
}

QSize CPageScrollArea::sizeHint() const
{
    const QSize page = widget() ? widget()->sizeHint() : QSize(0, 0);
    return {page.width() + ScrollBarWidth(), page.height()};
}

// The page asks for another size (another page of a stack shown, rows
// added): the area asks its own layout again.
bool CPageScrollArea::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::viewportEvent(event);
}

int CPageScrollArea::ScrollBarWidth() const
{
    return verticalScrollBar()->sizeHint().width();
}
