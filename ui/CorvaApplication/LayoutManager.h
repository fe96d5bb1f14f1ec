#pragma once

#include <memory>

#include <QString>

#include "CorvaGUIToolkit/UiSingleton.h"

class QWidget;

namespace Corvane {

class IClientMainWindowAPI;
class IClientTitleAPI;
class IClientTabSceneAPI;
class IClientControlPanelAPI;
class ILayoutPlugin;
class CDefaultClientMainWindowAPI;
class CDefaultClientTitleAPI;
class CDefaultClientTabSceneAPI;
class CDefaultClientControlPanelAPI;

// Hands the main window the four layouts that arrange it: those of the
// layout plug-in named in the client configuration (key 8), else built-in
// defaults. Plug-ins are loaded only from "plugins/layouts" beside the
// executable: code is never loaded from the writable data directory. The
// defaults are made at their first request and held here, so that their
// widgets go before the application does. GUI thread.
class CLayoutManager : public CorvaGUIToolkit::CUiSingleton<CLayoutManager>
{
public:
    CLayoutManager();
    virtual ~CLayoutManager();
    CLayoutManager(const CLayoutManager&) = delete;
    CLayoutManager& operator=(const CLayoutManager&) = delete;

    // Never null.
    virtual IClientMainWindowAPI* GetClientMainWindowAPI() const;
    virtual IClientTitleAPI* GetClientTitleAPI() const;
    virtual IClientTabSceneAPI* GetClientTabSceneAPI() const;
    virtual IClientControlPanelAPI* GetClientControlPanelAPI() const;

    // Once until UnInit(); the interfaces taken from a plug-in stay.
    void Init();
    void UnInit();
    bool IsInit() const { return m_bInit; }

    // The default title layout's menu bar; null when a plug-in lays the title out.
    QWidget* GetMenuBar() const;

    static QString LayoutPluginFolder();
    // The first library in folder whose root object is a layout plug-in
    // offering name. Nothing is loaded from any other folder than
    // LayoutPluginFolder(), nor through a link leading out of it.
    static ILayoutPlugin* FindLayoutPlugin(const QString& name, const QString& folder);

private:
    CDefaultClientTitleAPI* DefaultTitle() const;

    bool m_bInit = false;
    IClientMainWindowAPI* m_pMainWindowAPI = nullptr;
    IClientTitleAPI* m_pTitleAPI = nullptr;
    IClientTabSceneAPI* m_pTabSceneAPI = nullptr;
    IClientControlPanelAPI* m_pControlPanelAPI = nullptr;

    mutable std::unique_ptr<CDefaultClientMainWindowAPI> m_pDefaultMainWindow;
    mutable std::unique_ptr<CDefaultClientTitleAPI> m_pDefaultTitle;
    mutable std::unique_ptr<CDefaultClientTabSceneAPI> m_pDefaultTabScene;
    mutable std::unique_ptr<CDefaultClientControlPanelAPI> m_pDefaultControlPanel;
};

}  // namespace Corvane
