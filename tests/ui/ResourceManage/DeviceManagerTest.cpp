#include "ui/ResourceManage/DeviceManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "ClockSiteTest.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "Dataloom/ITransportThirdPartyDeviceMgrModel.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "support/SignalLog.h"

namespace corvane::test {
namespace device_manager_test {

class DeviceManagerTest : public ClockSiteTest
{
protected:
    static CDeviceManager* Devices() { return CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance(); }
    // The rights of the account that match.
    template <class Match>
    static std::vector<int> Rights(const char* user, Match match)
    {
        std::vector<Permission> permissions;
        EXPECT_TRUE(Users()->FindUserByName(user)->GetAllPermissions(permissions));
        std::vector<int> types;
        for (const Permission& permission : permissions)
            if (match(permission))
                types.push_back(permission.type);
        std::sort(types.begin(), types.end());
        return types;
    }
    // The device rights the account holds on the device.
    static std::vector<int> DeviceRights(const char* user, const std::string& guid)
    {
        return Rights(user, [&guid](const Permission& permission) { return permission.DeviceGUID == guid; });
    }
};

TEST_F(DeviceManagerTest, ClocksSetOnAnotherThreadAreToldAndLoggedOnTheGuiThread)
{
    std::vector<std::string> succeeded;
    std::vector<std::string> failed;
    Devices();
    std::thread pass([&] { Devices()->CheckAllTime(succeeded, failed); });
    pass.join();

    EXPECT_EQ(succeeded, (std::vector<std::string>{"Lobby Recorder", "Roof Recorder"}));
    EXPECT_EQ(failed, std::vector<std::string>{"Yard Recorder"});
    EXPECT_TRUE(Events().isEmpty()) << "nothing is told from the synchronisation thread";
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Events(), (QStringList{"Lobby Recorder set time success.", "Roof Recorder set time success."}));
    EXPECT_EQ(ClockLog(), (std::vector<std::string>{"Lobby Recorder", "Roof Recorder"}));
}

TEST_F(DeviceManagerTest, ADeviceJoiningOrLeavingChangesTheAdministratorsRightsAndIsAnnounced)
{
    CDeviceManager* devices = Devices();
    SignalLog announced;
    const auto name = [](const IAbstractDevice* device) { return device->GetDeviceName(); };
    announced.Watch(*devices, &CDeviceManager::SignalInsertMarbDevice, name);
    announced.Watch(*devices, &CDeviceManager::SignalRemoveMarbDevice, name);
    simsite::DeviceInfo gate;
    gate.guid = "NVR-4";
    gate.name = "Gate Recorder";
    ASSERT_TRUE(Site()->AddDevice(4, gate));
    devices->GetMarbDeviceMgrModel()->Refresh();

    EXPECT_EQ(announced.Take(), SignalLog::Names{"Gate Recorder"});
    EXPECT_EQ(DeviceRights("admin", "NVR-4"), (std::vector<int>{100, 101}));
    EXPECT_TRUE(DeviceRights("guard", "NVR-4").empty());
    std::vector<std::string> guids;
    devices->GetAllMarbDeviceGUID(guids);
    EXPECT_EQ(guids, (std::vector<std::string>{"NVR-1", "NVR-2", "NVR-3", "NVR-4"}));

    // The plug-in no longer knows the device when its row goes: its rights go all the same.
    ASSERT_TRUE(Site()->RemoveDevice(4));
    devices->GetMarbDeviceMgrModel()->Refresh();
    EXPECT_TRUE(DeviceRights("admin", "NVR-4").empty());
}

// The clock site with another maker's camera, "Bay Camera" (31), and a
// cloud device, "Cloud 41", beside the three recorders.
class DeviceManagerKindsTest : public DeviceManagerTest
{
protected:
    static constexpr int kBayID = 31;

    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_TRUE(Site()->AddDevice(TransportDevice(kBayID, "Bay Camera")));
        ASSERT_TRUE(Site()->AddCloudAccount({2, "Office", "office.user", 9000000001}));
        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = 41;
        cloud.accountID = 2;
        cloud.name = "Cloud 41";
        ASSERT_TRUE(Site()->AddDevice(cloud));
        Controller()->InitAlarmListener(&m_marb, nullptr, &m_transport, &m_skylet, nullptr, nullptr);
    }

