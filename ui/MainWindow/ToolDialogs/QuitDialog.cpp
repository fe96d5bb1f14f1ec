#include "ui/MainWindow/ToolDialogs/QuitDialog.h"

#include <QCoreApplication>
#include <QLabel>

namespace corvane {

CQuitDialog::CQuitDialog(QWidget* parent)
    : CWarningDlg(QCoreApplication::translate("corvane::CQuitDialog", "Exit"),
                  QCoreApplication::translate("corvane::CQuitDialog", "Are you sure you want to exit?"), QPixmap(),
                  true, parent)
{
    setObjectName(QStringLiteral("CQuitClass"));
    // The box's text column is made for longer messages; the quit question is shown small.
    if (auto* text = findChild<QLabel*>(QStringLiteral("CWarningDlgText")))
        text->setMinimumWidth(0);
}

}  // namespace corvane
