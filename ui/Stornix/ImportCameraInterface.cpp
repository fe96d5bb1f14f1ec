#include "ui/Stornix/ImportCameraInterface.h"

#include "ui/Stornix/CameraImportDialog.h"
#include "ui/Stornix/StornixResources.h"

namespace Corvane {

CImportCameraInterface::CImportCameraInterface()
    : CDialogPage({"Import Camera", "CImportCameraInterface",
                   QT_TRANSLATE_NOOP("CImportCameraInterface", "Import Camera"),
                   QT_TRANSLATE_NOOP("CImportCameraInterface", "Camera add, modify, delete and equipment."),
                   ":/Corvane/ControlPanel/Images/ControlPanel/ImportCamera.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/ImportCamera.png",
                   ":/Corvane/Menu/Images/System/Menu/ImportCamera.png"})
{
    InitStornixResources();
}

void CImportCameraInterface::ShowDialog(QWidget* parent)
{
    CCameraImportDialog dialog(parent);
    dialog.exec();
}

}  // namespace Corvane
