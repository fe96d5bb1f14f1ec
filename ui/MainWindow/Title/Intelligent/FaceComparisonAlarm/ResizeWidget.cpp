#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/ResizeWidget.h"

namespace Corvane {

CResizeWidget::CResizeWidget(QWidget* parent) : QWidget(parent) {}

CResizeWidget::~CResizeWidget() = default;

void CResizeWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit SignalResizeEvent();
}

}  // namespace Corvane
