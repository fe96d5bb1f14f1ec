#include "DevicePlugins/SkyletManager.h"

#include "DevicePlugins/SiteCall.h"
#include "TestSite.h"
#include "logical/PublicInterface/AbstractSkyletAccountStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skylet_manager_test {

using namespace DevicePlugins::test;
using DevicePlugins::CSkyletManager;
using simsite::Outcome;

class SkyletManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    simsite::CSite m_site;
};

TEST_F(SkyletManagerTest, TheAccountAndItsDevicesAreRead)
{
    CSkyletManager manager(m_site);
    EXPECT_EQ(manager.GetManagerType(), corvane::DeviceManager::Skylet);
    corvane::AbstractSkyletAccountStruct account;
    ASSERT_TRUE(manager.GetSkyletAccountStruct(account, kAccountID));
    EXPECT_EQ(account.AccountName, "Office");
    EXPECT_EQ(account.OpenSkyletUserID, 9000000001);
    EXPECT_FALSE(manager.GetSkyletAccountStruct(account, 3));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, DevicePlugins::kErrorNoSuchDevice}));

    std::vector<corvane::AbstractSkyletStruct> devices;
    ASSERT_TRUE(manager.GetAllSkyletStructs(devices));
    ASSERT_EQ(devices.size(), 1u) << "cloud devices only";
    EXPECT_EQ(devices[0].DeviceID, static_cast<int>(kCloudDeviceID));
    EXPECT_EQ(devices[0].DeviceCategory, corvane::Device::CloudDevice);
    EXPECT_EQ(devices[0].PluginID, CSkyletManager::kPluginID);

    m_site.ScriptOutcome("SkyletDevicePlugin.GetAllSkyletStructs", Outcome::Failure(12));
    EXPECT_FALSE(manager.GetAllSkyletStructs(devices));
    EXPECT_EQ(LastError(), (Foundry::Error::_ErrorCode{1, 12}));
    EXPECT_EQ(devices.size(), 1u);

    corvane::AbstractSkyletStruct bySN;
    ASSERT_TRUE(manager.GetAbstractSkyletStructBySN(bySN, "CLD-41"));
    EXPECT_EQ(bySN.DeviceName, "Cloud Camera");
    EXPECT_FALSE(manager.GetAbstractSkyletStructBySN(bySN, "SN-7")) << "a maker device's serial";
}

TEST_F(SkyletManagerTest, TheMaximumOfCloudDevicesIsTheManagersOwn)
{
    CSkyletManager manager(m_site);
    int maximum = -1;
    ASSERT_TRUE(manager.GetMaxSkyletDeviceCount(maximum));
    EXPECT_EQ(maximum, CSkyletManager::kMaxSkyletDevices);
    m_site.ScriptOutcome("SkyletDevicePlugin.GetMaxSkyletDeviceCount", Outcome::Failure(12));
    maximum = -1;
    EXPECT_FALSE(manager.GetMaxSkyletDeviceCount(maximum));
    EXPECT_EQ(maximum, -1) << "left as it was";
}

TEST_F(SkyletManagerTest, CloudChannelCopiesAnswerForTheirAccountAndGoBackEitherWay)
{
    CSkyletManager manager(m_site);
    std::vector<corvane::IAbstractSkyletChannel*> all;
    std::vector<corvane::IAbstractSkyletChannel*> enabled;
    ASSERT_TRUE(manager.CreateAbstractSkyletChannelCopys(all, kCloudDeviceID));
    ASSERT_TRUE(manager.CreateAbstractSkyletChannelCopysEx(enabled, kCloudDeviceID));
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(enabled.size(), 1u) << "the second listing leaves the disabled channel out";

    corvane::IAbstractSkyletChannel& channel = *all[0];
    EXPECT_EQ(channel.GetChannelID(), kCloudChannelID);
    EXPECT_EQ(channel.GetDeviceCategoty(), corvane::Device::CloudDevice);
    EXPECT_EQ(channel.GetSkyletAccountID(), kAccountID);
    EXPECT_EQ(channel.GetAccountName(), "Office");
    EXPECT_EQ(channel.GetDeviceInfo(), "Dome");
    EXPECT_EQ(channel.GetOpenSkyletUserID(), 9000000001);
    EXPECT_TRUE(channel.IsEncrypt());
    EXPECT_TRUE(channel.IsStreamKeyCorrect("key-41"));
    EXPECT_FALSE(channel.IsStreamKeyCorrect("key-42"));
    EXPECT_FALSE(channel.IsStreamKeyCorrect(""));
    EXPECT_TRUE(channel.GetSkyletChannelCapability().Clarity[3]);

    std::vector<corvane::IAbstractSkyletChannel*> none;
    EXPECT_FALSE(manager.CreateAbstractSkyletChannelCopys(none, 42));
    m_site.ScriptOutcome("SkyletDevicePlugin.CreateAbstractSkyletChannelCopysEx", Outcome::Failure(3));
    EXPECT_FALSE(manager.CreateAbstractSkyletChannelCopysEx(none, kCloudDeviceID));
    EXPECT_TRUE(none.empty());

    // The registry gives a cloud camera's element back as a plain channel.
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(all[0]));
    EXPECT_FALSE(manager.DestroyAbstractSkyletChannelCopy(all[0]));
    EXPECT_TRUE(manager.DestroyAbstractSkyletChannelCopy(all[1]));
    EXPECT_TRUE(manager.DestroyAbstractSkyletChannelCopy(enabled[0]));
    EXPECT_EQ(manager.GetOutstandingCopyCount(), 0u);
}

TEST_F(SkyletManagerTest, ChannelsAreFoundByTheirID)
{
    CSkyletManager manager(m_site);
    std::vector<corvane::AbstractSkyletChannelStruct> channels;
    ASSERT_TRUE(manager.GetAbstractSkyletChannelStructs(channels, kCloudDeviceID));
    ASSERT_EQ(channels.size(), 2u);
    EXPECT_EQ(channels[1].ChannelID, kCloudChannelID + 1);
    EXPECT_EQ(channels[1].SN, "CLD-41");
    EXPECT_EQ(channels[1].ChannelNo, 2u);

    corvane::AbstractSkyletChannelStruct channel;
    ASSERT_TRUE(manager.GetAbstractSkyletChannelStructByID(channel, kCloudChannelID));
    EXPECT_EQ(channel.ChannelName, "Cloud 1");
    EXPECT_FALSE(manager.GetAbstractSkyletChannelStructByID(channel, 0xFFFFFFFF));

    corvane::IAbstractChannel* copy = manager.CreateAbstractChannelCopyByID(kCloudChannelID + 1);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<corvane::IAbstractSkyletChannel*>(copy), nullptr) << "a cloud camera needs the cloud part";
    EXPECT_EQ(manager.CreateAbstractChannelCopyByID(1), nullptr) << "a maker channel's ID";
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(copy));

    corvane::IAbstractChannel* found = manager.FindChannelByID(kCloudChannelID);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetChannelName(), "Cloud 1");
    EXPECT_TRUE(manager.DestroyAbstractChannelCopy(found));
    EXPECT_EQ(manager.FindChannelByID(-1), nullptr);
}

}  // namespace skylet_manager_test
