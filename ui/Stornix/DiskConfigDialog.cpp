#include "ui/Stornix/DiskConfigDialog.h"

#include <QPushButton>

#include "ui/Stornix/DiskConfigWidget.h"

namespace Corvane {

CDiskConfigDialog::CDiskConfigDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetContentWnd(new CDiskConfigWidget(GetSetUpUiWidget()));
    SetCloseBtnVisible(true);
    SetTitle(tr("Disk Management"));
    GetCancelBtn()->setText(tr("Close"));
    setFixedSize(800, 600);
}

}  // namespace Corvane
