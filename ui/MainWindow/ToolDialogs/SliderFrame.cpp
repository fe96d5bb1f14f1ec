#include "ui/MainWindow/ToolDialogs/SliderFrame.h"

#include <QGridLayout>
#include <QMouseEvent>

#include "ui/MainWindow/ToolDialogs/PlaySlider.h"

CSliderFrame::CSliderFrame(QWidget* parent) : QFrame(parent, Qt::Popup), m_pSlider(new CPlaySlider(this))
{
    setObjectName(QStringLiteral("CSliderFrame"));
    setWindowTitle(QStringLiteral("CSliderFrame"));
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(3, 3, 3, 3);
    m_pSlider->setObjectName(QStringLiteral("pSlider"));
    m_pSlider->setFixedSize(149, 30);
    layout->addWidget(m_pSlider, 0, 0);
    setFixedSize(155, 36);
    setAttribute(Qt::WA_WindowPropagation);
    connect(m_pSlider, &CPlaySlider::SignalSlow, this, &CSliderFrame::SignalSlow);
    connect(m_pSlider, &CPlaySlider::SignalFast, this, &CSliderFrame::SignalFast);
}

void CSliderFrame::ReSetToNomarlStatus()
{
    m_pSlider->ReSetToNomarlStatus();
    emit SignalNormal();
}

void CSliderFrame::mousePressEvent(QMouseEvent* event)
{
    // A press on the owner's area only closes the pop-up: replayed, it would
    // reach the speed button and open it again.
    const QWidget* owner = parentWidget();
    if (owner && QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).contains(event->globalPos()))
        setAttribute(Qt::WA_NoMouseReplay);
    QFrame::mousePressEvent(event);
}
