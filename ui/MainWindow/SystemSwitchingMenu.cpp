#include "ui/MainWindow/SystemSwitchingMenu.h"

#include <QActionGroup>
#include <QBitmap>
#include <QLabel>
#include <QMenuBar>

#include "CorvaGUIToolkit/MenuStyleWidget.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WindowUtil.h"
#include "Dataloom/PublicClientController.h"
#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"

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

CorvaGUIToolkit::CMenuStyleWidget* CSystemSwitchingMenu::MakeGuideTip()
{
    // Without a window of its own the tip goes with the menu.
    QWidget* window = CorvaGUIToolkit::GetParentWindow(parentWidget());
    auto* tip = new CorvaGUIToolkit::CMenuStyleWidget(window ? window : this);
    tip->setObjectName(QStringLiteral("m_pGuideTip"));
    tip->setStyleSheet(QStringLiteral(
        "QFrame#m_pGuideTip{ border-image: url(:/Corvane/TvwallSence/Images/TvwallSence/TipLeft.png); border:15px;}"));
    auto* text = new QLabel(tr("Click here to switch system."));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setStyleSheet(QStringLiteral("font:bold;color: rgb(183, 107, 26);"));
    text->adjustSize();
    tip->SetContentWidget(text);
    const QPixmap picture{QLatin1String(kTipPicture)};
    tip->setFixedSize(picture.size());
    tip->setMask(picture.mask());
    return tip;
}

void CSystemSwitchingMenu::OnShowTipAfterGuide()
{
    // A layout plug-in's title bar has no entry to point at.
    auto* menuBar = qobject_cast<QMenuBar*>(CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar());
    if (!menuBar)
        return;
    if (!m_pGuideTip)
        m_pGuideTip = MakeGuideTip();
    const QRect entry = menuBar->actionGeometry(menuAction());
    m_pGuideTip->move(menuBar->mapToGlobal(entry.bottomLeft()));
    m_pGuideTip->show();
}

}  // namespace Corvane
