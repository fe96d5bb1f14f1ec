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
    m_pLabel = findChild<QLabel*>(QStringLiteral("CWarningDlgText"));
    if (m_pLabel)
        m_pLabel->setMinimumWidth(0);
}

void CQuitDialog::SetContentText(const QString& text) const
{
    if (m_pLabel)
        m_pLabel->setText(text);
}

}  // namespace corvane
