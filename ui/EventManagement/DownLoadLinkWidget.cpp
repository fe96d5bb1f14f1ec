#include "ui/EventManagement/DownLoadLinkWidget.h"

#include <QPushButton>

#include "CorvaGUIToolkit/InformationDlg.h"
#include "CorvaGUIToolkit/StandardItemModel.h"
#include "CorvaGUIToolkit/TreeView.h"
#include "libFoundry/Log.h"
#include "ui_DownLoadLinkWidget.h"

namespace ACC {

CDownLoadLinkWidget::CDownLoadLinkWidget(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CDownLoadLinkWidget>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(300, 500);
    SetCloseBtnVisible(true);
    // Confirming checks the ticks first instead of accepting at once.
    ReConnect(GetConfirmBtn(), SIGNAL(clicked()), this, SLOT(OnOkBtnClicked()));
}

CDownLoadLinkWidget::~CDownLoadLinkWidget() = default;

void CDownLoadLinkWidget::SetModel(CorvaGUIToolkit::CStandardItemModel* model)
{
    m_pDeviceModel = model;
    m_pUi->m_pDownLoadWidget->SetModel(model);
}

void CDownLoadLinkWidget::ExpandAll()
{
    m_pUi->m_pDownLoadWidget->GetCurrentTreeView()->expandAll();
}

void CDownLoadLinkWidget::GetSelectedDevice(QList<std::string>& list, int role)
{
    m_pListSelected = &list;
    m_iDataRole = role;
    list.clear();
}

void CDownLoadLinkWidget::InitSelectedDeviceList(QStandardItemModel*)
{
    if (m_bSearchShown)
        m_pUi->m_pDownLoadWidget->ClearLineEdit();
}

void CDownLoadLinkWidget::SetSearchWidgetHide()
{
    m_pUi->m_pDownLoadWidget->SetSearchWidgetHide();
    m_bSearchShown = false;
}

void CDownLoadLinkWidget::SetOperateName(const QString& name)
{
    m_pUi->m_pDownLoadWidget->SetTitle(name);
}

void CDownLoadLinkWidget::SetHeaderHide(bool hide)
{
    m_pUi->m_pDownLoadWidget->SetHeaderHide(hide);
}

void CDownLoadLinkWidget::SetIndentation(int indentation)
{
    m_pUi->m_pDownLoadWidget->SetIndentation(indentation);
}

// Only the devices, the second level, count; a group's own tick does not.
void CDownLoadLinkWidget::OnOkBtnClicked()
{
    if (!m_pListSelected) {
        FOUNDRY_LOG_ERROR("ACC", "The device selection was confirmed before a result list was given; nothing taken.");
        return;
    }
    const int groups = m_pDeviceModel ? m_pDeviceModel->rowCount() : 0;
    for (int row = 0; row < groups; ++row) {
        const QStandardItem* group = m_pDeviceModel->item(row, 0);
        if (!group)
            return;
        for (int child = 0; child < group->rowCount(); ++child) {
            const QModelIndex device = m_pDeviceModel->index(child, 0, group->index());
            if (!device.isValid() || device.data(Qt::CheckStateRole).toInt() != Qt::Checked)
                continue;
            const std::string value = device.data(m_iDataRole).toString().toUtf8().toStdString();
            if (!value.empty())
                m_pListSelected->append(value);
        }
    }
    if (!m_pListSelected->isEmpty()) {
        accept();
        return;
    }
    CorvaGUIToolkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("At least one device should be selected."),
                                                                         this, false, false, false);
}

}  // namespace ACC
