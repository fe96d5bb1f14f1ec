#include "DevicePlugins/SiteManagerPlugin.h"

#include "DevicePlugins/DemoLocalFiles.h"

#include "Dataloom/MarbDeviceModifyEvent.h"
#include "SimulatedSite/Site.h"

#include "CorvaGUIToolkit/TargetPath.h"
#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteDeviceView.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "SimulatedSite/SiteFile.h"
#include "libFoundry/Log.h"
#include "logical/PublicInterface/EventLinkageDB.h"

#include <utility>

namespace DevicePlugins {

namespace {

using corvane::DeviceManager::ManagerType;

const char* PluginIDOf(int managerType)
{
    switch (managerType) {
        case ManagerType::MarbDevice:
            return CMarbDeviceManager::kPluginID;
        case ManagerType::TransportThirdPartyDevice:
            return CTransportThirdPartyDeviceManager::kPluginID;
        case ManagerType::Skylet:
            return CSkyletManager::kPluginID;
        case ManagerType::FerrantDevice:
            return CFerrantDeviceManager::kPluginID;
        default:
            return "";
    }
}

// The client linkage of the manager's elements lives in the data directory.
// A file that cannot be used is logged and told to the operator there, and
// tried again at each save.
template <class Manager>
std::unique_ptr<corvane::IBaseAbstractDeviceManager> MakeKeepingLinkage()
{
    auto manager = std::make_unique<Manager>();
    manager->KeepLinkageIn(
        CorvaGUIToolkit::GetTargetPathFile(QString::fromLatin1(corvane::kEventLinkageDBName)).toStdString());
    return manager;
}

std::unique_ptr<corvane::IBaseAbstractDeviceManager> MakeManager(int managerType)
{
    switch (managerType) {
        case ManagerType::MarbDevice:
            return MakeKeepingLinkage<CMarbDeviceManager>();
        case ManagerType::TransportThirdPartyDevice:
            return MakeKeepingLinkage<CTransportThirdPartyDeviceManager>();
        case ManagerType::Skylet:
            return MakeKeepingLinkage<CSkyletManager>();
        case ManagerType::FerrantDevice:
            return MakeKeepingLinkage<CFerrantDeviceManager>();
        default:
            return nullptr;
    }
}

simsite::DeviceFamily FamilyOf(int managerType)
{
    switch (managerType) {
        case ManagerType::TransportThirdPartyDevice:
            return simsite::DeviceFamily::ThirdParty;
        case ManagerType::Skylet:
            return simsite::DeviceFamily::Cloud;
        case ManagerType::FerrantDevice:
            return simsite::DeviceFamily::AlarmPanel;
        default:
            return simsite::DeviceFamily::Marb;
    }
}

}  // namespace

CSiteManagerPlugin::CSiteManagerPlugin(int managerType, std::string siteFile)
    : m_nManagerType(managerType), m_strPluginID(PluginIDOf(managerType)), m_strSiteFile(std::move(siteFile))
{
}

CSiteManagerPlugin::~CSiteManagerPlugin() = default;

bool CSiteManagerPlugin::HandleEvent(QEvent* event)
{
    if (event->type() != Dataloom::CMarbDeviceModifyEvent::EventType())
        return false;
    const auto* modify = static_cast<const Dataloom::CMarbDeviceModifyEvent*>(event);
    const corvane::LoginParam& login = modify->GetLoginParam();
    const std::string& guid = modify->GetDeviceGUID();
    if (Journal("ModifyDevice", {guid, login.UserName, std::to_string(login.Port)}))
        simsite::CSite::Instance()->ChangeDevice([&guid](const simsite::DeviceInfo& d) { return d.guid == guid; },
                                                 [&login](simsite::DeviceInfo& d) {
                                                     d.userName = login.UserName;
                                                     d.password = login.Password;
                                                     d.port = login.Port;
                                                 });
    return true;
}

std::string CSiteManagerPlugin::GetPluginID() const
{
    return m_strPluginID;
}

bool CSiteManagerPlugin::Journal(const char* call, std::vector<std::string> arguments) const
{
    return CallSite(*simsite::CSite::Instance(), m_strPluginID, call, std::move(arguments));
}

// The interfaces a plug-in is handed are journalled as "given" or "null".
std::vector<std::string> CSiteManagerPlugin::Handed(const void* interface)
{
    return {interface ? "given" : "null"};
}

void CSiteManagerPlugin::SetAlarmCenter(corvane::IAlarmCenter* alarmCenter)
{
    Journal("SetAlarmCenter", Handed(alarmCenter));
}

void CSiteManagerPlugin::SetSystemManager(corvane::ISystemManager* systemManager)
{
    Journal("SetSystemManager", Handed(systemManager));
    m_pSystemManager = systemManager;
    if (m_pView)
        m_pView->SetSystemManager(systemManager);
}

void CSiteManagerPlugin::SetLocalDataManager(corvane::ILocalDataManager* localDataManager)
{
    Journal("SetLocalDataManager", Handed(localDataManager));
    m_pLocalData = localDataManager;
}

void CSiteManagerPlugin::SetImportGroup(corvane::IImportGroup* importGroup)
{
    Journal("SetImportGroup", Handed(importGroup));
}

void CSiteManagerPlugin::SetGroupManager(corvane::IGroupManager* groupManager)
{
    Journal("SetGroupManager", Handed(groupManager));
    m_pGroupManager = groupManager;
}

bool CSiteManagerPlugin::Initialize()
{
    if (!Journal("Initialize"))
        return false;
    if (!m_strSiteFile.empty())
        simsite::CSiteFile::LoadOnce(m_strSiteFile, CorvaGUIToolkit::GetTargetPath().toStdString());
    if (!m_pManager)
        m_pManager = MakeManager(m_nManagerType);
    if (!m_pManager) {
        FOUNDRY_LOG_ERROR("DevicePlugins", "No device manager of type %d on the simulated site.", m_nManagerType);
        return false;
    }
    // The maker's devices are logged in by the client; the others log in on
    // their own terms (accounts, panels when first used).
    if (m_nManagerType == ManagerType::MarbDevice) {
        static_cast<CMarbDeviceManager*>(m_pManager.get())->SetViewMaker([this](const std::vector<int>& categories) {
            return MakeView(categories);
        });
        GetDeviceView();
        m_pView->LogInAddedDevices();
    }
    return true;
}

void CSiteManagerPlugin::Finalize()
{
    Journal("Finalize");
    m_pView.reset();
    m_pManager.reset();
}

corvane::IBaseAbstractDeviceManager* CSiteManagerPlugin::GetDeviceManager()
{
    Journal("GetDeviceManager");
    return m_pManager.get();
}

void CSiteManagerPlugin::OnLoaded()
{
    Journal("OnLoaded");
    // The site's own plug-in gives the site's cameras their local files.
    if (m_nManagerType == ManagerType::MarbDevice && !m_strSiteFile.empty())
        SeedDemoLocalFiles(m_pSystemManager, m_pLocalData, m_pGroupManager,
                           CorvaGUIToolkit::GetTargetPath().toStdString());
}

std::unique_ptr<CSiteDeviceView> CSiteManagerPlugin::MakeView(std::vector<int> categories) const
{
    auto view =
        std::make_unique<CSiteDeviceView>(*simsite::CSite::Instance(), FamilyOf(m_nManagerType), std::move(categories));
    view->SetSystemManager(m_pSystemManager);
    // The client hands its tools to the plug-in's page only.
    if (m_pView) {
        view->SetDeviceLogTools(m_pView->GetDeviceLogTools());
        view->SetDeviceSettingsTools(m_pView->GetDeviceSettingsTools());
    }
    return view;
}

corvane::IDeviceView* CSiteManagerPlugin::GetDeviceView()
{
    if (!m_pView)
        m_pView = MakeView({});
    return m_pView.get();
}

void CSiteManagerPlugin::OnUnloading()
{
    Journal("OnUnloading");
}

}  // namespace DevicePlugins
