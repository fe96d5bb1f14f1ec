#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>

#include "CorvaGUIToolkit/TargetPath.h"
#include "PluginHostTest.h"
#include "controller/DBOperation/PluginDBOperationImpl.h"
#include "logical/PublicInterface/IAbstractDBOperation.h"
#include "logical/PublicInterface/IAbstractFerrantDevice.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IClientAppPluginAPI.h"
#include "logical/PublicInterface/IClientManagerPluginAPI.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace plugin_manager_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::string> ManagerIDs(const CPluginManager& host)
{
    std::vector<IClientManagerPluginAPI*> plugins;
    host.GetManagerPlugins(plugins);
    std::vector<std::string> ids;
    for (IClientManagerPluginAPI* plugin : plugins)
        ids.push_back(plugin->GetPluginID());
    return ids;
}

using PluginManagerTest = PluginHostTest;

TEST_F(PluginManagerTest, LoadsTheDevicePluginsAndRegistersTheirManagers)
{
    WriteList({DevicePlugin("MarbDevicePlugin"), DevicePlugin("TransportDevicePlugin"),
               DevicePlugin("SkyletDevicePlugin"), DevicePlugin("FerrantDevicePlugin")});
    Host().Init();

    EXPECT_THAT(ManagerIDs(Host()),
                ElementsAre("MarbDevicePlugin", "TransportDevicePlugin", "SkyletDevicePlugin", "FerrantDevicePlugin"));
    ASSERT_NE(Registry().GetIAbstractMarbDeviceManager(), nullptr);
    EXPECT_EQ(Registry().GetIAbstractMarbDeviceManager(), Host().GetIAbstractMarbDeviceManager());
    EXPECT_EQ(Registry().GetIAbstractTransportThirdPartyDeviceManager()->GetPluginID(), "TransportDevicePlugin");
    EXPECT_EQ(Registry().GetIAbstractSkyletManager()->GetPluginID(), "SkyletDevicePlugin");
    EXPECT_EQ(Registry().GetIAbstFerrantDeviceManager()->GetPluginID(), "FerrantDevicePlugin");
    EXPECT_EQ(Registry().GetIAbstractUpgradeServerManager(), nullptr);
    EXPECT_NE(Host().GetIGroupManager(), nullptr);
    EXPECT_THAT(
        CallsOf("MarbDevicePlugin"),
        ElementsAre("SetSystemManager(given)", "SetLocalDataManager(given)", "SetAlarmCenter(given)",
                    "SetImportGroup(given)", "SetGroupManager(given)", "Initialize", "GetDeviceManager", "OnLoaded"));

    Site().ClearJournal();
    Host().Uninit();
    EXPECT_THAT(CallsOf("MarbDevicePlugin"), ElementsAre("OnUnloading", "Finalize"));
    EXPECT_EQ(Registry().GetIAbstractMarbDeviceManager(), nullptr);
    EXPECT_EQ(Registry().GetIAbstractSkyletManager(), nullptr);
    EXPECT_THAT(ManagerIDs(Host()), IsEmpty());
    EXPECT_EQ(Host().GetIGroupManager(), nullptr);
}

TEST_F(PluginManagerTest, InitTwiceLoadsOnce)
{
    WriteList({DevicePlugin("MarbDevicePlugin")});
    Host().Init();
    Host().Init();
    EXPECT_EQ(Site().GetCalls("MarbDevicePlugin.Initialize").size(), 1u);
    EXPECT_THAT(ManagerIDs(Host()), ElementsAre("MarbDevicePlugin"));
}

