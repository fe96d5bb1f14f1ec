#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"

CAlarmIOControlDialog::CAlarmIOControlDialog(QWidget* parent) : CUnavailableToolDialog(tr("I/O Control"), parent) {}

void CAlarmIOControlDialog::Show()
{
    show();
    raise();
    activateWindow();
}
