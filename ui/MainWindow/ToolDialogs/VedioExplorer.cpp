#include "ui/MainWindow/ToolDialogs/VedioExplorer.h"

#include "ui/MainWindow/ToolDialogs/VedioDisplay.h"

CVedioExplorer::CVedioExplorer(QWidget* parent) : CExplorer(parent)
{
    SetTitle(tr("Browse Clip Files"));
    SetDisplayCtrl(new CVedioDisplay(Form(), this));
}
