#include "ui/MainWindow/Title/Guide/StornixGuideDialog.h"

#include "ui/MainWindow/Title/Guide/GuideDelegateStornix.h"

namespace Corvane {

CStornixGuideDialog::CStornixGuideDialog(QWidget* parent)
    : CGuideDialog(parent, 0, [](Ui::CGuideDialogClass* form) { return std::make_unique<CGuideDelegateStornix>(form); })
{
}

}  // namespace Corvane
