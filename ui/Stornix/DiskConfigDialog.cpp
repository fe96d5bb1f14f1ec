#include "ui/Stornix/DiskConfigDialog.h"

#include "ui/Stornix/DiskConfigWidget.h"

namespace Corvane {

CDiskConfigDialog::CDiskConfigDialog(QWidget* parent) : CRecorderHostDialog(parent)
{
    SetUpHost<CDiskConfigWidget>(tr("Disk Management"), tr("Close"));
}

}  // namespace Corvane
