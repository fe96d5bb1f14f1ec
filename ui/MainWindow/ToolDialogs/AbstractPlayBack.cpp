#include "ui/MainWindow/ToolDialogs/AbstractPlayBack.h"

CAbstractPlayBack::CAbstractPlayBack(QWidget* parent) : CUnavailableToolDialog(tr("Abstract Video Player"), parent) {}
