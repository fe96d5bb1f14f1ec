#include "ui/MainWindow/Title/Intelligent/Chart/FaceCapturePieChartWidget.h"

#include <QPainter>
#include <QPainterPath>

namespace Corvane {

namespace {

// The pie leaves a 100-pixel margin for its labels around the largest square.
constexpr int kPieLabelMargin = 100;

}  // namespace

CFaceCapturePieChartWidget::CFaceCapturePieChartWidget(QWidget* parent) : QWidget(parent)
{
    UpdateFreeSize();
}

QPointF CFaceCapturePieChartWidget::FindEllipseCoords(const QRectF& rect, double angle) const
{
    QPainterPath path;
    path.arcMoveTo(rect, angle);
    return path.currentPosition();
}

QPointF CFaceCapturePieChartWidget::FindTextPosition(const QRectF& rect, double angle) const
{
    QPointF point = FindEllipseCoords(rect, angle);
    if (angle < 0)
        point.rx() -= 5;
    return point;
}

void CFaceCapturePieChartWidget::SetMaxValue(double dMaxValue, const QVector<ColorAndValue>& vsValue)
{
    m_dMaxValue = dMaxValue;
    m_vecValues = vsValue;
    repaint();
}

void CFaceCapturePieChartWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const int side = qMin(m_iFreeWidth, m_iFreeHeight);
    // A widget smaller than the margins has no room for a pie (and no valid font size).
    if (m_vecValues.isEmpty() || side <= 0)
        return;

    const int cx = (width() - 1) / 2;
    const int cy = (height() - 1) / 2;
    const QPointF centre(cx, cy);
    const QRectF pieRect(cx - (side - 1) / 2, cy - (side - 1) / 2, side, side);
    const double fontSize = side * 0.3 * 0.3 * 0.25;
    const int labelSide = static_cast<int>((side + 0.3 * side) * 0.5);
    const QRectF labelRect(cx - 7 - (labelSide - 1) / 2, cy - (labelSide - 1) / 2, labelSide, labelSide);

    double startAngle = 90;
    for (const ColorAndValue& slice : m_vecValues) {
        m_colorCurrent = slice.color;
        m_dCurrentValue = slice.value;
        if (!(m_dCurrentValue > 0))
            continue;
        const double sweep = m_dCurrentValue * -360 / m_dMaxValue;

        QPainterPath path(centre);
        path.arcTo(pieRect, startAngle, sweep);
        path.closeSubpath();
        painter.setBrush(QBrush(m_colorCurrent));
        painter.fillPath(path, m_colorCurrent);

        const double percentage = m_dCurrentValue * 100 / m_dMaxValue;
        if (percentage >= 1) {
            painter.setPen(Qt::black);
            QFont font = painter.font();
            font.setPointSizeF(fontSize);
            painter.setFont(font);
            painter.drawText(FindEllipseCoords(labelRect, startAngle + sweep / 2),
                             QString::number(percentage, 'f', 0) + QStringLiteral("%"));
        }
        startAngle += sweep;
    }
}

void CFaceCapturePieChartWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UpdateFreeSize();
    repaint();
}

void CFaceCapturePieChartWidget::UpdateFreeSize()
{
    m_iFreeWidth = width() - kPieLabelMargin;
    m_iFreeHeight = height() - kPieLabelMargin;
}

}  // namespace Corvane
