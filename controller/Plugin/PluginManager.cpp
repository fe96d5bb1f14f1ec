#include "controller/Plugin/PluginManager.h"

#include "KPX/Utils.h"
#include "controller/DBOperation/DBPostProcess.h"
#include "controller/DBOperation/PluginDBOperationImpl.h"
#include "controller/Plugin/PluginLibrariesAhead.h"
#include "controller/Plugin/PluginProfile.h"
#include "controller/Plugin/ResourceAttach.h"
#include "libFoundry/Log.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Common/TimePrint.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "logical/PublicInterface/IAbstractDBOperation.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "logical/PublicInterface/ImportGroupDelegate.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/PublicInterface/ViewManagerDelegate.h"

#include <QCoreApplication>
#include <QPluginLoader>

#include <algorithm>

namespace corvane {

namespace {

const char* const kPluginLogger = "Vexl";
const char* const kAppPluginLogger = "Lerrin";
const char* const kTimingTag = "RZM";
constexpr int kTimingThreshold = 5;

const char* const kDeviceDBNames[] = {"AlarmHost", "DecodeDevice", "EncodeDevice", "VideoIntercomDevice",
                                      "VideoIntercom"};

// Loads the library and answers its root object, or null (logged) when it
// could not be loaded. The library stays loaded: its root object belongs to it.
QObject* LoadRoot(QPluginLoader& loader, const std::string& path, const std::string& file)
{
    KPX_OutputDebug("Plug-in library: %s\n", path.c_str());
    loader.setFileName(QString::fromStdString(path));
    QObject* root = loader.instance();
    if (!root) {
        KPX_OutputDebug("Plug-in loader: %s\n", loader.errorString().toLocal8Bit().constData());
        FOUNDRY_LOG_FATAL(kPluginLogger, "Failed to load library,  %s", file.c_str());
    }
    return root;
}

template <class Plugin>
Plugin* FindByID(const std::vector<Plugin*>& plugins, const std::string& pluginID)
{
    const auto found = std::find_if(plugins.begin(), plugins.end(),
                                    [&pluginID](Plugin* plugin) { return plugin->GetPluginID() == pluginID; });
    return found == plugins.end() ? nullptr : *found;
}

}  // namespace

CPluginManager::CPluginManager() : m_pAhead(std::make_unique<CPluginLibrariesAhead>()) {}

// The process ends with the manager; a client that did not stop it does not
// get its plug-ins wound down here, as the loops they rely on are gone.
CPluginManager::~CPluginManager() = default;

std::string CPluginManager::ProgramDirectory() const
{
    if (!m_strProgramDirectory.empty())
        return m_strProgramDirectory;
    return QCoreApplication::applicationDirPath().toStdString() + '/';
}

void CPluginManager::SetProgramDirectory(const std::string& directory)
{
    m_strProgramDirectory = directory;
    if (!m_strProgramDirectory.empty() && m_strProgramDirectory.back() != '/')
        m_strProgramDirectory += '/';
}

void CPluginManager::PrepareAhead()
{
    m_pAhead->Start(ProgramDirectory());
}

void CPluginManager::DropAhead()
{
    m_pAhead->Release();
}

void CPluginManager::InitPrivate()
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    // No library is mapped twice at once.
    m_pAhead->Settle();
    CreateDelegates();

    const std::string listPath = ProgramDirectory() + "Plugin.xml";
    std::vector<std::string> appFiles;
    std::vector<PluginAppParam> appParams;
    std::vector<std::string> managerFiles;
    CPluginProfile(listPath).GetPlugins(appFiles, appParams, managerFiles);
    KPX_OutputDebug("Plug-in list: %s\n", listPath.c_str());
    for (const std::string& file : managerFiles)
        KPX_OutputDebug("  manager: %s\n", file.c_str());
    for (const std::string& file : appFiles)
        KPX_OutputDebug("  application: %s\n", file.c_str());

    LoadManagerPlugins(managerFiles);
    LoadAppPlugins(appFiles, appParams);
    m_pAhead->Release();
    ClearDBProcessCache();
}

void CPluginManager::UninitPrivate()
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    UnloadAppPlugins();
    UnloadManagerPlugins();
    DeleteDelegates();
}

void CPluginManager::CreateDelegates()
{
    m_pSystemManager = std::make_unique<CSystemManagerDelegate>();
    m_pLocalDataManager = std::make_unique<CLocalDataManagerDelegate>();
    m_pGroupManager = std::make_unique<CGroupManagerDeletage>();
    m_pImportGroup = std::make_unique<CImportGroupDelegate>();
    m_pViewManager = std::make_unique<CViewManagerDelegate>();
    m_pAlarmCenter = std::make_unique<CAlarmCenterDelegate>();
}

void CPluginManager::DeleteDelegates()
{
    m_pAlarmCenter.reset();
    m_pViewManager.reset();
    m_pImportGroup.reset();
    m_pGroupManager.reset();
    m_pLocalDataManager.reset();
    m_pSystemManager.reset();
}

