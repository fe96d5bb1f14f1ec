#include "CorvaGUIToolkit/DelayMouseEnterToolButton.h"

namespace CorvaGUIToolkit {

CDelayMouseEnterToolButton::CDelayMouseEnterToolButton(QWidget* parent) : QToolButton(parent)
{
    m_enterTimer.setSingleShot(true);
    m_enterTimer.setInterval(kDefaultEnterDelayMs);
    connect(&m_enterTimer, &QTimer::timeout, this, &CDelayMouseEnterToolButton::SignalMouseEnter);
}

void CDelayMouseEnterToolButton::SetEnterDelay(int milliseconds)
{
    m_enterTimer.setInterval(qMax(0, milliseconds));
}

void CDelayMouseEnterToolButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    if (m_enterTimer.interval() == 0)
        emit SignalMouseEnter();
    else
        m_enterTimer.start();
}

void CDelayMouseEnterToolButton::leaveEvent(QEvent* event)
{
    m_enterTimer.stop();
    QToolButton::leaveEvent(event);
}

}  // namespace CorvaGUIToolkit
