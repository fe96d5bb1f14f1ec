#include "CorvaGUIToolkit/RankSlider.h"

#include <algorithm>

#include <QFontMetrics>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QStylePainter>

namespace CorvaGUIToolkit {

namespace {
const int kTextGap = 4;
}

CRankSlider::CRankSlider(QWidget* parent) : CSlider(parent) {}

void CRankSlider::SetTickStrings(const QStringList& texts)
{
    m_lstTickStrings = texts;
    updateGeometry();
    update();
}

QStringList CRankSlider::GetTickStrings() const
{
    return m_lstTickStrings;
}

int CRankSlider::TextRoom() const
{
    if (m_lstTickStrings.isEmpty()) {
        return 0;
    }
    const QFontMetrics metrics(font());
    if (orientation() == Qt::Horizontal) {
        return metrics.height() + kTextGap;
    }
    int widest = 0;
    for (const QString& text : m_lstTickStrings) {
        widest = std::max(widest, metrics.horizontalAdvance(text));
    }
    return widest + kTextGap;
}

QSize CRankSlider::WithTextRoom(QSize size) const
{
    if (orientation() == Qt::Horizontal) {
        size.rheight() += TextRoom();
    } else {
        size.rwidth() += TextRoom();
    }
    return size;
}

QSize CRankSlider::sizeHint() const
{
    return WithTextRoom(CSlider::sizeHint());
}

QSize CRankSlider::minimumSizeHint() const
{
    return WithTextRoom(CSlider::minimumSizeHint());
}

QMouseEvent CRankSlider::Shifted(const QMouseEvent& event) const
{
    const int half = TextRoom() / 2;
    const QPointF shift = orientation() == Qt::Horizontal ? QPointF(0, half) : QPointF(half, 0);
    return QMouseEvent(event.type(), event.localPos() + shift, event.windowPos() + shift, event.screenPos() + shift,
                       event.button(), event.buttons(), event.modifiers());
}

void CRankSlider::mousePressEvent(QMouseEvent* event)
{
    QMouseEvent shifted = Shifted(*event);
    CSlider::mousePressEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
}

void CRankSlider::mouseMoveEvent(QMouseEvent* event)
{
    QMouseEvent shifted = Shifted(*event);
    CSlider::mouseMoveEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
}

void CRankSlider::mouseReleaseEvent(QMouseEvent* event)
{
    QMouseEvent shifted = Shifted(*event);
    CSlider::mouseReleaseEvent(&shifted);
    event->setAccepted(shifted.isAccepted());
}

void CRankSlider::paintEvent(QPaintEvent* event)
{
    if (m_lstTickStrings.isEmpty()) {
        CSlider::paintEvent(event);
        return;
    }
    // The groove keeps the full length, so the press-to-value mapping of the
    // base class stays right; only the cross direction gives way to the texts.
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (tickPosition() != NoTicks) {
        option.subControls |= QStyle::SC_SliderTickmarks;
    }
    const int room = TextRoom();
    const bool horizontal = orientation() == Qt::Horizontal;
    if (horizontal) {
        option.rect.setHeight(std::max(0, option.rect.height() - room));
    } else {
        option.rect.setWidth(std::max(0, option.rect.width() - room));
    }
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_Slider, option);

    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    const QFontMetrics metrics(font());
    // Text i labels the i-th stop of the slider, one single step apart.
    const int step = std::max(1, singleStep());
    const int last = std::min((maximum() - minimum()) / step, static_cast<int>(m_lstTickStrings.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        QStyleOptionSlider at = option;
        at.sliderPosition = minimum() + i * step;
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &at, QStyle::SC_SliderHandle, this);
        const QString& text = m_lstTickStrings.at(i);
        const int width = metrics.horizontalAdvance(text);
        QRect box;
        if (horizontal) {
            int x = handle.center().x() - width / 2;
            x = std::max(0, std::min(x, rect().width() - width));
            box = QRect(x, option.rect.bottom() + kTextGap, width, metrics.height());
        } else {
            int y = handle.center().y() - metrics.height() / 2;
            y = std::max(0, std::min(y, rect().height() - metrics.height()));
            box = QRect(option.rect.right() + kTextGap, y, width, metrics.height());
        }
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

}  // namespace CorvaGUIToolkit
