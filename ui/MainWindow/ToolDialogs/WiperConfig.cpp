#include "ui/MainWindow/ToolDialogs/WiperConfig.h"

CWiperConfig::CWiperConfig(QWidget* parent) : CUnavailableToolDialog(tr("Batch Wiper Control"), parent) {}
