// Top floor (plugins/): an application plug-in, loaded by the plug-in host, may use the whole client.
#pragma once

#include <memory>
#include <string>

#include "LiveViewApp/AppPage.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "ui/MainWindow/IAbstractAppUI.h"

namespace LiveViewApp {

class CHostCameras;
class CLiveViewView;
class CPlaybackView;

using CLiveViewPage = CViewPage<CLiveViewView>;
using CPlaybackPage = CViewPage<CPlaybackView>;

// The live-view and playback application plug-in: its main page is the live
// view ("PrimaryLiveView"); the playback page ("Playback") is its further
// page and the window of its own it offers. Both pages drive the client's
// video windows and playback controllers, reached through the client's
// exported symbols, over the cameras of the group manager the host hands in;
// the live-view page keeps its layout and cameras in a view of the host's view
// manager. The pages live from Initialize to Finalize. GUI thread.
class CLiveViewAppPlugin : public corvane::IClientAppPluginAPI, public corvane::IAbstractAppUI
{
public:
    static const char kPluginID[];
    static const char kLiveViewFrameID[];
    static const char kPlaybackFrameID[];

    CLiveViewAppPlugin();
    ~CLiveViewAppPlugin() override;

    std::string GetPluginID() const override;
    void SetGroupManager(corvane::IGroupManager* groupManager) override { m_pGroupManager = groupManager; }
    // The pages need no other interface of the client.
    void SetAlarmCenter(corvane::IAlarmCenter*) override {}
    void SetSystemManager(corvane::ISystemManager*) override {}
    void SetLocalDataManager(corvane::ILocalDataManager*) override {}
    void SetViewManager(corvane::IViewManager* viewManager) override { m_pViewManager = viewManager; }
    void SetMarbDeviceManager(corvane::IAbstractMarbDeviceManager*) override {}
    void SetSkyletManager(corvane::IAbstractSkyletManager*) override {}
    void SetTransportThirdPartyDeviceManager(corvane::IAbstractTransportThirdPartyDeviceManager*) override {}
    void SetFerrantDeviceManager(corvane::IAbstractFerrantDeviceManager*) override {}
    void SetUpgradeServerManager(corvane::IAbstractUpgradeServerManager*) override {}
    corvane::IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    bool Initialize() override;
    void Finalize() override;
    void OnLoaded() override {}
    void OnUnloading() override;
    corvane::IAbstractAppUI* GetAppUI() override { return this; }

    corvane::IAbstractWidget* GetMainWidget() override;
    // The live-view or the playback page by frame ID; the playback page also
    // for an empty frame ID, as the page of the plug-in's own window.
    corvane::IAbstractWidget* GetWidgetByFrameID(const std::string& frameID) override;
    QString GetAuxiliaryName() override;
    QPixmap GetAuxiliaryIcon() override;
    // The live-view page keeps its layout and cameras in its view as they
    // change and opens with them: nothing is left to save or restore here.
    void RestoreWorkState() override {}
    void SaveWorkState() override {}

    // Null outside Initialize to Finalize.
    CLiveViewPage* GetLiveViewPage() const { return m_pLiveViewPage.get(); }
    CPlaybackPage* GetPlaybackPage() const { return m_pPlaybackPage.get(); }

private:
    corvane::IGroupManager* m_pGroupManager = nullptr;
    corvane::IViewManager* m_pViewManager = nullptr;
    std::unique_ptr<CHostCameras> m_pCameras;
    std::unique_ptr<CLiveViewPage> m_pLiveViewPage;
    std::unique_ptr<CPlaybackPage> m_pPlaybackPage;
};

}  // namespace LiveViewApp
