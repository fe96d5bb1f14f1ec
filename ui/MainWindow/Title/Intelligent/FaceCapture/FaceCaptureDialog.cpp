#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/MainWindow/Title/Intelligent/FaceCapture/FaceCaptureWidget.h"

namespace Corvane {

CFaceCaptureDialog::CFaceCaptureDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    QWidget* content = GetSetUpUiWidget();
    m_pFaceCaptureWidget = new CFaceCaptureWidget(content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pFaceCaptureWidget);

    SetCloseBtnVisible(true);
    GetConfirmBtn()->setVisible(false);
    SetTitle(tr("FaceCapture"));
    GetCancelBtn()->setText(tr("Close"));
    setFixedSize(1020, 750);
    // Both buttons leave through OnClose alone, instead of the base dialog's reject.
    ReConnect(GetCloseBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
    ReConnect(GetCancelBtn(), SIGNAL(clicked()), this, SLOT(OnClose()));
}

CFaceCaptureDialog::~CFaceCaptureDialog() = default;

void CFaceCaptureDialog::OnClose()
{
    close();
}

}  // namespace Corvane
