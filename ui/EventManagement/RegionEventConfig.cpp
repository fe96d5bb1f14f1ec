#include "ui/EventManagement/RegionEventConfig.h"

#include <QCoreApplication>

#include "CorvaGUIToolkit/TableWidget.h"
#include "ui/EventManagement/ClientActionRows.h"
#include "ui_EventManagement.h"

CRegionEventConfig::CRegionEventConfig(Ui::CEventManagement& form, QWidget* parent)
    : CUnconfigurableEventConfig(form, parent, form.m_pTabWidgetPage4)
{
}

void CRegionEventConfig::SetConfigItem()
{
    CorvaGUIToolkit::CTableWidget& table = *m_ui.m_pTableWidgetRegionLinkClient;
    Corvane::ShowEMapRow(table, 3, Corvane::HasEMapPlugin());
    const bool monitor = Corvane::SupportsMonitorWarning();
    if (monitor && m_iMonitorRow < 0) {
        m_iMonitorRow = table.AddBottomLevelItem();
        table.SetText(m_iMonitorRow, 0, QCoreApplication::translate("CRegionEventConfig", "Warning on Monitor"));
        table.SetCheckState(m_iMonitorRow, 0, false);
    }
    if (m_iMonitorRow >= 0)
        table.setRowHidden(m_iMonitorRow, table.rootIndex(), !monitor);
}
