#include "ui/RecordSchedule/RecordScheduleDialog.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "ui/RecordSchedule/RecordSchedule.h"

namespace Corvane {

CRecordScheduleDialog::CRecordScheduleDialog(QWidget* parent) : CBaseDialogWithBottom(parent)
{
    auto* layout = new QVBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    m_pRecordSchedule = new CRecordSchedule(GetSetUpUiWidget());
    layout->addWidget(m_pRecordSchedule);
    SetCloseBtnVisible(true);
    GetConfirmBtn()->hide();
    SetTitle(tr("Record Schedule"));
    GetCancelBtn()->setText(tr("Close"));
    setFixedSize(800, 600);
    for (QPushButton* button : {GetCloseBtn(), GetCancelBtn()}) {
        disconnect(button, &QPushButton::clicked, this, nullptr);
        connect(button, &QPushButton::clicked, this, &CRecordScheduleDialog::OnClose);
    }
}

void CRecordScheduleDialog::OnClose()
{
    m_pRecordSchedule->IsWorking();
    reject();
}

}  // namespace Corvane
