#pragma once

#include "ui/CorvaApplication/IClientMainWindowAPI.h"
#include "ui/MainWindow/WindowTitle.h"

class CTimeFrame;

namespace Corvane {

class CFileMenu;
class CSystemMenu;
class CViewMenu;
class CToolMenu;
class CSystemSwitchingMenu;
class IClientTitleAPI;

// The main window's title bar: besides the common parts, the title menus,
// the logged-in user's name and a clock. It follows the main window between
// the client's own pages and the embedded access-control client. GUI thread.
class CMainWindowTitle : public CWindowTitle
{
    Q_OBJECT

public:
    // Menu keys of the title-bar layout.
    enum MenuKey
    {
        FileMenuKey = 1,
        SystemMenuKey = 2,
        ViewMenuKey = 3,
        ToolMenuKey = 4,
        HelpMenuKey = 5,
        SystemSwitchingMenuKey = 6,
    };

    explicit CMainWindowTitle(QWidget* parent);
    ~CMainWindowTitle() override;

    // Makes the menus and hands them to the layout (which may be null).
    void InitTitleMenuWidget(IClientTitleAPI* api);
    // Makes the user-name and clock frames and the button strip and has the layout place them.
    void InitOther();
    void ChangeToSystem(IClientMainWindowAPI::SystemType type);

    CFileMenu* GetFileMenu() const { return m_pFileMenu; }
    CSystemMenu* GetSystemMenu() const { return m_pSystemMenu; }
    CViewMenu* GetViewMenu() const { return m_pViewMenu; }
    CToolMenu* GetToolMenu() const { return m_pToolMenu; }
    // Null unless the access-control client's library is loaded.
    CSystemSwitchingMenu* GetSystemSwitchingMenu() const { return m_pSystemSwitchingMenu; }
    CTimeFrame* GetUserNameFrame() const { return m_pUserNameFrame; }
    CTimeFrame* GetClockFrame() const { return m_pClockFrame; }

private:
    void InitMaximizeMode();

    CFileMenu* m_pFileMenu = nullptr;
    CSystemMenu* m_pSystemMenu = nullptr;
    CViewMenu* m_pViewMenu = nullptr;
    CToolMenu* m_pToolMenu = nullptr;
    CSystemSwitchingMenu* m_pSystemSwitchingMenu = nullptr;
    CTimeFrame* m_pUserNameFrame = nullptr;
    CTimeFrame* m_pClockFrame = nullptr;
};

}  // namespace Corvane
