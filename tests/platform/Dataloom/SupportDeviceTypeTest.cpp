#include "Dataloom/PublicClientController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>

#include "DevicePlugins/FerrantDeviceManager.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"
#include "DevicePlugins/TransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"

namespace corvane::test {
namespace support_device_type_test {

using namespace corvane::Device;
using Kinds = std::list<DeviceCategory>;

class CUpgradeServerManager : public corvane::IAbstractUpgradeServerManager
{
public:
    int GetManagerType() const override { return corvane::DeviceManager::UpgradeServer; }
    std::string GetPluginID() const override { return "UpgradeServerPlugin"; }
};

// Which device-manager plug-ins are loaded, and what the client then supports.
struct Case
{
    const char* what;
    bool marb;
    bool intercomPlugin;
    bool transport;
    bool skylet;
    bool ferrant;
    bool upgradeServer;
    Kinds expected;
};

TEST(SupportDeviceTypeTest, TheLoadedDeviceManagersDecideTheSupportedKinds)
{
    DevicePlugins::CMarbDeviceManager marb;
    DevicePlugins::CTransportThirdPartyDeviceManager transport;
    DevicePlugins::CSkyletManager skylet;
    DevicePlugins::CFerrantDeviceManager ferrant;
    CUpgradeServerManager upgradeServer;
    const Kinds maker{EncodeDevice, DecodeDevice, StorageServer, AlarmHost, AccessControlDevice};
    const Case cases[] = {
        {"no plug-in", false, false, false, false, false, false, {}},
        {"intercom listed but no maker's plug-in", false, true, false, false, false, false, {}},
        {"the maker's devices", true, false, false, false, false, false, maker},
        {"the maker's devices with intercom",
         true,
         true,
         false,
         false,
         false,
         false,
         {EncodeDevice, DecodeDevice, StorageServer, IndoorStation, OutdoorStation, MasterStation, AlarmHost,
          AccessControlDevice}},
        {"cloud only", false, false, false, true, false, false, {CloudDevice}},
        {"alarm panels only", false, false, false, false, true, false, {IntrusionAlarmPanel}},
        {"all of the site",
         true,
         false,
         true,
         true,
         true,
         true,
         {EncodeDevice, DecodeDevice, StorageServer, TransportThirdPartyDevice, CloudDevice, AlarmHost,
          AccessControlDevice, IntrusionAlarmPanel, UpgradeServer}},
    };
    for (const Case& c : cases) {
        CPublicClientController controller;
        controller.SetHasVideoIntercomPlugin(c.intercomPlugin);
        controller.InitAlarmListener(c.marb ? &marb : nullptr, nullptr, c.transport ? &transport : nullptr,
                                     c.skylet ? &skylet : nullptr, c.ferrant ? &ferrant : nullptr,
                                     c.upgradeServer ? &upgradeServer : nullptr);
        Kinds kinds{StreamMediaServer};
        controller.GetSupportDeviceTypeList(kinds);
        EXPECT_EQ(kinds, c.expected) << c.what;
        const auto expects = [&c](DeviceCategory kind) {
            return std::find(c.expected.begin(), c.expected.end(), kind) != c.expected.end();
        };
        EXPECT_EQ(controller.IsSupportAccessControl(), expects(AccessControlDevice)) << c.what;
        EXPECT_EQ(controller.IsSupportAlarmHost(), expects(AlarmHost)) << c.what;
        EXPECT_EQ(controller.IsSupportFerrant(), expects(IntrusionAlarmPanel)) << c.what;
    }
}

TEST(SupportDeviceTypeTest, NothingIsSupportedBeforeTheManagersAreKnownOrAfterTheyWent)
{
    DevicePlugins::CSkyletManager skylet;
    CPublicClientController controller;
    Kinds kinds{EncodeDevice};
    controller.GetSupportDeviceTypeList(kinds);
    EXPECT_TRUE(kinds.empty());

    controller.InitAlarmListener(nullptr, nullptr, nullptr, &skylet, nullptr, nullptr);
    controller.GetSupportDeviceTypeList(kinds);
    EXPECT_EQ(kinds, Kinds{CloudDevice});
    controller.UninitAlarmListener();
    controller.GetSupportDeviceTypeList(kinds);
    EXPECT_TRUE(kinds.empty());
}

}  // namespace support_device_type_test
}  // namespace corvane::test
