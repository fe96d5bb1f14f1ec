#include "ui/EventManagement/AudioShowWidget.h"

#include <algorithm>

#include <QPainter>
#include <QPalette>
#include <QPen>

namespace {

constexpr int kMaxLevel = 100;
const QColor kBackground(104, 110, 122, 255);
const QColor kAboveThreshold(QStringLiteral("#FD9F21"));
const QColor kBelowThreshold(QStringLiteral("#232522"));

QPen ChartPen(const QColor& colour)
{
    return QPen(QBrush(colour), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
}

}  // namespace

CAudioShowWidget::CAudioShowWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(m_iWidth, m_iHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
}

CAudioShowWidget::~CAudioShowWidget() = default;

// Compared unsigned, so that negative levels are dropped with those above 100.
void CAudioShowWidget::InsertData(int level)
{
    if (static_cast<unsigned int>(level) > static_cast<unsigned int>(kMaxLevel))
        return;
    InsertVector(static_cast<float>(level) / 100.0f);
    repaint();
}

void CAudioShowWidget::InsertVector(float value)
{
    while (m_vecSamples.size() >= kMaxSamples)
        m_vecSamples.removeFirst();
    m_vecSamples.append(value);
}

void CAudioShowWidget::SetThreshold(float value)
{
    if (value < 0.0f || value > 1.0f)
        return;
    m_fThreshold = value;
    repaint();
}

void CAudioShowWidget::SetShowLine(bool show)
{
    m_bShowLine = show;
}

void CAudioShowWidget::SetWidgetSize(int width, int height)
{
    m_iWidth = width;
    m_iHeight = height;
    m_iBarWidth = width / kMaxSamples;
    setFixedSize(width, height);
}

void CAudioShowWidget::Clear()
{
    m_vecSamples.clear();
    repaint();
}

// One painter serves the bars and the line: the repaint of each level stays
// within a plain repaint's cost.
void CAudioShowWidget::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        DrawAudioRect(painter);
        if (m_bShowLine)
            DrawThresholdLine(painter);
    }
    QWidget::paintEvent(event);
}

// The oldest sample stands at the right edge, each newer one a bar further left.
void CAudioShowWidget::DrawAudioRect(QPainter& painter)
{
    if (m_vecSamples.isEmpty())
        return;
    const int count = std::min(m_vecSamples.size(), kMaxSamples);
    const int height = m_iHeight;
    int x = m_iWidth;
    painter.setPen(ChartPen(Qt::black));
    for (int i = 0; i < count; ++i) {
        const float sample = m_vecSamples[i];
        painter.setBrush(QBrush(sample >= m_fThreshold ? kAboveThreshold : kBelowThreshold));
        x -= m_iBarWidth;
        const int h = static_cast<int>(static_cast<float>(height) * sample);
        painter.drawRect(QRectF(x, height - h, m_iBarWidth, h));
    }
}

void CAudioShowWidget::DrawThresholdLine(QPainter& painter)
{
    const float height = static_cast<float>(m_iHeight);
    const int y = static_cast<int>(height - m_fThreshold * height);
    painter.setPen(ChartPen(Qt::red));
    painter.drawLine(0, y, m_iWidth, y);
}
