#include "ui/Stornix/CameraImportDialog.h"

#include <QPushButton>

#include "ui/Stornix/CameraImportWidget.h"

namespace Corvane {

CCameraImportDialog::CCameraImportDialog(QWidget* parent) : CRecorderHostDialog(parent)
{
    SetUpHost<CCameraImportWidget>(tr("Camera Import"), tr("Close"));
    SetConfirmBtnVisible(false);
}

}  // namespace Corvane
