#include "ui/ResourceManage/DeviceCheckTimeDialog.h"

CDeviceCheckTimeDialog::CDeviceCheckTimeDialog(QWidget* parent) : CUnavailableToolDialog(tr("Batch SyncTime"), parent)
{
}
