#include "ui/MainWindow/ToolDialogs/BroadcastDlg.h"

CBroadcastDlg::CBroadcastDlg(QWidget* parent) : CUnavailableToolDialog(tr("Broadcast"), parent) {}

void CBroadcastDlg::OnCloseApp()
{
    reject();
}