    static simsite::DeviceInfo TransportDevice(int id, const char* name)
    {
        simsite::DeviceInfo device;
        device.family = simsite::DeviceFamily::ThirdParty;
        device.id = id;
        device.name = name;
        return device;
    }
    // The device rights the account holds on the device of that numeric ID.
    static std::vector<int> IDRights(const char* user, int id)
    {
        return Rights(user, [id](const Permission& permission) {
            return permission.type >= Permission::kFirstDeviceRight && permission.IParam == id &&
                   permission.SParam == DevicePlugins::CTransportThirdPartyDeviceManager::kPluginID;
        });
    }
    static std::vector<std::string> Names(const std::vector<IAbstractDevice*>& devices)
    {
        std::vector<std::string> names;
        for (const IAbstractDevice* device : devices)
            names.push_back(device->GetDeviceName());
        return names;
    }

    DevicePlugins::CTransportThirdPartyDeviceManager m_transport;
    DevicePlugins::CSkyletManager m_skylet;
};

TEST_F(DeviceManagerKindsTest, TheDeviceListsGiveTheMakersThenTheTransportThenTheCloudDevices)
{
    std::vector<IAbstractDevice*> devices;
    Devices()->GetAllDevice(devices);
    EXPECT_EQ(Names(devices), (std::vector<std::string>{"Lobby Recorder", "Yard Recorder", "Roof Recorder",
                                                        "Bay Camera", "Cloud 41"}));
    Devices()->GetAllTransportThirdPartyDevice(devices);
    ASSERT_EQ(Names(devices), std::vector<std::string>{"Bay Camera"});
    EXPECT_EQ(devices.front()->GetDeviceCategory(), Device::TransportThirdPartyDevice);
    std::vector<unsigned int> ids;
    Devices()->GetAllTransportThirdPartyDeviceID(ids);
    EXPECT_EQ(ids, std::vector<unsigned int>{kBayID});
}

// Another maker's device joining, changing and leaving changes the
// administrators' rights on it and is announced as such.
TEST_F(DeviceManagerKindsTest, ATransportDeviceJoiningOrLeavingChangesTheAdministratorsRightsAndIsAnnounced)
{
    CDeviceManager* devices = Devices();
    SignalLog announced;
    const auto name = [](const IAbstractDevice* device) { return device->GetDeviceName(); };
    announced.Watch(*devices, &CDeviceManager::SignalInsertTransportThirdParty, name);
    announced.Watch(*devices, &CDeviceManager::SignalTransportThirdPartyChanged, name);
    announced.Watch(*devices, &CDeviceManager::SignalRemoveTransportThirdParty, name);
    announced.Watch(*devices, &CDeviceManager::SignalInsertMarbDevice, name);
    Dataloom::CITransportThirdPartyDeviceMgrModel* model = devices->GetTransportThirdPartyDeviceMgrModel();
    ASSERT_NE(model, nullptr);

    ASSERT_TRUE(Site()->AddDevice(TransportDevice(32, "Dock Camera")));
    model->Refresh();
    EXPECT_EQ(announced.Take(), SignalLog::Names{"Dock Camera"});
    EXPECT_EQ(IDRights("admin", 32), (std::vector<int>{100, 101}));
    EXPECT_TRUE(IDRights("guard", 32).empty());

    ASSERT_TRUE(Site()->ChangeDevice([](const simsite::DeviceInfo& d) { return d.name == "Dock Camera"; },
                                     [](simsite::DeviceInfo& d) { d.name = "Quay Camera"; }));
    model->Refresh();
    EXPECT_EQ(announced.Take(), SignalLog::Names{"Quay Camera"});

    ASSERT_TRUE(Site()->SetDeviceAdded(simsite::DeviceFamily::ThirdParty, 32, false));
    model->Refresh();
    EXPECT_EQ(announced.Take(), SignalLog::Names{"Quay Camera"});
    EXPECT_TRUE(IDRights("admin", 32).empty());
}

// Only the maker's devices have their clocks set; without any nothing is told.
TEST_F(DeviceManagerKindsTest, AClockPassOverTransportAndCloudDevicesOnlySetsNothing)
{
    for (int login : {1, 2, 3})
        ASSERT_TRUE(Site()->RemoveDevice(login));
    Devices()->GetMarbDeviceMgrModel()->Refresh();
    std::vector<std::string> succeeded{"stale"};
    std::vector<std::string> failed{"stale"};
    Devices()->CheckAllTime(succeeded, failed);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(failed.empty());
    EXPECT_TRUE(Events().isEmpty());
    EXPECT_TRUE(ClockRequests().empty());
}

}  // namespace device_manager_test
}  // namespace corvane::test
