#pragma once

#include <string>

namespace corvane {

class IAbstractDBOperation;
class IAbstractEventManager;
class IAlarmCenter;
class IBaseAbstractDeviceManager;
class IDeviceView;
class IGroupManager;
class IImportGroup;
class ILocalDataManager;
class ISystemManager;

// What a device-manager plug-in's root object implements. The client hands it
// the public interfaces, initialises it, takes its device manager and the
// optional event manager and database operation, and calls OnLoaded; at stop
// it calls OnUnloading, then Finalize. The order of the operations is the
// contract plug-ins are built against.
class IClientManagerPluginAPI
{
public:
    virtual ~IClientManagerPluginAPI() = default;

    virtual std::string GetPluginID() const = 0;
    virtual void SetAlarmCenter(IAlarmCenter* alarmCenter) = 0;
    virtual void SetSystemManager(ISystemManager* systemManager) = 0;
    virtual void SetLocalDataManager(ILocalDataManager* localDataManager) = 0;
    virtual void SetImportGroup(IImportGroup* importGroup) = 0;
    virtual void SetGroupManager(IGroupManager* groupManager) = 0;
    // True when the plug-in is ready.
    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;
    // Never null once initialised; the plug-in owns it.
    virtual IBaseAbstractDeviceManager* GetDeviceManager() = 0;
    // May be null; the plug-in owns it.
    virtual IAbstractEventManager* GetEventManager() = 0;
    // May be null; the plug-in owns it.
    virtual IAbstractDBOperation* GetDBOperation() = 0;
    // The plug-in's device page, the same object on every call; the plug-in
    // owns it. Null for a plug-in that has no page.
    virtual IDeviceView* GetDeviceView() { return nullptr; }
    virtual void OnLoaded() = 0;
    virtual void OnUnloading() = 0;
};

}  // namespace corvane
