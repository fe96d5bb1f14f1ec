#include "ui/MainWindow/ToolDialogs/PlayWndFrame.h"

#include <QEvent>

CPlayWndFrame::CPlayWndFrame(QWidget* parent) : QFrame(parent)
{
    // Its own filter, so the owner still receives every event of the frame.
    installEventFilter(this);
}

bool CPlayWndFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::MouseButtonDblClick)
        emit SignalDoubleClicked();
    return QFrame::eventFilter(watched, event);
}
