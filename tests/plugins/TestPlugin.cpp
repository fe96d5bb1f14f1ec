// A plug-in library for the plug-in host's tests, built once per variant:
//   TEST_PLUGIN_ID       the identifier it reports
//   TEST_PLUGIN_ROLE     0 a manager plug-in, 1 an application plug-in, 2 neither
//   TEST_MANAGER_TYPE    manager plug-ins: 0 a maker-device manager of the
//                        simulated site, any other value a bare manager of that type
//   TEST_DB_NAMES        comma-separated database names it claims; empty for none
//   TEST_EVENT_MANAGER   manager plug-ins: 1 to supply an event manager
// Every call the host makes is journalled in the simulated site as
// "<ID>.<call>", and Initialize can be scripted to fail there.
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAbstractDBOperation.h"
#include "logical/PublicInterface/IAbstractEventManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtPlugin>

#include <memory>
#include <string>
#include <vector>

namespace {

bool Journal(const char* call, const void* handed = nullptr, bool withArgument = false)
{
    std::vector<std::string> arguments;
    if (withArgument)
        arguments.push_back(handed ? "given" : "null");
    return DevicePlugins::CallSite(*simsite::CSite::Instance(), TEST_PLUGIN_ID, call, std::move(arguments));
}

class CDBOperation final : public corvane::IAbstractDBOperation
{
public:
    bool ImportDB2x(const QString&) override { return Journal("ImportDB2x"); }
    void GetDBNames(std::vector<std::string>& names) const override
    {
        names.clear();
        for (const QString& name : QString(TEST_DB_NAMES).split(',', Qt::SkipEmptyParts))
            names.push_back(name.toStdString());
    }
};

class CEventManager final : public corvane::IAbstractEventManager
{
public:
    void AfterDeleteCamera(unsigned int) override { Journal("AfterDeleteCamera"); }
};

class CBareManager final : public corvane::IBaseAbstractDeviceManager
{
public:
    int GetManagerType() const override { return TEST_MANAGER_TYPE; }
    std::string GetPluginID() const override { return TEST_PLUGIN_ID; }
};

// What both kinds of plug-in share: the database operation, start and stop.
class CPluginCommon
{
protected:
    corvane::IAbstractDBOperation* DBOperation()
    {
        Journal("GetDBOperation");
        return QString(TEST_DB_NAMES).isEmpty() ? nullptr : &m_dbOperation;
    }

private:
    CDBOperation m_dbOperation;
};

#if TEST_PLUGIN_ROLE == 0

std::unique_ptr<corvane::IBaseAbstractDeviceManager> MakeManager()
{
    if (TEST_MANAGER_TYPE == corvane::DeviceManager::MarbDevice)
        return std::make_unique<DevicePlugins::CMarbDeviceManager>(*simsite::CSite::Instance(), TEST_PLUGIN_ID);
    return std::make_unique<CBareManager>();
}

class CTestPluginRoot final : public QObject, public corvane::IClientManagerPluginAPI, private CPluginCommon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientManagerPluginAPI")

public:
    std::string GetPluginID() const override { return TEST_PLUGIN_ID; }
    void SetAlarmCenter(corvane::IAlarmCenter* given) override { Journal("SetAlarmCenter", given, true); }
    void SetSystemManager(corvane::ISystemManager* given) override { Journal("SetSystemManager", given, true); }
    void SetLocalDataManager(corvane::ILocalDataManager* given) override
    {
        Journal("SetLocalDataManager", given, true);
    }
    void SetImportGroup(corvane::IImportGroup* given) override { Journal("SetImportGroup", given, true); }
    void SetGroupManager(corvane::IGroupManager* given) override { Journal("SetGroupManager", given, true); }
    bool Initialize() override
    {
        if (!Journal("Initialize"))
            return false;
        m_manager = MakeManager();
        return true;
    }
    void Finalize() override
    {
        Journal("Finalize");
        m_manager.reset();
    }
    corvane::IBaseAbstractDeviceManager* GetDeviceManager() override
    {
        Journal("GetDeviceManager");
        return m_manager.get();
    }
    corvane::IAbstractEventManager* GetEventManager() override
    {
        Journal("GetEventManager");
        return TEST_EVENT_MANAGER ? &m_eventManager : nullptr;
    }
    corvane::IAbstractDBOperation* GetDBOperation() override { return DBOperation(); }
    void OnLoaded() override { Journal("OnLoaded"); }
    void OnUnloading() override { Journal("OnUnloading"); }

private:
    std::unique_ptr<corvane::IBaseAbstractDeviceManager> m_manager;
    CEventManager m_eventManager;
};

#elif TEST_PLUGIN_ROLE == 1

class CTestPluginRoot final : public QObject, public corvane::IClientAppPluginAPI, private CPluginCommon
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.IClientAppPluginAPI")

public:
    std::string GetPluginID() const override { return TEST_PLUGIN_ID; }
    void SetGroupManager(corvane::IGroupManager* given) override { Journal("SetGroupManager", given, true); }
    void SetAlarmCenter(corvane::IAlarmCenter* given) override { Journal("SetAlarmCenter", given, true); }
    void SetSystemManager(corvane::ISystemManager* given) override { Journal("SetSystemManager", given, true); }
    void SetLocalDataManager(corvane::ILocalDataManager* given) override
    {
        Journal("SetLocalDataManager", given, true);
    }
    void SetViewManager(corvane::IViewManager* given) override { Journal("SetViewManager", given, true); }
    void SetMarbDeviceManager(corvane::IAbstractMarbDeviceManager* given) override
    {
        Journal("SetMarbDeviceManager", given, true);
    }
    void SetSkyletManager(corvane::IAbstractSkyletManager* given) override { Journal("SetSkyletManager", given, true); }
    void SetTransportThirdPartyDeviceManager(corvane::IAbstractTransportThirdPartyDeviceManager* given) override
    {
        Journal("SetTransportThirdPartyDeviceManager", given, true);
    }
    void SetFerrantDeviceManager(corvane::IAbstractFerrantDeviceManager* given) override
    {
        Journal("SetFerrantDeviceManager", given, true);
    }
    void SetUpgradeServerManager(corvane::IAbstractUpgradeServerManager* given) override
    {
        Journal("SetUpgradeServerManager", given, true);
    }
    corvane::IAbstractDBOperation* GetDBOperation() override { return DBOperation(); }
    bool Initialize() override { return Journal("Initialize"); }
    void Finalize() override { Journal("Finalize"); }
    void OnLoaded() override { Journal("OnLoaded"); }
    void OnUnloading() override { Journal("OnUnloading"); }
};

#else

// A library of the right form whose root implements neither interface.
class CTestPluginRoot final : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "corvane.Unrelated")
};

#endif

}  // namespace

#include "TestPlugin.moc"
