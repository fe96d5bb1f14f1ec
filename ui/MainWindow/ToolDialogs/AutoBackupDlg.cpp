#include "ui/MainWindow/ToolDialogs/AutoBackupDlg.h"

#include <QLayout>
#include <QPushButton>

#include "ui_AutoBackupDlg.h"

namespace Corvane {

CAutoBackupDlg::CAutoBackupDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CAutoBackupDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetTitle(tr("Auto Backup"));
    setFixedSize(450, 300);
    // Wider where the form needs it in the client's font, so no day is cut.
    layout()->activate();
    const QSize frame = size() - GetSetUpUiWidget()->size();
    setFixedSize(size().expandedTo(GetSetUpUiWidget()->minimumSizeHint() + frame));
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), m_pUi->m_pAutoBackup, SLOT(OnApply()));
    connect(m_pUi->m_pAutoBackup, &CAutoBackupWidget::SignalAccept, this, &CAutoBackupDlg::accept);
}

CAutoBackupDlg::~CAutoBackupDlg() = default;

void CAutoBackupDlg::InitData()
{
    m_pUi->m_pAutoBackup->InitData();
}

}  // namespace Corvane
