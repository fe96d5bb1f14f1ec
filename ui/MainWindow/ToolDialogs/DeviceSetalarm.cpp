#include "ui/MainWindow/ToolDialogs/DeviceSetalarm.h"

CDeviceSetalarm::CDeviceSetalarm(QWidget* parent) : CUnavailableToolDialog(tr("Device Setalarm"), parent) {}
