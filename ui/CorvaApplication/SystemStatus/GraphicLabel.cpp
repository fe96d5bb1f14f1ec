#include "ui/CorvaApplication/SystemStatus/GraphicLabel.h"

#include <algorithm>

#include <QPainter>

CGraphicLabel::CGraphicLabel(QWidget* parent) : QLabel(parent)
{
    Init();
}

void CGraphicLabel::SetUsage(int usage)
{
    m_nLitCells = usage / 10 + 1;
    update();
}

void CGraphicLabel::Init()
{
    m_aCellOrigins.fill(QPoint(-1, -1));
}

void CGraphicLabel::paintEvent(QPaintEvent* event)
{
    // The style sheet's black background.
    QLabel::paintEvent(event);
    DrawUsageGraphic();
}

// Cell i (0 at the bottom) spans a tenth of the height, a = h / 10, less a small gap.
void CGraphicLabel::DrawUsageGraphic()
{
    const int a = height() / 10;
    const int right = width() - 3;
    const auto cell = [a, right](int i) { return QRect(QPoint(2, 10 * a - 2 - i * a), QPoint(right, 11 * a - 5 - i * a)); };

    QPainter painter(this);
    const QColor green(0, 255, 0);
    painter.setPen(green);
    painter.setBrush(green);
    for (int i = 0; i < kCellCount; ++i) {
        m_aCellOrigins[i] = QPoint(0, 10 * a - i * a);
        painter.drawRect(cell(i));
    }
    // 100 % and more ask for an eleventh cell and beyond: the bar has ten.
    const QColor red(255, 0, 0);
    painter.setPen(red);
    painter.setBrush(red);
    for (int i = 0; i < std::min(m_nLitCells, int(kCellCount)); ++i)
        painter.drawRect(cell(i));
}
