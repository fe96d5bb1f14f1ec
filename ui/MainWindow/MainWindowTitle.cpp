#include "ui/MainWindow/MainWindowTitle.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "CorvaGUIToolkit/WidgetMaximizeManager.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "ui/CorvaApplication/IClientTitleAPI.h"
#include "ui/CorvaApplication/LayoutManager.h"
#include "ui/CorvaApplication/TimeFrame.h"
#include "ui/MainWindow/FileMenu.h"
#include "ui/MainWindow/HelpMenu.h"
#include "ui/MainWindow/SystemMenu.h"
#include "ui/MainWindow/SystemSwitchingMenu.h"
#include "ui/MainWindow/ToolMenu.h"
#include "ui/MainWindow/ViewMenu.h"

namespace Corvane {

namespace {

enum TitlePart
{
    TitleLabelPart = 2,
    UserNamePart = 3,
    MenuBarPart = 4,
    ClockPart = 5,
    ButtonStripPart = 6,
};

IClientTitleAPI* TitleAPI()
{
    return CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetClientTitleAPI();
}

QWidget* BuiltInMenuBar()
{
    return CorvaGUIToolkit::CUiSingleton<CLayoutManager>::Instance()->GetMenuBar();
}

}  // namespace

CMainWindowTitle::CMainWindowTitle(QWidget* parent) : CWindowTitle(parent)
{
    InitTitleMenuWidget(TitleAPI());
    InitOther();
    InitMaximizeMode();
    connect(GetResolutionButton(), &QToolButton::clicked, this, &CFancyTitle::OnImitateDoubleClick);
}

CMainWindowTitle::~CMainWindowTitle()
{
    // The built-in layout keeps its menu bar for the next main title.
    if (QWidget* menuBar = BuiltInMenuBar(); menuBar && menuBar->parent() == this)
        menuBar->setParent(nullptr);
}

void CMainWindowTitle::InitMaximizeMode()
{
    const corvane::CSystemConfig* config = Foundry::CSingleton<corvane::CSystemManager>::Instance()->GetSystemConfig();
    if (!config)
        return;
    const bool fullScreen = config->GetApplicationMaximizationType() == corvane::ISystemConfig::kApplicationFullScreen;
    CorvaGUIToolkit::CWidgetMaximizeManager::SetWidgetMaximizeMode(
        fullScreen ? CorvaGUIToolkit::CWidgetMaximizeManager::FullScreen
                   : CorvaGUIToolkit::CWidgetMaximizeManager::Maximized);
}

void CMainWindowTitle::InitTitleMenuWidget(IClientTitleAPI* api)
{
    m_pFileMenu = new CFileMenu(this);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(GetExitAction());
    m_pSystemMenu = new CSystemMenu(GetLockAction(), this);
    m_pViewMenu = new CViewMenu(GetResolutionMenu(), this);
    m_pToolMenu = new CToolMenu(this);
    connect(m_pToolMenu, &CToolMenu::SignalOpenPlayer, this, &CWindowTitle::OnOpenPlayer);
    connect(this, &CWindowTitle::SignalCloseApp, m_pToolMenu, &CToolMenu::SignalCloseApp);
    auto* helpMenu = new CHelpMenu(this);
    QMap<int, QMenu*> menus{{FileMenuKey, m_pFileMenu},
                            {SystemMenuKey, m_pSystemMenu},
                            {ViewMenuKey, m_pViewMenu},
                            {ToolMenuKey, m_pToolMenu},
                            {HelpMenuKey, helpMenu}};
    const auto* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ExistingInstance();
    if (controller && controller->IsPortalisLibLoaded()) {
        m_pSystemSwitchingMenu = new CSystemSwitchingMenu(this);
        connect(m_pSystemSwitchingMenu, &CSystemSwitchingMenu::SignalChangeSystem, this,
                &CWindowTitle::SignalChangeSystem);
        menus.insert(SystemSwitchingMenuKey, m_pSystemSwitchingMenu);
    }
    if (api)
        api->SetTitleMenus(menus);
}

void CMainWindowTitle::InitOther()
{
    m_pUserNameFrame = new CTimeFrame(this);
    m_pUserNameFrame->m_nShowMode = CTimeFrame::ShowUserName;
    m_pClockFrame = new CTimeFrame(this);
    m_pClockFrame->m_nShowMode = CTimeFrame::ShowClock;
    QWidget* strip = MakeButtonStrip();
    QMap<int, QWidget*> parts{{TitleLabelPart, GetTitleLabel()},
                              {UserNamePart, m_pUserNameFrame},
                              {ClockPart, m_pClockFrame},
                              {ButtonStripPart, strip}};
    // The menus live in the built-in layout's menu bar, which has to sit in
    // the title to be seen; a layout plug-in places its own.
    if (QWidget* menuBar = BuiltInMenuBar())
        parts.insert(MenuBarPart, menuBar);
    if (IClientTitleAPI* api = TitleAPI())
        api->LayoutMainTitle(this, parts);
    // A layout that left the strip out must not leak it.
    if (!strip->parent())
        strip->setParent(this);
}

void CMainWindowTitle::ChangeToSystem(IClientMainWindowAPI::SystemType type)
{
    IClientTitleAPI* api = TitleAPI();
    if (!api)
        return;
    if (type == IClientMainWindowAPI::PortalisSystem) {
        SetTitleName(GetWindowTitle() + QStringLiteral("  ") + tr("Access Control System"));
        api->ShowTitleMenus({SystemSwitchingMenuKey});
    } else if (type == IClientMainWindowAPI::ClientPages) {
        ShowLogo(false);
        api->ShowTitleMenus(
            {SystemSwitchingMenuKey, FileMenuKey, SystemMenuKey, ViewMenuKey, ToolMenuKey, HelpMenuKey});
    }
}

}  // namespace Corvane