void CPluginManager::LoadManagerPlugins(const std::vector<std::string>& files)
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    for (const std::string& file : files) {
        comm_method::CTimePrint pluginTiming(file, kTimingTag, kTimingThreshold);
        LoadManagerPlugin(file);
    }
    RegisterDeviceManagers();
    EnterDeviceDBOperations();
    LoadResourceTree();
}

bool CPluginManager::LoadManagerPlugin(const std::string& file)
{
    QPluginLoader loader;
    QObject* root = LoadRoot(loader, ProgramDirectory() + file, file);
    if (!root)
        return false;
    IClientManagerPluginAPI* plugin = dynamic_cast<IClientManagerPluginAPI*>(root);
    if (!plugin) {
        loader.unload();
        FOUNDRY_LOG_FATAL(kPluginLogger, "Failed to cast to IClientManagerPluginAPI, %s", file.c_str());
        return false;
    }
    plugin->SetSystemManager(m_pSystemManager.get());
    plugin->SetLocalDataManager(m_pLocalDataManager.get());
    plugin->SetAlarmCenter(m_pAlarmCenter.get());
    plugin->SetImportGroup(m_pImportGroup.get());
    plugin->SetGroupManager(m_pGroupManager.get());
    if (!plugin->Initialize()) {
        loader.unload();
        FOUNDRY_LOG_FATAL(kPluginLogger, "Failed to initialize plugin, %s", file.c_str());
        return false;
    }
    TakeDeviceManager(plugin->GetDeviceManager());
    if (IAbstractEventManager* eventManager = plugin->GetEventManager())
        m_vecEventManagers.push_back(eventManager);
    EnterDBOperation(plugin->GetDBOperation());
    plugin->OnLoaded();
    m_vecManagerPlugins.push_back(plugin);
    return true;
}

// A later plug-in of a type replaces the earlier one's manager; a manager that
// does not implement its type's interface leaves the type empty.
void CPluginManager::TakeDeviceManager(IBaseAbstractDeviceManager* manager)
{
    if (!manager)
        return;
    switch (manager->GetManagerType()) {
        case DeviceManager::MarbDevice:
            m_pMarbDeviceManager = dynamic_cast<IAbstractMarbDeviceManager*>(manager);
            break;
        case DeviceManager::TransportThirdPartyDevice:
            m_pTransportManager = dynamic_cast<IAbstractTransportThirdPartyDeviceManager*>(manager);
            break;
        case DeviceManager::Skylet:
            m_pSkyletManager = dynamic_cast<IAbstractSkyletManager*>(manager);
            break;
        case DeviceManager::FerrantDevice:
            m_pFerrantManager = dynamic_cast<IAbstractFerrantDeviceManager*>(manager);
            break;
        case DeviceManager::UpgradeServer:
            m_pUpgradeServerManager = dynamic_cast<IAbstractUpgradeServerManager*>(manager);
            break;
        default:
            break;
    }
}

void CPluginManager::RegisterDeviceManagers() const
{
    CInterfaceSet* registry = Foundry::CSingleton<CInterfaceSet>::Instance();
    registry->SetIAbstractMarbDeviceManager(m_pMarbDeviceManager);
    registry->SetIAbstractTransportThirdPartyDeviceManager(m_pTransportManager);
    registry->SetIAbstractEventManagers(m_vecEventManagers);
    registry->SetIAbstractSkyletManager(m_pSkyletManager);
    registry->SetIAbstractFerrantDeviceManager(m_pFerrantManager);
    registry->SetIAbstractUpgradeServerManager(m_pUpgradeServerManager);
}

// The first operation to claim a database name keeps it.
void CPluginManager::EnterDBOperation(IAbstractDBOperation* operation)
{
    if (!operation)
        return;
    std::vector<std::string> names;
    operation->GetDBNames(names);
    for (const std::string& name : names)
        m_mapDBOperations.emplace(name, operation);
}

void CPluginManager::EnterDeviceDBOperations()
{
    m_vecDeviceDBNames.assign(std::begin(kDeviceDBNames), std::end(kDeviceDBNames));
    for (const std::string& name : m_vecDeviceDBNames) {
        if (m_mapDBOperations.count(name) > 0)
            continue;
        m_vecOwnedDBOperations.push_back(std::make_unique<CPluginDBOperationImpl>(name));
        m_mapDBOperations.emplace(name, m_vecOwnedDBOperations.back().get());
    }
}

void CPluginManager::LoadResourceTree() const
{
    if (!DBPostProcessV260()) {
        FOUNDRY_LOG_FATAL("Holt", "Failed to DBPostProcessV260.");
        return;
    }
    Foundry::CSingleton<CGroupManager>::Instance()->InitManager();
    AttachResourceTree({m_pMarbDeviceManager, m_pTransportManager, m_pSkyletManager, m_pFerrantManager});
}

