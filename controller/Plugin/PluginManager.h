#pragma once

#include "controller/Plugin/BaseManager.h"
#include "controller/Plugin/PluginAppParam.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/Singleton.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class QObject;

namespace corvane {

class CAlarmCenterDelegate;
class CPluginLibrariesAhead;
class IAbstractDBOperation;
class IAbstractEventManager;
class IAbstractFerrantDeviceManager;
class IAbstractMarbDeviceManager;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IAlarmCenter;
class IBaseAbstractDeviceManager;
class IClientAppPluginAPI;
class IClientManagerPluginAPI;
class IGroupManager;
class IImportGroup;
class ILocalDataManager;
class ISystemManager;
class IViewManager;

// The plug-in host. Its start hands the public interfaces to the plug-ins the
// plug-in list names, takes the device managers of the manager plug-ins into
// the interface registry, names the device databases, loads the resource tree
// and attaches it to the plug-ins' elements, then loads the application
// plug-ins; its stop undoes that in reverse. Plug-ins that fail to load, are
// of the wrong kind or do not initialise are logged and left out.
//
// The list and the libraries are the client's own program files: they are
// read from the program directory, the application's own, never from the
// writable data directory.
// Not for concurrent use: start, stop and the getters run on the GUI thread.
class CPluginManager final : public Foundry::CSingleton<CPluginManager>,
                             public CBaseManager,
                             public Foundry::CNonThreadSafe
{
public:
    using DBOperationMap = std::map<std::string, IAbstractDBOperation*>;

    CPluginManager();
    ~CPluginManager();

    void GetAppPlugins(std::vector<IClientAppPluginAPI*>& plugins, std::vector<PluginAppParam>& parameters) const;
    void GetManagerPlugins(std::vector<IClientManagerPluginAPI*>& plugins) const;
    IClientAppPluginAPI* FindAppPlugin(const std::string& pluginID) const;
    IClientManagerPluginAPI* FindManagerPlugin(const std::string& pluginID) const;

    IAbstractMarbDeviceManager* GetIAbstractMarbDeviceManager() const { return m_pMarbDeviceManager; }
    IAbstractTransportThirdPartyDeviceManager* GetIAbstractTransportThirdPartyDeviceManager() const
    {
        return m_pTransportManager;
    }
    IAbstractSkyletManager* GetIAbstractSkyletManager() const { return m_pSkyletManager; }
    IAbstractFerrantDeviceManager* GetIAbstractFerrantManager() const { return m_pFerrantManager; }
    IAbstractUpgradeServerManager* GetIAbstractUpgradeServerManager() const { return m_pUpgradeServerManager; }
    IGroupManager* GetIGroupManager() const { return m_pGroupManager.get(); }

    // Names in name order; with withoutDeviceDBs, the device databases are
    // left out.
    void GetAllDBNames(std::vector<std::string>& names, bool withoutDeviceDBs) const;
    void GetAllDBOperations(DBOperationMap& operations) const { operations = m_mapDBOperations; }
    IAbstractDBOperation* FindDBOperation(const std::string& name) const;

    // The directory the plug-in list and libraries are read from, ending in
    // a separator. Tests point it at a directory of their own; empty goes
    // back to the application's directory.
    std::string ProgramDirectory() const;
    void SetProgramDirectory(const std::string& directory);

    // Maps the listed libraries on a worker, once, while the start waits over
    // its splash; the start's loading finds them mapped and gives the
    // mappings back once it has loaded its own.
    void PrepareAhead();
    // Ends that worker and gives its mappings back, for a start that ends
    // before it loads the plug-ins.
    void DropAhead();

private:
    void InitPrivate() override;
    void UninitPrivate() override;

    void CreateDelegates();
    void DeleteDelegates();
    void LoadManagerPlugins(const std::vector<std::string>& files);
    bool LoadManagerPlugin(const std::string& file);
    void TakeDeviceManager(IBaseAbstractDeviceManager* manager);
    void RegisterDeviceManagers() const;
    void EnterDeviceDBOperations();
    void EnterDBOperation(IAbstractDBOperation* operation);
    void LoadResourceTree() const;
    void LoadAppPlugins(const std::vector<std::string>& files, const std::vector<PluginAppParam>& parameters);
    bool LoadAppPlugin(const std::string& file, const PluginAppParam& parameter);
    void HandOverInterfaces(IClientAppPluginAPI& plugin) const;
    void UnloadAppPlugins();
    void UnloadManagerPlugins();

    std::vector<IClientAppPluginAPI*> m_vecAppPlugins;
    std::vector<PluginAppParam> m_vecAppParams;
    std::vector<IClientManagerPluginAPI*> m_vecManagerPlugins;

    std::unique_ptr<ISystemManager> m_pSystemManager;
    std::unique_ptr<ILocalDataManager> m_pLocalDataManager;
    std::unique_ptr<IGroupManager> m_pGroupManager;
    std::unique_ptr<IImportGroup> m_pImportGroup;
    std::unique_ptr<IViewManager> m_pViewManager;
    // Its interface has no virtual destructor: held as the delegate.
    std::unique_ptr<CAlarmCenterDelegate> m_pAlarmCenter;

    // Owned by their plug-ins.
    IAbstractMarbDeviceManager* m_pMarbDeviceManager = nullptr;
    IAbstractTransportThirdPartyDeviceManager* m_pTransportManager = nullptr;
    IAbstractSkyletManager* m_pSkyletManager = nullptr;
    IAbstractFerrantDeviceManager* m_pFerrantManager = nullptr;
    IAbstractUpgradeServerManager* m_pUpgradeServerManager = nullptr;
    std::vector<IAbstractEventManager*> m_vecEventManagers;

    // By database name; the first operation to claim a name keeps it. Only
    // the operations of the device databases are the manager's own.
    DBOperationMap m_mapDBOperations;
    std::vector<std::unique_ptr<IAbstractDBOperation>> m_vecOwnedDBOperations;
    std::vector<std::string> m_vecDeviceDBNames;
    std::string m_strProgramDirectory;
    const std::unique_ptr<CPluginLibrariesAhead> m_pAhead;
};

}  // namespace corvane
