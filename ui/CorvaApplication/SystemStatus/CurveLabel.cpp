#include "ui/CorvaApplication/SystemStatus/CurveLabel.h"

#include <algorithm>

#include <QPainter>

namespace {

constexpr int kCurveLabelStep = CCurveLabel::kWidth / 100;
constexpr int kCurveLabelGridLines = 10;

}  // namespace

CCurveLabel::CCurveLabel(QWidget* parent) : QLabel(parent)
{
    setFixedSize(kWidth, kHeight);
    Init();
}

void CCurveLabel::SetUsage(int usage)
{
    m_nUsage = std::max(usage, 0);
    MoveAhead();
    // Above 77 % the point lies above the top edge and is cut off.
    m_aPoints[kPointCount - 1].setY(kHeight - m_nUsage);
    update();
}

void CCurveLabel::MoveAhead()
{
    for (int i = 0; i < kPointCount - 1; ++i)
        m_aPoints[i].setY(m_aPoints[i + 1].y());
}

void CCurveLabel::Init()
{
    for (int i = 0; i < kPointCount; ++i)
        m_aPoints[i] = QPoint(i * kCurveLabelStep, kHeight);
}

void CCurveLabel::paintEvent(QPaintEvent* event)
{
    // The style sheet's black background.
    QLabel::paintEvent(event);
    DrawBackground();
}

void CCurveLabel::DrawBackground()
{
    QPainter painter(this);
    painter.setPen(QColor(0, 91, 0));
    const int a = kHeight / kCurveLabelGridLines;
    const int s = kWidth / kCurveLabelGridLines;
    for (int i = 0; i < kCurveLabelGridLines; ++i) {
        painter.drawLine(0, (kCurveLabelGridLines - i) * a, kWidth, (kCurveLabelGridLines - i) * a);
        painter.drawLine(i * s, 0, i * s, kHeight);
    }
    painter.setPen(QColor(255, 0, 0));
    for (int i = 0; i < kPointCount - 1; ++i)
        painter.drawLine(m_aPoints[i], m_aPoints[i + 1]);
}
