#pragma once

#include <string>

namespace corvane {

class IAbstractAppUI;
class IAbstractDBOperation;
class IAbstractFerrantDeviceManager;
class IAbstractMarbDeviceManager;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IGroupManager;
class ILocalDataManager;
class ISystemManager;
class IViewManager;

// What an application plug-in's root object implements. The client hands it
// the public interfaces and the device managers (null where no plug-in
// supplied one), initialises it and calls OnLoaded; at stop it calls
// OnUnloading, then Finalize. The order of the operations is the contract
// plug-ins are built against.
class IClientAppPluginAPI
{
public:
    virtual ~IClientAppPluginAPI() = default;

    virtual std::string GetPluginID() const = 0;
    virtual void SetGroupManager(IGroupManager* groupManager) = 0;
    virtual void SetAlarmCenter(IAlarmCenter* alarmCenter) = 0;
    virtual void SetSystemManager(ISystemManager* systemManager) = 0;
    virtual void SetLocalDataManager(ILocalDataManager* localDataManager) = 0;
    virtual void SetViewManager(IViewManager* viewManager) = 0;
    virtual void SetMarbDeviceManager(IAbstractMarbDeviceManager* manager) = 0;
    virtual void SetSkyletManager(IAbstractSkyletManager* manager) = 0;
    virtual void SetTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager) = 0;
    virtual void SetFerrantDeviceManager(IAbstractFerrantDeviceManager* manager) = 0;
    virtual void SetUpgradeServerManager(IAbstractUpgradeServerManager* manager) = 0;
    // May be null; the plug-in owns it.
    virtual IAbstractDBOperation* GetDBOperation() = 0;
    // True when the plug-in is ready.
    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;
    virtual void OnLoaded() = 0;
    virtual void OnUnloading() = 0;
    // The plug-in's pages for the main window; null for a plug-in without
    // user interface. The object stays the plug-in's.
    virtual IAbstractAppUI* GetAppUI() { return nullptr; }
};

}  // namespace corvane
