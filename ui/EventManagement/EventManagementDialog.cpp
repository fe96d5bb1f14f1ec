#include "ui/EventManagement/EventManagementDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/EventManagement/EventManagement.h"

namespace Corvane {

CEventManagementDialog::CEventManagementDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    m_pEventManagement = new CEventManagement(GetSetUpUiWidget());
    layout->addWidget(m_pEventManagement);
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    SetTitle(tr("Event Management"));
    GetCancelBtn()->setText(tr("Close"));
    setFixedSize(1020, 750);
    for (QPushButton* button : {GetCloseBtn(), GetCancelBtn()}) {
        disconnect(button, &QPushButton::clicked, this, nullptr);
        connect(button, &QPushButton::clicked, this, &CEventManagementDialog::OnClose);
    }
}

void CEventManagementDialog::OnClose()
{
    if (m_pEventManagement) {
        m_pEventManagement->IsWorking();
        m_pEventManagement->HideView();
    }
    close();
}

}  // namespace Corvane
