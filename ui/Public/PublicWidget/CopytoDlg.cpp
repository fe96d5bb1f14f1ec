#include "ui/Public/PublicWidget/CopytoDlg.h"

#include <QPushButton>

#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/InformationMgr.h"
#include "ui_CopytoDlg.h"

CCopytoDlg::CCopytoDlg(const QString& sourceName, QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CopytoDlg>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Copy Settings to"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnClickedConfirmBtn()));
    m_pUi->m_pLabelTitle->setText(tr("This operation will copy settings of %1 to others.").arg(sourceName));
    m_pUi->m_pLocationViewWidget->SetView(m_pUi->m_pCopyTree);
    setFixedSize(650, 500);
}

CCopytoDlg::~CCopytoDlg() = default;

void CCopytoDlg::SetCopyTreeModel(QAbstractItemModel* model)
{
    if (model)
        m_pUi->m_pCopyTree->setModel(model);
}

void CCopytoDlg::SetCopyItemTexts(const QStringList& texts)
{
    QCheckBox* const boxes[] = {m_pUi->m_pCheckBoxItem1, m_pUi->m_pCheckBoxItem2, m_pUi->m_pCheckBoxItem3};
    for (int i = 0; i < 3; ++i) {
        boxes[i]->setVisible(i < texts.size());
        boxes[i]->setText(texts.value(i));
    }
    m_pUi->m_pLabelCopyItemTitle->setVisible(!texts.isEmpty());
}

void CCopytoDlg::HideCopyItems()
{
    SetCopyItemTexts(QStringList());
}

CopyItemChecks CCopytoDlg::GetCopyItems() const
{
    return {m_pUi->m_pCheckBoxItem1->isChecked(), m_pUi->m_pCheckBoxItem2->isChecked(),
            m_pUi->m_pCheckBoxItem3->isChecked()};
}

// A box hidden by the caller counts as not offered, checked or not.
void CCopytoDlg::OnClickedConfirmBtn()
{
    bool anyOffered = false;
    bool anyChosen = false;
    for (const QCheckBox* box : {m_pUi->m_pCheckBoxItem1, m_pUi->m_pCheckBoxItem2, m_pUi->m_pCheckBoxItem3}) {
        anyOffered = anyOffered || !box->isHidden();
        anyChosen = anyChosen || (!box->isHidden() && box->isChecked());
    }
    if (!anyOffered || anyChosen) {
        accept();
        return;
    }
    CorvaGUIToolkit::CUiSingleton<Dataloom::CInformationMgr>::Instance()->ShowInformationAtScreenRightBottom(
        tr("Please slect an item to be copyed."), this, false, false, false);
}
