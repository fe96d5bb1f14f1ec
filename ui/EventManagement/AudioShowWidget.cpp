#include "ui/EventManagement/AudioShowWidget.h"

#include <algorithm>

#include <QPainter>
#include <QPixmap>
#include <QPaintEvent>
#include <QPalette>

namespace {

constexpr int kMaxLevel = 100;
const QColor kBackground(104, 110, 122, 255);
const QColor kAboveThreshold(QStringLiteral("#FD9F21"));
const QColor kBelowThreshold(QStringLiteral("#232522"));

}  // namespace

CAudioShowWidget::CAudioShowWidget(QWidget* parent) : QWidget(parent)
{
    setFixedSize(m_iWidth, m_iHeight);
    QPalette palette = this->palette();
    palette.setColor(QPalette::All, QPalette::Window, kBackground);
    setPalette(palette);
    setAutoFillBackground(true);
    // The bars' picture carries the background: Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CAudioShowWidget::~CAudioShowWidget() = default;

// Compared unsigned, so that negative levels are dropped with those above 100.
void CAudioShowWidget::InsertData(int level)
{
    if (static_cast<unsigned int>(level) > static_cast<unsigned int>(kMaxLevel))
        return;
    const bool full = m_vecSamples.size() >= kMaxSamples;
    const bool drawn = m_bBarsValid;
    InsertVector(static_cast<float>(level) / 100.0f);
    if (drawn)
        AddNewestBar(full);
    repaint();
}

void CAudioShowWidget::InsertVector(float value)
{
    while (m_vecSamples.size() >= kMaxSamples)
        m_vecSamples.removeFirst();
    m_vecSamples.append(value);
    m_bBarsValid = false;
}

void CAudioShowWidget::SetThreshold(float value)
{
    if (value < 0.0f || value > 1.0f)
        return;
    m_fThreshold = value;
    m_bBarsValid = false;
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
    m_bBarsValid = false;
    setFixedSize(width, height);
}

void CAudioShowWidget::Clear()
{
    m_vecSamples.clear();
    m_bBarsValid = false;
    repaint();
}

void CAudioShowWidget::paintEvent(QPaintEvent* event)
{
    if (!m_bBarsValid)
        DrawAudioRect();
    {
        QPainter painter(this);
        const QRect picture(0, 0, m_pixBars.width(), m_pixBars.height());
        // Where the widget is larger than its drawing size.
        if (!picture.contains(event->rect())) {
            for (const QRect& rect : QRegion(event->rect()).subtracted(QRegion(picture)))
                painter.fillRect(rect, kBackground);
        }
        // The picture is a ring of columns: screen column x is picture column x - shift.
        const int width = m_pixBars.width();
        const int offset = ((m_iShift % width) + width) % width;
        painter.drawPixmap(QPoint(0, 0), m_pixBars, QRect(width - offset, 0, offset, m_pixBars.height()));
        painter.drawPixmap(QPoint(offset, 0), m_pixBars, QRect(0, 0, width - offset, m_pixBars.height()));
        if (m_bShowLine)
            DrawThresholdLine(painter);
    }
    QWidget::paintEvent(event);
}

// Fills a rectangle given in screen columns into the ring of the picture.
void CAudioShowWidget::FillRing(QPainter& painter, const QRect& screen, const QColor& colour)
{
    const int width = m_pixBars.width();
    // What lies past the chart's edges is not drawn, as on the screen.
    const QRect shown = screen.intersected(QRect(0, 0, width, m_pixBars.height()));
    if (shown.isEmpty())
        return;
    const int x = ((shown.x() - m_iShift) % width + width) % width;
    painter.fillRect(shown.translated(x - shown.x(), 0), colour);
    if (x + shown.width() > width)
        painter.fillRect(shown.translated(x - shown.x() - width, 0), colour);
}

// A bar of height h covers the h + 1 rows from height - h down: its black
// outline, its colour inside.
void CAudioShowWidget::DrawBar(QPainter& painter, int x, float sample)
{
    const int height = m_iHeight;
    const int h = static_cast<int>(static_cast<float>(height) * sample);
    FillRing(painter, QRect(x, height - h, m_iBarWidth + 1, h + 1), Qt::black);
    if (m_iBarWidth > 1 && h > 1) {
        FillRing(painter, QRect(x + 1, height - h + 1, m_iBarWidth - 1, h - 1),
                 sample >= m_fThreshold ? kAboveThreshold : kBelowThreshold);
    }
}

// The oldest sample stands at the right edge, each newer one a bar further left.
void CAudioShowWidget::DrawAudioRect()
{
    if (m_pixBars.size() != QSize(m_iWidth, m_iHeight))
        m_pixBars = QPixmap(std::max(m_iWidth, 1), std::max(m_iHeight, 1));
    m_pixBars.fill(kBackground);
    m_iShift = 0;
    QPainter painter(&m_pixBars);
    const int count = std::min(m_vecSamples.size(), kMaxSamples);
    int x = m_iWidth;
    for (int i = 0; i < count; ++i) {
        x -= m_iBarWidth;
        DrawBar(painter, x, m_vecSamples[i]);
    }
    m_bBarsValid = true;
}

// A new level moves a full row of bars one place right (the oldest drops off
// the right edge and comes round as background on the left) and draws only
// itself: the picture is not drawn again.
void CAudioShowWidget::AddNewestBar(bool wasFull)
{
    QPainter painter(&m_pixBars);
    if (wasFull) {
        m_iShift = (m_iShift + m_iBarWidth) % m_pixBars.width();
        FillRing(painter, QRect(0, 0, m_iBarWidth, m_iHeight), kBackground);
    }
    const int x = m_iWidth - m_vecSamples.size() * m_iBarWidth;
    FillRing(painter, QRect(x, 0, m_iBarWidth, m_iHeight), kBackground);
    DrawBar(painter, x, m_vecSamples.back());
    m_bBarsValid = true;
}

// The line from (0, y) to (width, y), one pixel high.
void CAudioShowWidget::DrawThresholdLine(QPainter& painter)
{
    const float height = static_cast<float>(m_iHeight);
    const int y = static_cast<int>(height - m_fThreshold * height);
    painter.fillRect(QRect(0, y, m_iWidth + 1, 1), Qt::red);
}
