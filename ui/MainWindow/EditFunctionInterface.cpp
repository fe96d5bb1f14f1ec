#include "ui/MainWindow/EditFunctionInterface.h"

#include "ui/MainWindow/EditFunctionWidget.h"

namespace Corvane {

CEditFunctionInterface::CEditFunctionInterface()
    : CDialogPage({"EditFunction", "CEditFunctionInterface",
                   QT_TRANSLATE_NOOP("CEditFunctionInterface", "EditFunction"),
                   QT_TRANSLATE_NOOP("CEditFunctionInterface", "ADD/Delete common functions."),
                   ":/Corvane/ControlPanel/Images/ControlPanel/Disk.png",
                   ":/Corvane/Navigate/Images/Public/Component/Navigate/disk.png",
                   ":/Corvane/Menu/Images/System/Menu/disk.png"})
{
    InitEditFunctionImages();
}

void CEditFunctionInterface::ShowDialog(QWidget* parent)
{
    CEditFunctionWidget dialog(parent);
    dialog.exec();
}

}  // namespace Corvane
