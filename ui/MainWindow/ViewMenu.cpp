#include "ui/MainWindow/ViewMenu.h"

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "ui/MainWindow/ControlPanelManager.h"
#include "ui/MainWindow/MenuPageAction.h"
#include "ui/MainWindow/ResolutionMenu.h"
#include "ui/MainWindow/ViewElementManager.h"

namespace Corvane {

namespace {

// The edit-function page chooses what the control panel offers: it is never hidden itself.
const QString kViewMenuEditFunction = QStringLiteral("EditFunction");

CControlPanelManager* ControlPanelManager()
{
    return CorvaGUIToolkit::CObjectSingleton<CControlPanelManager>::Instance();
}

}  // namespace

CViewMenu::CViewMenu(CResolutionMenu* resolutionMenu, QWidget* parent)
    : CMenu(tr("&View"), parent), m_pResolutionMenu(resolutionMenu)
{
    OnControlPanelManagerChanged();
    // The size entries shown here are the resolution menu's own: they are
    // offered as the screen allows when either menu opens.
    if (m_pResolutionMenu)
        connect(this, &QMenu::aboutToShow, m_pResolutionMenu, &CResolutionMenu::OnUpdateOfferedSizes);
    connect(ControlPanelManager(), &CControlPanelManager::SignalControlPanelManagerChanged, this,
            &CViewMenu::OnControlPanelManagerChanged);
}

void CViewMenu::OnControlPanelManagerChanged()
{
    clear();
    if (m_pResolutionMenu) {
        addActions(m_pResolutionMenu->actions());
        addSeparator();
    }
    AddOperationPages();
    AddAuxiliaryWindows();
}

void CViewMenu::AddOperationPages()
{
    CViewElementManager* elements = CViewElementManager::Instance();
    CControlPanelManager* controlPanel = ControlPanelManager();
    QVector<TabSortElement> tabs;
    elements->GetOperationSortTabs(tabs);
    for (const TabSortElement& tab : tabs) {
        if (tab.frameID != kViewMenuEditFunction && controlPanel->FilterOperatorView(tab.frameID))
            continue;
        const CViewElement* element = elements->GetViewElement(tab.frameID, tab.pluginPID);
        if (!element)
            continue;
        QAction* action =
            CMenuPageAction::AddPage(this, element->GetMenuIcon(), element->GetTabName(), tab.frameID, tab.pluginPID);
        connect(action, &QAction::triggered, this, &CViewMenu::OnMenuShowPage);
    }
}

void CViewMenu::AddAuxiliaryWindows()
{
    QVector<AuxiliaryElement> windows;
    CViewElementManager::Instance()->GetAllAuxiliaryElements(windows);
    if (windows.isEmpty())
        return;
    addSeparator();
    for (const AuxiliaryElement& window : windows) {
        QAction* action = CMenuPageAction::AddAuxiliaryWindow(this, window.icon, window.name, window.pluginPID);
        connect(action, &QAction::triggered, this, &CViewMenu::OnShowAuxiliaryScreen);
    }
}

void CViewMenu::OnMenuShowPage()
{
    CMenuPageAction::ShowPage(sender());
}

void CViewMenu::OnShowAuxiliaryScreen()
{
    CMenuPageAction::ShowAuxiliaryWindow(sender());
}

}  // namespace Corvane
