#include "ui/EventManagement/DoorLinkCfgWidget.h"

#include <sstream>
#include <vector>

#include "CorvaGUIToolkit/TreeViewModel.h"
#include "ui/EventManagement/AlarmLinkSwitchButton.h"
#include "ui/EventManagement/LinkTargetTable.h"
#include "ui_LinkCfgWidget.h"

namespace ACC {

namespace door_link {

constexpr int kColumns = 5;
constexpr int kActionWidth = 120;

// A number, then any one character as the separator, until the text ends. A
// piece that is no number reads as -1, which no door carries, and the reading
// goes on after it: every turn takes at least one character or stops.
std::vector<int> ReadDoorText(const std::string& text)
{
    std::vector<int> numbers;
    std::istringstream in(text);
    while (true) {
        int number = -1;
        if (!(in >> number)) {
            if (in.eof())
                break;
            in.clear();
            number = -1;
        }
        numbers.push_back(number);
        char separator = 0;
        if (!(in >> separator))
            break;
    }
    return numbers;
}

}  // namespace door_link

CDoorLinkCfgWidget::CDoorLinkCfgWidget(QWidget* parent) : CLinkCfgTable(parent, door_link::kColumns) {}

CDoorLinkCfgWidget::~CDoorLinkCfgWidget() = default;

void CDoorLinkCfgWidget::SetAlwaysOption(bool option)
{
    m_bAlwaysOption = option;
    if (option)
        link_target::SetHeaderTexts(*m_pModel,
                                    {tr("Name"), tr("Open"), tr("Close"), tr("Normally Open"), tr("Normally Close")});
    else
        link_target::SetHeaderTexts(*m_pModel, {tr("Name"), tr("Open"), tr("Close")});
    for (int column = 1; column < (option ? door_link::kColumns : 3); ++column)
        link_target::SetHeaderWidth(*m_pModel, column, door_link::kActionWidth);
    link_target::ShowModel(*m_pUi->m_pTreeView, *m_pModel);
    // Without the option the keep-open and keep-closed columns have no header and no switches.
    for (int column = 3; column < door_link::kColumns; ++column)
        m_pUi->m_pTreeView->setColumnHidden(column, !option);
}

void CDoorLinkCfgWidget::SetLadderHeader()
{
    const QStringList headers{tr("Open"), tr("Controlled"), tr("Freedom"), tr("Disable")};
    for (int column = 1; column <= headers.size(); ++column)
        m_pModel->setHeaderData(column, Qt::Horizontal, headers[column - 1], Qt::DisplayRole);
}

// A switch per row in the view's column, those of the text's doors on.
void CDoorLinkCfgWidget::LoadSwitchColumn(QVector<CAlarmLinkSwitchButton*>& column, int viewColumn,
                                          const std::string& text, const char* what)
{
    for (int row = 0; row < m_nCount; ++row) {
        CAlarmLinkSwitchButton* button = link_target::MakeRowSwitch(this, row, SLOT(OnSwitchBtnClicked()));
        column.append(button);
        link_target::PlaceSwitch(*m_pUi->m_pTreeView, row, viewColumn, button);
    }
    link_target::SwitchOnListed(*m_pModel, LinkKeyRole, door_link::ReadDoorText(text), column, what);
}

void CDoorLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                                            const std::string& close)
{
    Clear();
    m_nCount = static_cast<int>(names.size());
    for (const auto& [number, name] : names)
        link_target::AppendRow(*m_pModel, name, number, LinkKeyRole);
    LoadSwitchColumn(m_vecOpenBtn, 1, open, "door table, open");
    LoadSwitchColumn(m_vecCloseBtn, 2, close, "door table, close");
}

void CDoorLinkCfgWidget::SetNamesAndInitCfg(const std::map<int, std::string>& names, const std::string& open,
                                            const std::string& close, const std::string& alwaysOpen,
                                            const std::string& alwaysClose)
{
    SetNamesAndInitCfg(names, open, close);
    LoadSwitchColumn(m_vecAlwaysOpenBtn, 3, alwaysOpen, "door table, normally open");
    LoadSwitchColumn(m_vecAlwaysCloseBtn, 4, alwaysClose, "door table, normally closed");
}

bool CDoorLinkCfgWidget::GetCfg(std::string& open, std::string& close) const
{
    open = link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, LinkKeyRole, m_vecOpenBtn));
    close = link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, LinkKeyRole, m_vecCloseBtn));
    return CheckValid();
}

bool CDoorLinkCfgWidget::GetCfg(std::string& open, std::string& close, std::string& alwaysOpen,
                                std::string& alwaysClose) const
{
    alwaysOpen = link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, LinkKeyRole, m_vecAlwaysOpenBtn));
    alwaysClose = link_target::JoinNumbers(link_target::NumbersOn(*m_pModel, LinkKeyRole, m_vecAlwaysCloseBtn));
    return GetCfg(open, close);
}

bool CDoorLinkCfgWidget::CheckValid() const
{
    const auto on = [](const QVector<CAlarmLinkSwitchButton*>& column, int row) {
        return row < column.size() && column[row]->GetOnorOff() ? 1 : 0;
    };
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        int count = on(m_vecOpenBtn, row) + on(m_vecCloseBtn, row);
        if (m_bAlwaysOption)
            count += on(m_vecAlwaysOpenBtn, row) + on(m_vecAlwaysCloseBtn, row);
        if (count > 1)
            return false;
    }
    return true;
}

void CDoorLinkCfgWidget::Clear()
{
    link_target::RemoveRows(*m_pModel, {&m_vecOpenBtn, &m_vecAlwaysOpenBtn, &m_vecCloseBtn, &m_vecAlwaysCloseBtn});
}

void CDoorLinkCfgWidget::SetTreeEditable(bool editable)
{
    link_target::SetEnabled({&m_vecOpenBtn, &m_vecCloseBtn}, m_nCount, editable);
    if (m_bAlwaysOption)
        link_target::SetEnabled({&m_vecAlwaysOpenBtn, &m_vecAlwaysCloseBtn}, m_nCount, editable);
}

void CDoorLinkCfgWidget::SetAllLinkageOff()
{
    link_target::SetAllOff({&m_vecOpenBtn, &m_vecAlwaysOpenBtn, &m_vecCloseBtn, &m_vecAlwaysCloseBtn});
}

void CDoorLinkCfgWidget::OnSwitchBtnClicked()
{
    link_target::KeepRowExclusive(sender(), {&m_vecOpenBtn, &m_vecAlwaysOpenBtn, &m_vecCloseBtn, &m_vecAlwaysCloseBtn});
}

}  // namespace ACC