// The device plug-in as the host loads it keeps the linkage the operator set
// in the data directory: a host started again, as at the next start of the
// client, loads the plug-in anew and finds it there.
TEST_F(PluginManagerTest, TheLinkageSetThroughALoadedDevicePluginComesBackAfterTheHostStartsAgain)
{
    simsite::DeviceInfo panel;
    panel.family = simsite::DeviceFamily::AlarmPanel;
    panel.id = 17;
    panel.name = "Warehouse Panel";
    ASSERT_TRUE(Site().AddDevice(panel));
    WriteList({DevicePlugin("FerrantDevicePlugin")});
    TriggerActionStruct set;
    set.EmailLinkage = true;
    set.LinkCameraID = 23;
    const auto event = static_cast<Event::EventType>(11);

    Host().Init();
    IAbstractFerrantDevice* device = Registry().GetIAbstFerrantDeviceManager()->FindDeviceByDeviceID(17);
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(device->SetEvent(event, set));
    Host().Uninit();
    EXPECT_TRUE(QFileInfo::exists(CorvaGUIToolkit::GetTargetPathFile(QStringLiteral("EventLinkage"))));

    Host().Init();
    device = Registry().GetIAbstFerrantDeviceManager()->FindDeviceByDeviceID(17);
    ASSERT_NE(device, nullptr);
    TriggerActionStruct read;
    ASSERT_TRUE(device->GetEvent(read, event));
    EXPECT_TRUE(read.EmailLinkage);
    EXPECT_EQ(read.LinkCameraID, 23);
}

