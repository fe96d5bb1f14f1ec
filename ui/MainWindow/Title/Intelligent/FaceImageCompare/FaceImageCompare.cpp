#include "ui/MainWindow/Title/Intelligent/FaceImageCompare/FaceImageCompare.h"

CFaceImageCompare::CFaceImageCompare(QWidget* parent) : CUnavailableToolDialog(QString(), parent) {}

void CFaceImageCompare::InitUI()
{
    // The comparison form is built here once the comparison itself is offered.
}
