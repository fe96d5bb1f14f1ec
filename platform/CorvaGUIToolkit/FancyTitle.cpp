#include "CorvaGUIToolkit/FancyTitle.h"

#include <QApplication>
#include <QMouseEvent>

#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "CorvaGUIToolkit/WindowUtil.h"

namespace CorvaGUIToolkit {

CFancyTitle::CFancyTitle(QWidget* parent) : QFrame(parent)
{
    WatchWindow();
}

QWidget* CFancyTitle::TitledWindow() const
{
    QWidget* window = this->window();
    return window == this ? nullptr : window;
}

void CFancyTitle::WatchWindow()
{
    QWidget* window = TitledWindow();
    if (window == m_pWatchedWindow)
        return;
    if (m_pWatchedWindow)
        m_pWatchedWindow->removeEventFilter(this);
    m_pWatchedWindow = window;
    if (window)
        window->installEventFilter(this);
}

bool CFancyTitle::event(QEvent* event)
{
    // The title is often made before it is placed in its window.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::Show)
        WatchWindow();
    return QFrame::event(event);
}

bool CFancyTitle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pWatchedWindow && event->type() == QEvent::WindowStateChange)
        emit SignalWndSizeStatusChanged();
    return QFrame::eventFilter(watched, event);
}

void CFancyTitle::OnImitateDoubleClick()
{
    QWidget* window = TitledWindow();
    if (!window)
        return;
    if (window->isMaximized() || window->isFullScreen())
        window->showNormal();
    else if (CWidgetMaximizeManager::GetWidgetMaximizeMode() == CWidgetMaximizeManager::FullScreen)
        window->showFullScreen();
    else
        window->showMaximized();
}

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_ptPress = event->globalPos();
    QWidget* window = TitledWindow();
    // A maximised or full-screen window stays where it is.
    m_bDragging = event->button() == Qt::LeftButton && window && !window->isMaximized() && !window->isFullScreen();
    if (m_bDragging)
        m_ptDragOffset = window->pos() - event->globalPos();
    QFrame::mousePressEvent(event);
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    QWidget* window = TitledWindow();
    if (m_bDragging && window && (event->buttons() & Qt::LeftButton))
        DragWindowTo(window, *this, event->globalPos() + m_ptDragOffset, event->globalPos());
    QFrame::mouseMoveEvent(event);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = false;
    if ((event->globalPos() - m_ptPress).manhattanLength() < QApplication::startDragDistance())
        emit SignalClicked();
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_bDoubleClickEnable && event->button() == Qt::LeftButton)
        OnImitateDoubleClick();
    QFrame::mouseDoubleClickEvent(event);
}

}  // namespace CorvaGUIToolkit
