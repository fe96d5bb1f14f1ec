#include "ui/MainWindow/ToolDialogs/PlayButton.h"

#include "CorvaGUIToolkit/WindowUtil.h"
#include "ui/MainWindow/ToolDialogs/PlaySlider.h"
#include "ui/MainWindow/ToolDialogs/SliderFrame.h"

CPlayButton::CPlayButton(QWidget* parent) : QToolButton(parent), m_pSliderFrame(new CSliderFrame(parent))
{
    connect(m_pSliderFrame, &CSliderFrame::SignalSlow, this, &CPlayButton::OnSlow);
    connect(m_pSliderFrame, &CSliderFrame::SignalFast, this, &CPlayButton::OnFast);
    connect(m_pSliderFrame, &CSliderFrame::SignalNormal, this, &CPlayButton::OnNormal);
}

void CPlayButton::HideSliderFrame()
{
    m_pSliderFrame->hide();
}

void CPlayButton::PopupSliderFrame()
{
    // Centred just above the button, kept inside the screen's free area.
    const QPoint topLeft = mapToGlobal(QPoint((width() - m_pSliderFrame->width()) / 2, -m_pSliderFrame->height()));
    m_pSliderFrame->move(CorvaGUIToolkit::GetAvailableGeometry(QRect(topLeft, m_pSliderFrame->size()), this).topLeft());
    m_pSliderFrame->show();
}

void CPlayButton::ReSetToNomarlStatus()
{
    m_pSliderFrame->ReSetToNomarlStatus();
}

void CPlayButton::OnSlow(int iValue, int iPos)
{
    setText(CPlaySlider::SpeedText(iValue));
    emit SignalSlow(iPos);
}

void CPlayButton::OnFast(int iValue, int iPos)
{
    setText(CPlaySlider::SpeedText(iValue));
    emit SignalFast(iPos);
}

void CPlayButton::OnNormal()
{
    setText(CPlaySlider::SpeedText(CPlaySlider::kNormalRank));
}

void CPlayButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    if (m_pSliderFrame->isVisible())
        HideSliderFrame();
    else
        PopupSliderFrame();
}
