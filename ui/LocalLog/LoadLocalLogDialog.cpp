#include "ui/LocalLog/LoadLocalLogDialog.h"

#include <QFileDialog>
#include <QPushButton>

#include "CorvaGUIToolkit/ToolTip.h"
#include "ui_LoadLocalLogDialog.h"

namespace Corvane {

CLoadLocalLogDialog::CLoadLocalLogDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui_CLoadLocalLogDialogUi>())
{
    setFixedSize(300, 180);
    SetCloseBtnVisible(true);
    SetTitle(tr("Log File"));
    m_pUi->setupUi(GetSetUpUiWidget());
    m_pUi->pCBox->SetFileMode(QFileDialog::ExistingFile);
    m_pUi->pCBox->SetFilter(QStringLiteral("XML(*.xml);;CSV(*.csv)"));
    connect(m_pUi->pCBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { OnComboBoxChanged(m_pUi->pCBox->itemText(index)); });
    // Confirm checks the path before the dialog closes.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(ClickedOKBtn()));
}

CLoadLocalLogDialog::~CLoadLocalLogDialog() = default;

void CLoadLocalLogDialog::OnComboBoxChanged(QString strText)
{
    if (!strText.isEmpty())
        m_strLogFilePath = strText;
}

void CLoadLocalLogDialog::ClickedOKBtn()
{
    if (m_strLogFilePath.isEmpty()) {
        CorvaGUIToolkit::CToolTip::ShowUnder(*m_pUi->pCBox, tr("File path cannot be empty."));
        return;
    }
    accept();
}

}  // namespace Corvane
