#include "ui/Stornix/RecorderHostDialog.h"

#include <QPushButton>

namespace Corvane {

void CRecorderHostDialog::FinishHost(const QString& title, const QString& closeText)
{
    SetCloseBtnVisible(true);
    SetTitle(title);
    GetCancelBtn()->setText(closeText);
    setFixedSize(800, 600);
}

}  // namespace Corvane
