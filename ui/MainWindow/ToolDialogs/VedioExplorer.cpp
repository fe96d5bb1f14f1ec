#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

CVedioExplorer::CVedioExplorer(QWidget* parent) : CUnavailableToolDialog(tr("Browse Clip Files"), parent) {}
