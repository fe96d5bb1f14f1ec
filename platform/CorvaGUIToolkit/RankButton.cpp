#include "CorvaGUIToolkit/RankButton.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace CorvaGUIToolkit {

namespace {

constexpr int kBarWidth = 14;
constexpr int kBarGap = 4;
constexpr int kHeight = 20;

}  // namespace

CRankButton::CRankButton(QWidget* parent, int rankCount) : QWidget(parent), m_rankCount(std::max(rankCount, 1))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CRankButton::SetRank(int rank)
{
    const int taken = std::clamp(rank, 1, m_rankCount);
    if (taken == m_rank)
        return;
    m_rank = taken;
    update();
    emit SignalRankChanged(m_rank);
}

QSize CRankButton::sizeHint() const
{
    return {m_rankCount * (kBarWidth + kBarGap), kHeight};
}

// Bar i (0-based) rises with its rank.
QRect CRankButton::BarRect(int index) const
{
    const int barHeight = kHeight * (index + 1) / m_rankCount;
    return {index * (kBarWidth + kBarGap), kHeight - barHeight, kBarWidth, barHeight};
}

void CRankButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const QColor filled = isEnabled() ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
    for (int i = 0; i < m_rankCount; ++i) {
        const QRect bar = BarRect(i).adjusted(0, 0, -1, -1);
        painter.setPen(colours.color(QPalette::Dark));
        painter.setBrush(i < m_rank ? filled : colours.color(QPalette::Base));
        painter.drawRect(bar);
    }
    if (hasFocus()) {
        painter.setPen(QPen(colours.color(QPalette::Highlight), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void CRankButton::mousePressEvent(QMouseEvent* event)
{
    for (int i = 0; i < m_rankCount; ++i) {
        const QRect column(i * (kBarWidth + kBarGap), 0, kBarWidth + kBarGap, kHeight);
        if (column.contains(event->pos())) {
            SetRank(i + 1);
            return;
        }
    }
}

void CRankButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Down)
        SetRank(m_rank - 1);
    else if (event->key() == Qt::Key_Right || event->key() == Qt::Key_Up)
        SetRank(m_rank + 1);
    else
        QWidget::keyPressEvent(event);
}

}  // namespace CorvaGUIToolkit
