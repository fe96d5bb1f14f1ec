#include "ui/ResourceManage/DeviceManager.h"

#include <gtest/gtest.h>

#include <thread>

#include "ClockSiteTest.h"
#include "Dataloom/IMarbDeviceManagerModel.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "support/SignalLog.h"

namespace corvane::test {
namespace device_manager_test {

class DeviceManagerTest : public ClockSiteTest
{
protected:
    static CDeviceManager* Devices() { return CorvaGUIToolkit::CUiSingleton<CDeviceManager>::Instance(); }
    // The device rights the account holds on the device.
    static std::vector<int> DeviceRights(const char* user, const std::string& guid)
    {
        std::vector<Permission> permissions;
        EXPECT_TRUE(Users()->FindUserByName(user)->GetAllPermissions(permissions));
        std::vector<int> types;
        for (const Permission& permission : permissions)
            if (permission.DeviceGUID == guid)
                types.push_back(permission.type);
        std::sort(types.begin(), types.end());
        return types;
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

}  // namespace device_manager_test
}  // namespace corvane::test
