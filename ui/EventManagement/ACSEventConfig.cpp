#include "ui/EventManagement/ACSEventConfig.h"

#include "CorvaGUIToolkit/TableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui_EventManagement.h"

CACSEventConfig::CACSEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetPage5)
{
}

bool CACSEventConfig::Load(const std::string&)
{
    return RefuseLoad();
}

void CACSEventConfig::SetConfigItem()
{
    m_bMonitorWarning = Corvane::SupportsMonitorWarning();
    CorvaGUIToolkit::CTableWidget& table = *m_ui.m_pTableWidgetACSLinks;
    if (table.TopLevelItemCount() > 4)
        table.setRowHidden(4, table.rootIndex(), !m_bMonitorWarning);
}
