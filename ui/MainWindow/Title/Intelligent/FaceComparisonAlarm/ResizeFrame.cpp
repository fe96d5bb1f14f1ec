#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeFrame.h"

namespace Corvane {

CResizeFrame::CResizeFrame(QWidget* parent) : QFrame(parent) {}

CResizeFrame::~CResizeFrame() = default;

void CResizeFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    emit SignalResizeEvent();
}

}  // namespace Corvane
