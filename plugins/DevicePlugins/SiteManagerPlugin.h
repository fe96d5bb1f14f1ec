// Top floor (plugins/): device-manager plug-ins, loaded by the plug-in host, may use the whole client.
#pragma once

#include "logical/PublicInterface/IBaseAbstractDeviceManager.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"

class QEvent;

#include <memory>
#include <string>
#include <vector>

namespace DevicePlugins {

class CSiteDeviceView;

// The root of a device-manager plug-in library over the simulated site. Each
// call the client makes is journalled in the site as "<plug-in ID>.<call>",
// and Initialize can be scripted to fail there. Initialize describes the site
// from the site file (once per process, by whichever plug-in comes first) and
// makes the device manager, which keeps the client linkage of its elements
// in the data directory's EventLinkage database, and logs in again the
// maker's devices that are added (as the site file has them, or as the
// operator left them in this data directory); Finalize drops it. The device view is the page of
// the manager's devices (CSiteDeviceView); the maker-device manager hands
// out pages of the same kind restricted to device categories.
class CSiteManagerPlugin : public corvane::IClientManagerPluginAPI
{
public:
    // managerType is one of corvane::DeviceManager's kinds of the site;
    // siteFile may be empty, and the site is then left as it is.
    CSiteManagerPlugin(int managerType, std::string siteFile);
    ~CSiteManagerPlugin() override;

    std::string GetPluginID() const override;
    void SetAlarmCenter(corvane::IAlarmCenter* alarmCenter) override;
    void SetSystemManager(corvane::ISystemManager* systemManager) override;
    void SetLocalDataManager(corvane::ILocalDataManager* localDataManager) override;
    void SetImportGroup(corvane::IImportGroup* importGroup) override;
    void SetGroupManager(corvane::IGroupManager* groupManager) override;
    bool Initialize() override;
    void Finalize() override;
    corvane::IBaseAbstractDeviceManager* GetDeviceManager() override;
    // The site's managers need neither.
    corvane::IAbstractEventManager* GetEventManager() override { return nullptr; }
    corvane::IAbstractDBOperation* GetDBOperation() override { return nullptr; }
    void OnLoaded() override;
    void OnUnloading() override;
    // Made on the first call, on the GUI thread; Finalize drops it.
    corvane::IDeviceView* GetDeviceView() override;

    // The client's request for new login data of a device
    // (Dataloom::CMarbDeviceModifyEvent), sent to the plug-in's object,
    // changes what the site keeps for it; journalled as "<plug-in
    // ID>.ModifyDevice" (GUID, user name, port). False for other events.
    bool HandleEvent(QEvent* event);

private:
    bool Journal(const char* call, std::vector<std::string> arguments = {}) const;
    // A page of the manager's devices of the categories (all for none),
    // with the tools the client gave the plug-in's own page.
    std::unique_ptr<CSiteDeviceView> MakeView(std::vector<int> categories) const;
    static std::vector<std::string> Handed(const void* interface);

    const int m_nManagerType;
    const std::string m_strPluginID;
    const std::string m_strSiteFile;
    std::unique_ptr<corvane::IBaseAbstractDeviceManager> m_pManager;
    corvane::ISystemManager* m_pSystemManager = nullptr;
    corvane::ILocalDataManager* m_pLocalData = nullptr;
    corvane::IGroupManager* m_pGroupManager = nullptr;
    std::unique_ptr<CSiteDeviceView> m_pView;
};

}  // namespace DevicePlugins
