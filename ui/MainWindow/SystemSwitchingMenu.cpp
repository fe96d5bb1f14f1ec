#include "ui/MainWindow/SystemSwitchingMenu.h"

#include <QActionGroup>
#include <QMenuBar>

#include "CorvaGUIToolkit/MenuStyleWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/MainWindow/MenuGuideTip.h"

namespace Corvane {

namespace {

const char kTipPicture[] = ":/Corvane/TvwallSence/Images/TvwallSence/TipLeft.png";

}  // namespace

CSystemSwitchingMenu::CSystemSwitchingMenu(QWidget* parent) : CMenu(parent)
{
    setTitle(tr("&System Switching"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    m_pVideoSystemAction = addAction(tr("Video Management System"));
    m_pAccessControlSystemAction = addAction(tr("Access Control System"));
    for (QAction* action : {m_pVideoSystemAction, m_pAccessControlSystemAction}) {
        action->setCheckable(true);
        group->addAction(action);
    }
    m_pVideoSystemAction->setChecked(true);
    connect(m_pVideoSystemAction, &QAction::triggered, this, &CSystemSwitchingMenu::OnOpenVideoSystem);
    connect(m_pAccessControlSystemAction, &QAction::triggered, this, &CSystemSwitchingMenu::OnOpenAccessControlSystem);
    if (auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance())
        connect(controller, &CPublicClientController::SignalStartWorkAfterGuide, this,
                &CSystemSwitchingMenu::OnShowTipAfterGuide);
}

CorvaGUIToolkit::CMenuStyleWidget* CSystemSwitchingMenu::GetGuideTip() const
{
    return m_pGuideTip.data();
}

void CSystemSwitchingMenu::SwitchTo(int system)
{
    if (system == m_nCurrentSystem)
        return;
    emit SignalChangeSystem(system);
    m_nCurrentSystem = system;
}

void CSystemSwitchingMenu::OnOpenVideoSystem()
{
    SwitchTo(IClientMainWindowAPI::ClientPages);
}

void CSystemSwitchingMenu::OnOpenAccessControlSystem()
{
    SwitchTo(IClientMainWindowAPI::PortalisSystem);
}

void CSystemSwitchingMenu::OnShowTipAfterGuide()
{
    // A layout plug-in's title bar has no entry to point at.
    auto* menuBar = qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar());
    if (!menuBar)
        return;
    if (!m_pGuideTip)
        m_pGuideTip = MakeMenuGuideTip(this, QLatin1String(kTipPicture), tr("Click here to switch system."));
    const QRect entry = menuBar->actionGeometry(menuAction());
    m_pGuideTip->move(menuBar->mapToGlobal(entry.bottomLeft()));
    m_pGuideTip->show();
}

}  // namespace Corvane
