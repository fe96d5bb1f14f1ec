#include "ui/EventManagement/AlarmOutLinkCfgWidget.h"

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "libFoundry/StringUtil.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/LinkTargetTable.h"
#include "ui_LinkCfgWidget.h"

namespace ACC {

namespace {

CAlarmLinkSwitchButton* MakeOffSwitch(QWidget* owner)
{
    auto* button = new CAlarmLinkSwitchButton(owner, true);
    button->SetInitOnorOff(false);
    button->hide();
    return button;
}

}  // namespace

CAlarmOutLinkCfgWidget::CAlarmOutLinkCfgWidget(QWidget* parent) : CLinkCfgTable(parent, 2)
{
    link_target::SetHeaderTexts(*m_pModel, {tr("Name"), tr("Property")});
    link_target::SetHeaderWidth(*m_pModel, 0, 120);
    link_target::ShowModel(*m_pUi->m_pTreeView, *m_pModel);
}

CAlarmOutLinkCfgWidget::~CAlarmOutLinkCfgWidget() = default;

void CAlarmOutLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& cfg)
{
    Clear();
    m_nCount = static_cast<int>(names.size());
    while (m_vecSwitchBtn.size() < m_nCount)
        m_vecSwitchBtn.append(MakeOffSwitch(this));
    int row = 0;
    for (const auto& [number, name] : names) {
        link_target::AppendRow(*m_pModel, name, number, TargetNoRole);
        link_target::PlaceSwitch(*m_pUi->m_pTreeView, row, 1, m_vecSwitchBtn[row]);
        ++row;
    }
    link_target::SwitchOnListed(*m_pModel, TargetNoRole, Foundry::StringUtil::SplitString<int>(cfg, ','),
                                m_vecSwitchBtn, "alarm-output table");
}

// Every number is followed by ",", the last one too: the cross-device rules read it so.
std::string CAlarmOutLinkCfgWidget::GetCfg() const
{
    QString text;
    for (const QString& number : link_target::NumbersOn(*m_pModel, TargetNoRole, m_vecSwitchBtn))
        text += number + QLatin1Char(',');
    return text.toUtf8().toStdString();
}

// The view destroys the switch it is given back; a fresh one takes its place
// for the next load.
void CAlarmOutLinkCfgWidget::Clear()
{
    for (int row = m_pModel->rowCount() - 1; row >= 0; --row) {
        m_pUi->m_pTreeView->setIndexWidget(m_pModel->index(row, 1), nullptr);
        if (row < m_vecSwitchBtn.size())
            m_vecSwitchBtn[row] = MakeOffSwitch(this);
        m_pModel->RemoveItem(nullptr, row);
    }
}

void CAlarmOutLinkCfgWidget::SetTreeEditalbe(bool editable)
{
    link_target::SetEnabled({&m_vecSwitchBtn}, m_nCount, editable);
}

void CAlarmOutLinkCfgWidget::SetAllLinkOff()
{
    link_target::SetAllOff({&m_vecSwitchBtn});
}

}  // namespace ACC