// Each broken entry is logged and skipped; the plug-ins around it load.
TEST_F(PluginManagerTest, SkipsPluginsThatCannotBeUsed)
{
    struct Case
    {
        const char* name;
        Entry broken;
        std::string logged;
    };
    const std::vector<Case> cases = {
        {"missing library",
         {"manager", "plugins/NoSuchPlugin.so"},
         "FATAL Vexl Failed to load library,  plugins/NoSuchPlugin.so"},
        {"root of neither kind", TestManager("TestNeither"),
         "FATAL Vexl Failed to cast to IClientManagerPluginAPI, test/TestNeither.so"},
        {"application as manager", TestManager("TestApp"),
         "FATAL Vexl Failed to cast to IClientManagerPluginAPI, test/TestApp.so"},
        {"failing initialisation", TestManager("TestMarbB"),
         "FATAL Vexl Failed to initialize plugin, test/TestMarbB.so"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Site().ScriptOutcome("TestMarbB.Initialize", simsite::Outcome::Failure(1));
        WriteList({DevicePlugin("MarbDevicePlugin"), c.broken, DevicePlugin("SkyletDevicePlugin")});
        LogCapture log;
        Host().Init();
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_THAT(ManagerIDs(Host()), ElementsAre("MarbDevicePlugin", "SkyletDevicePlugin"));
        EXPECT_EQ(Registry().GetIAbstractMarbDeviceManager()->GetPluginID(), "MarbDevicePlugin");
        Host().Uninit();
        Site().Reset();
    }
}

TEST_F(PluginManagerTest, MissingListLoadsNothingButNamesTheDeviceDatabases)
{
    Host().Init();
    EXPECT_THAT(ManagerIDs(Host()), IsEmpty());
    EXPECT_EQ(Registry().GetIAbstractMarbDeviceManager(), nullptr);

    std::vector<std::string> names{"stale"};
    Host().GetAllDBNames(names, true);
    EXPECT_THAT(names, IsEmpty());
    Host().GetAllDBNames(names, false);
    EXPECT_THAT(names,
                ElementsAre("AlarmHost", "DecodeDevice", "EncodeDevice", "VideoIntercom", "VideoIntercomDevice"));
    EXPECT_NE(dynamic_cast<CPluginDBOperationImpl*>(Host().FindDBOperation("EncodeDevice")), nullptr);
    EXPECT_EQ(Host().FindDBOperation("Plates"), nullptr);
}

// A later maker-device manager replaces the earlier one; a manager of type 3
// is not taken, but its plug-in's event manager and databases are.
TEST_F(PluginManagerTest, DeviceManagerTypesAndDatabaseClaims)
{
    WriteList({TestManager("TestMarbA"), TestManager("TestType3"), TestManager("TestMarbB")});
    Host().Init();

    EXPECT_THAT(ManagerIDs(Host()), ElementsAre("TestMarbA", "TestType3", "TestMarbB"));
    ASSERT_NE(Host().GetIAbstractMarbDeviceManager(), nullptr);
    EXPECT_EQ(Host().GetIAbstractMarbDeviceManager()->GetPluginID(), "TestMarbB");
    EXPECT_EQ(Registry().GetIAbstractMarbDeviceManager(), Host().GetIAbstractMarbDeviceManager());
    EXPECT_EQ(Host().GetIAbstractTransportThirdPartyDeviceManager(), nullptr);

    // Both event managers reach the registry, in load order.
    Site().ClearJournal();
    Registry().AfterDeleteCamera(7);
    EXPECT_THAT(CallsOf("TestMarbA"), ElementsAre("AfterDeleteCamera"));
    EXPECT_THAT(CallsOf("TestType3"), ElementsAre("AfterDeleteCamera"));

    // The plug-in that claimed "AlarmHost" keeps it; the host's own
    // operations fill the other device databases.
    IAbstractDBOperation* alarmHost = Host().FindDBOperation("AlarmHost");
    ASSERT_NE(alarmHost, nullptr);
    EXPECT_EQ(dynamic_cast<CPluginDBOperationImpl*>(alarmHost), nullptr);
    EXPECT_NE(dynamic_cast<CPluginDBOperationImpl*>(Host().FindDBOperation("DecodeDevice")), nullptr);
    std::vector<std::string> names;
    Host().GetAllDBNames(names, true);
    EXPECT_THAT(names, ElementsAre("Plates"));
    Host().GetAllDBNames(names, false);
    EXPECT_THAT(names, ElementsAre("AlarmHost", "DecodeDevice", "EncodeDevice", "Plates", "VideoIntercom",
                                   "VideoIntercomDevice"));

    Host().Uninit();
    EXPECT_EQ(Host().FindDBOperation("AlarmHost"), nullptr);
    Registry().AfterDeleteCamera(8);
    EXPECT_THAT(CallsOf("TestMarbA"), ElementsAre("AfterDeleteCamera", "OnUnloading", "Finalize"));
}

TEST_F(PluginManagerTest, ApplicationPluginsGetTheInterfacesAndDeviceManagers)
{
    WriteList({DevicePlugin("MarbDevicePlugin"), TestApp("TestApp"), TestApp("TestAppFailing")});
    Site().ScriptOutcome("TestAppFailing.Initialize", simsite::Outcome::Failure(1));
    LogCapture log;
    Host().Init();

    EXPECT_THAT(CallsOf("TestApp"),
                ElementsAre("SetSystemManager(given)", "SetLocalDataManager(given)", "SetGroupManager(given)",
                            "SetMarbDeviceManager(given)", "SetViewManager(given)", "SetAlarmCenter(given)",
                            "SetTransportThirdPartyDeviceManager(null)", "SetSkyletManager(null)",
                            "SetFerrantDeviceManager(null)", "SetUpgradeServerManager(null)", "Initialize",
                            "GetDBOperation", "OnLoaded"));
    std::vector<IClientAppPluginAPI*> plugins;
    std::vector<PluginAppParam> parameters;
    Host().GetAppPlugins(plugins, parameters);
    ASSERT_EQ(plugins.size(), 1u);
    EXPECT_EQ(plugins.front()->GetPluginID(), "TestApp");
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_FALSE(parameters.front().Drag);
    EXPECT_EQ(Host().FindAppPlugin("TestApp"), plugins.front());
    EXPECT_EQ(Host().FindAppPlugin("TestAppFailing"), nullptr);
    EXPECT_EQ(Host().FindManagerPlugin("TestApp"), nullptr);
    EXPECT_NE(Host().FindDBOperation("AppRecords"), nullptr);

    EXPECT_TRUE(log.Contains("FATAL Vexl Failed to initialize plugin, test/TestAppFailing.so"));
    EXPECT_TRUE(log.Contains("INFO Lerrin Start load plugin [test/TestAppFailing.so]."));
    EXPECT_TRUE(log.Contains("INFO Lerrin load plugin [test/TestAppFailing.so] finished."));

    Site().ClearJournal();
    Host().Uninit();
    EXPECT_THAT(CallsOf("TestApp"), ElementsAre("OnUnloading", "Finalize"));
    // Application plug-ins stop before the manager plug-ins.
    const std::vector<simsite::SdkCall> journal = Site().GetJournal();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front().function, "TestApp.OnUnloading");
}

}  // namespace plugin_manager_test
}  // namespace corvane::test
