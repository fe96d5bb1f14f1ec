#include "ui/Stornix/DiskConfigInterface.h"

#include "ui/Stornix/DiskConfigDialog.h"
#include "ui/Stornix/StornixResources.h"

namespace Corvane {

CDiskConfigInterface::CDiskConfigInterface()
    : CDialogPage({"DiskManagement", "CDiskConfigInterface",
                   QT_TRANSLATE_NOOP("CDiskConfigInterface", "Disk Management"),
                   QT_TRANSLATE_NOOP("CDiskConfigInterface", "Configure video storage location and space."),
                   ":/Corvane/ControlPanel/Images/ControlPanel/Disk.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/disk.png",
                   ":/Corvane/Menu/Images/System/Menu/disk.png"})
{
    InitStornixResources();
}

void CDiskConfigInterface::ShowDialog(QWidget* parent)
{
    CDiskConfigDialog dialog(parent);
    dialog.exec();
}

}  // namespace Corvane
