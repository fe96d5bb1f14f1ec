#include "CorvaGUIToolkit/Slider.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>

namespace CorvaGUIToolkit {

CSlider::CSlider(QWidget* parent) : QSlider(parent)
{
    connect(this, &QSlider::sliderMoved, this, &CSlider::OnSliderMoved);
    connect(this, &QSlider::sliderReleased, this, [this] { emit SignalValueChangedReleased(value()); });
    connect(this, &QSlider::actionTriggered, this, &CSlider::OnActionTriggered);
}

void CSlider::SetToolTipVisible(bool visible)
{
    m_bToolTipVisible = visible;
    if (!visible) {
        QToolTip::hideText();
    }
}

bool CSlider::IsToolTipVisible() const
{
    return m_bToolTipVisible;
}

void CSlider::OnSliderMoved(int value)
{
    if (!m_bToolTipVisible) {
        return;
    }
    // The tip follows the handle, not the pointer, so it never covers the number's owner.
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    QToolTip::showText(mapToGlobal(handle.topRight()), QString::number(value), this);
}

void CSlider::OnActionTriggered(int action)
{
    // Told before the value moves: the position already holds the new one.
    if (action != SliderNoAction && action != SliderMove)
        emit SignalValueChangedReleased(sliderPosition());
}

}  // namespace CorvaGUIToolkit
