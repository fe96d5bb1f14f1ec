#include "ui/EventManagement/CardReaderLinkCfgWidget.h"

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "libFoundry/StringUtil.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/LinkTargetTable.h"
#include "ui_LinkCfgWidget.h"

namespace ACC {

CCardReaderLinkCfgWidget::CCardReaderLinkCfgWidget(QWidget* parent) : CLinkCfgTable(parent, 3)
{
    link_target::SetHeaderTexts(*m_pModel, {tr("Name"), tr("Property"), tr("Property")});
    link_target::SetHeaderWidth(*m_pModel, 0, 100);
    link_target::SetHeaderWidth(*m_pModel, 1, 53);
    link_target::ShowModel(*m_pUi->m_pTreeView, *m_pModel);
}

CCardReaderLinkCfgWidget::~CCardReaderLinkCfgWidget() = default;

void CCardReaderLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& first,
                                                  const std::string& second)
{
    Clear();
    m_nCount = static_cast<int>(names.size());
    for (int row = m_vecFirstSwitchBtn.size(); row < m_nCount; ++row) {
        for (QVector<CAlarmLinkSwitchButton*>* column : {&m_vecFirstSwitchBtn, &m_vecSecondSwitchBtn})
            column->append(link_target::MakeRowSwitch(this, row, SLOT(OnSwitchBtnClicked())));
    }
    int row = 0;
    for (const auto& [number, name] : names) {
        link_target::AppendRow(*m_pModel, name, number, TargetNoRole);
        link_target::PlaceSwitch(*m_pUi->m_pTreeView, row, 1, m_vecFirstSwitchBtn[row]);
        link_target::PlaceSwitch(*m_pUi->m_pTreeView, row, 2, m_vecSecondSwitchBtn[row]);
        ++row;
    }
    link_target::SwitchOnListed(*m_pModel, TargetNoRole, Foundry::StringUtil::SplitString<int>(first, ','),
                                m_vecFirstSwitchBtn, "linkage table, first action");
    link_target::SwitchOnListed(*m_pModel, TargetNoRole, Foundry::StringUtil::SplitString<int>(second, ','),
                                m_vecSecondSwitchBtn, "linkage table, second action");
}

std::string CCardReaderLinkCfgWidget::GetFirstCfg() const
{
    return link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, TargetNoRole, m_vecFirstSwitchBtn));
}

std::string CCardReaderLinkCfgWidget::GetSecondCfg() const
{
    return link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, TargetNoRole, m_vecSecondSwitchBtn));
}

void CCardReaderLinkCfgWidget::Clear()
{
    link_target::RemoveRows(*m_pModel, {&m_vecFirstSwitchBtn, &m_vecSecondSwitchBtn});
}

void CCardReaderLinkCfgWidget::SetHeaderData(const QStringList& headers)
{
    if (headers.size() == 3)
        link_target::SetHeaderTexts(*m_pModel, headers);
}

void CCardReaderLinkCfgWidget::setColumnHidden(int column, bool hide)
{
    if (column > 0 && column < m_pModel->columnCount())
        m_pUi->m_pTreeView->setColumnHidden(column, hide);
}

void CCardReaderLinkCfgWidget::SetTreeEditalbe(bool editable)
{
    link_target::SetEnabled({&m_vecFirstSwitchBtn, &m_vecSecondSwitchBtn}, m_nCount, editable);
}

void CCardReaderLinkCfgWidget::SetAllLinkOff()
{
    link_target::SetAllOff({&m_vecFirstSwitchBtn, &m_vecSecondSwitchBtn});
}

void CCardReaderLinkCfgWidget::OnSwitchBtnClicked()
{
    link_target::KeepRowExclusive(sender(), {&m_vecFirstSwitchBtn, &m_vecSecondSwitchBtn});
}

}  // namespace ACC