void CPluginManager::LoadAppPlugins(const std::vector<std::string>& files,
                                    const std::vector<PluginAppParam>& parameters)
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    for (std::size_t i = 0; i < files.size() && i < parameters.size(); ++i) {
        comm_method::CTimePrint pluginTiming(files[i], kTimingTag, kTimingThreshold);
        FOUNDRY_LOG_INFO(kAppPluginLogger, "Start load plugin [%s].", files[i].c_str());
        LoadAppPlugin(files[i], parameters[i]);
        FOUNDRY_LOG_INFO(kAppPluginLogger, "load plugin [%s] finished.", files[i].c_str());
    }
}

bool CPluginManager::LoadAppPlugin(const std::string& file, const PluginAppParam& parameter)
{
    QPluginLoader loader;
    QObject* root = LoadRoot(loader, ProgramDirectory() + file, file);
    if (!root)
        return false;
    IClientAppPluginAPI* plugin = dynamic_cast<IClientAppPluginAPI*>(root);
    if (!plugin) {
        loader.unload();
        FOUNDRY_LOG_FATAL(kPluginLogger, "Failed to cast to IClientAppPluginAPI, %s", file.c_str());
        return false;
    }
    HandOverInterfaces(*plugin);
    if (!plugin->Initialize()) {
        loader.unload();
        FOUNDRY_LOG_FATAL(kPluginLogger, "Failed to initialize plugin, %s", file.c_str());
        return false;
    }
    EnterDBOperation(plugin->GetDBOperation());
    plugin->OnLoaded();
    m_vecAppPlugins.push_back(plugin);
    m_vecAppParams.push_back(parameter);
    return true;
}

// Application plug-ins get no group-import interface.
void CPluginManager::HandOverInterfaces(IClientAppPluginAPI& plugin) const
{
    plugin.SetSystemManager(m_pSystemManager.get());
    plugin.SetLocalDataManager(m_pLocalDataManager.get());
    plugin.SetGroupManager(m_pGroupManager.get());
    plugin.SetMarbDeviceManager(m_pMarbDeviceManager);
    plugin.SetViewManager(m_pViewManager.get());
    plugin.SetAlarmCenter(m_pAlarmCenter.get());
    plugin.SetTransportThirdPartyDeviceManager(m_pTransportManager);
    plugin.SetSkyletManager(m_pSkyletManager);
    plugin.SetFerrantDeviceManager(m_pFerrantManager);
    plugin.SetUpgradeServerManager(m_pUpgradeServerManager);
}

void CPluginManager::UnloadAppPlugins()
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    for (IClientAppPluginAPI* plugin : m_vecAppPlugins) {
        plugin->OnUnloading();
        plugin->Finalize();
    }
    m_vecAppPlugins.clear();
    m_vecAppParams.clear();
}

void CPluginManager::UnloadManagerPlugins()
{
    comm_method::CTimePrint timing(__func__, kTimingTag, kTimingThreshold);
    Foundry::CSingleton<CGroupManager>::Instance()->DetachAllElements();

    m_pMarbDeviceManager = nullptr;
    m_pTransportManager = nullptr;
    m_pSkyletManager = nullptr;
    m_pFerrantManager = nullptr;
    m_pUpgradeServerManager = nullptr;
    m_vecEventManagers.clear();
    RegisterDeviceManagers();

    m_mapDBOperations.clear();
    m_vecOwnedDBOperations.clear();
    for (IClientManagerPluginAPI* plugin : m_vecManagerPlugins) {
        plugin->OnUnloading();
        plugin->Finalize();
    }
    m_vecManagerPlugins.clear();
}

void CPluginManager::GetAppPlugins(std::vector<IClientAppPluginAPI*>& plugins,
                                   std::vector<PluginAppParam>& parameters) const
{
    plugins = m_vecAppPlugins;
    parameters = m_vecAppParams;
}

void CPluginManager::GetManagerPlugins(std::vector<IClientManagerPluginAPI*>& plugins) const
{
    plugins = m_vecManagerPlugins;
}

IClientAppPluginAPI* CPluginManager::FindAppPlugin(const std::string& pluginID) const
{
    return FindByID(m_vecAppPlugins, pluginID);
}

IClientManagerPluginAPI* CPluginManager::FindManagerPlugin(const std::string& pluginID) const
{
    return FindByID(m_vecManagerPlugins, pluginID);
}

void CPluginManager::GetAllDBNames(std::vector<std::string>& names, bool withoutDeviceDBs) const
{
    names.clear();
    for (const auto& [name, operation] : m_mapDBOperations) {
        const bool deviceDB =
            std::find(m_vecDeviceDBNames.begin(), m_vecDeviceDBNames.end(), name) != m_vecDeviceDBNames.end();
        if (!(withoutDeviceDBs && deviceDB))
            names.push_back(name);
    }
}

IAbstractDBOperation* CPluginManager::FindDBOperation(const std::string& name) const
{
    const auto found = m_mapDBOperations.find(name);
    return found == m_mapDBOperations.end() ? nullptr : found->second;
}

}  // namespace corvane
