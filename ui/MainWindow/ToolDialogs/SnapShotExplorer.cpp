#include "ui/MainWindow/ToolDialogs/SnapShotExplorer.h"

CSnapShotExplorer::CSnapShotExplorer(QWidget* parent) : CUnavailableToolDialog(tr("Browse Snapshot Files"), parent) {}
