#include "DevicePlugins/TransportThirdPartyDeviceManager.h"

#include "DevicePlugins/SiteCall.h"
#include "TestSite.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractDevice.h"

#include <gtest/gtest.h>

#include <vector>

namespace transport_third_party_device_manager_test {

using namespace DevicePlugins::test;
using DevicePlugins::CTransportThirdPartyDeviceManager;

TEST(TransportThirdPartyDeviceManagerTest, ChannelsOfADeviceAreListedByItsNumericID)
{
    simsite::CSite site;
    BuildTestSite(site);
    CTransportThirdPartyDeviceManager manager(site);
    EXPECT_EQ(manager.GetManagerType(), corvane::DeviceManager::TransportThirdPartyDevice);

    std::vector<corvane::IAbstractChannel*> channels;
    ASSERT_TRUE(manager.CreateAbstractChannelCopys(channels, kThirdPartyID));
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0]->GetDeviceName(), "Bay Camera");
    EXPECT_EQ(channels[0]->GetDeviceCategoty(), corvane::Device::TransportThirdPartyDevice);
    EXPECT_EQ(channels[0]->GetPluginID(), "TransportDevicePlugin");
    EXPECT_EQ(channels[0]->ToAbstractStruct().ChannelGUID, "thirdparty-31-channel-1");

    EXPECT_FALSE(manager.CreateAbstractChannelCopys(channels, kPanelID)) << "a panel is no third-party device";
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, DevicePlugins::kErrorNoSuchDevice}));
    site.ScriptOutcome("TransportDevicePlugin.CreateAbstractChannelCopys", simsite::Outcome::Failure(8));
    EXPECT_FALSE(manager.CreateAbstractChannelCopys(channels, kThirdPartyID));
    EXPECT_EQ(channels.size(), 1u);

    corvane::IAbstractChannel* found = manager.FindChannelByID(channels[0]->GetChannelID());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetDeviceName(), "Bay Camera");
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(found));
    EXPECT_EQ(manager.FindChannelByID(kCloudChannelID), nullptr) << "a cloud channel's ID";

    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(channels[0]));
    EXPECT_FALSE(manager.DestroyAbstractChannelCopy(channels[0]));
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

// One device object per device, answering from the site, and as last seen
// once the site has let the device go.
TEST(TransportThirdPartyDeviceManagerTest, TheManagerKeepsOneDeviceObjectPerDevice)
{
    simsite::CSite site;
    BuildTestSite(site);
    CTransportThirdPartyDeviceManager manager(site);
    corvane::IAbstractDevice* device = manager.FindDeviceByDeviceID(kThirdPartyID);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(manager.FindDeviceByDeviceID(kThirdPartyID), device);
    EXPECT_EQ(device->GetDeviceID(), kThirdPartyID);
    EXPECT_EQ(device->GetDeviceName(), "Bay Camera");
    EXPECT_EQ(device->GetDeviceCategory(), corvane::Device::TransportThirdPartyDevice);
    EXPECT_EQ(device->GetPluginID(), "TransportDevicePlugin");
    EXPECT_EQ(manager.FindDeviceByDeviceID(kPanelID), nullptr) << "a panel is no third-party device";

    site.ClearDevices();
    EXPECT_EQ(manager.FindDeviceByDeviceID(kThirdPartyID), device) << "kept while the manager lives";
    EXPECT_EQ(device->GetDeviceName(), "Bay Camera");
    EXPECT_EQ(device->GetDeviceCategory(), corvane::Device::TransportThirdPartyDevice);
}

}  // namespace transport_third_party_device_manager_test
