#include "ui/MainWindow/Title/Intelligent/ReportPageDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace Corvane {

CReportPageDialog::CReportPageDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    SetCloseBtnVisible(true);
    GetConfirmBtn()->setVisible(false);
    setFixedSize(1020, 750);
    // Both buttons leave through OnClose alone, instead of the base dialog's reject.
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
}

CReportPageDialog::~CReportPageDialog() = default;

void CReportPageDialog::SetPage(QWidget* page, const QString& title, const QString& closeText)
{
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    SetTitle(title);
    GetCancelBtn()->setText(closeText);
}

void CReportPageDialog::OnClose()
{
    close();
}

}  // namespace Corvane
