#include "ui/MainWindow/ToolDialogs/BasePlayWnd.h"

CBasePlayWnd::CBasePlayWnd(QWidget* parent, bool canOpenFile)
    : CUnavailableToolDialog(tr("Video Player"), parent), m_bCanOpenFile(canOpenFile)
{
}
