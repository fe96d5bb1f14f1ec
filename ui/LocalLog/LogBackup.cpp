#include "ui/LocalLog/LogBackup.h"

#include <QFileDialog>
#include <QPushButton>

#include "CorvaGUIToolkit/ToolTip.h"
#include "ui_LogBackup.h"

CLogBackup::CLogBackup(QWidget* parent) : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_UiLogBackup>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Backup Log"));
    SetConfirmBtnText(tr("Backup"));
    setFixedSize(300, 180);
    SetCloseBtnVisible(true);
    m_pUi->pBackcBox->SetTitle(tr("Select Log Backup File"));
    m_pUi->pBackcBox->SetFileMode(QFileDialog::AnyFile);
    m_pUi->pBackcBox->SetFilter(QStringLiteral("XML(*.xml);;CSV(*.csv)"));
    // Confirm checks the path before the dialog closes.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnAccepted()));
}

CLogBackup::~CLogBackup() = default;

void CLogBackup::OnAccepted()
{
    if (m_pUi->pBackcBox->currentText().isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowUnder(*m_pUi->pBackcBox, tr("File path cannot be empty."));
        return;
    }
    accept();
    emit SignalAccepted(m_pUi->pBackcBox->currentText());
}
