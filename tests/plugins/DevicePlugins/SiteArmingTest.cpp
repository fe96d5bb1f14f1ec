#include "DevicePlugins/MarbDeviceManager.h"
#include "DevicePlugins/SkyletManager.h"

#include "TestSite.h"
#include "logical/PublicInterface/IAbstractDeviceObserver.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSkylet.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace site_arming_test {

using namespace DevicePlugins::test;
using corvane::IAbstractDeviceObserver;
using simsite::Outcome;

struct Reports : IAbstractDeviceObserver
{
    void UpdateDeviceState(const Param& param) override { params.push_back(param); }
    std::vector<Param> params;
};

class SiteArmingTest : public ::testing::Test
{
protected:
    void SetUp() override { BuildTestSite(m_site); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    DevicePlugins::CSkyletManager m_skylet{m_site};
};

TEST_F(SiteArmingTest, AMakerDeviceArmsThroughTheJournalAndKeepsTheReasonOfARefusal)
{
    corvane::IAbstractMarbDevice* device = m_marb.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetDeviceName(), "Lobby Recorder");
    EXPECT_EQ(device->GetDeviceGUID(), kRecorderGUID);
    EXPECT_EQ(device->GetLoginUserID(), kRecorderLogin);
    EXPECT_EQ(device->GetLoginParam().Address, "192.0.2.10");
    EXPECT_TRUE(device->GetLoginParam().Password.empty()) << "no secret leaves the plug-in";

    ASSERT_TRUE(device->SetArming(true));
    EXPECT_TRUE(device->IsArmingEnabled());
    EXPECT_TRUE(device->IsArmed());
    m_site.ScriptOutcome("MarbDevicePlugin.SetArming", Outcome::Failure(13));
    EXPECT_FALSE(device->SetArming(false));
    EXPECT_TRUE(device->IsArmed()) << "a refused disarm leaves the device armed";
    EXPECT_EQ(device->GetArmingError(), std::make_pair(1, 13));
    const std::vector<simsite::SdkCall> expected = {{"MarbDevicePlugin.SetArming", {kRecorderGUID, "1"}},
                                                    {"MarbDevicePlugin.SetArming", {kRecorderGUID, "0"}}};
    EXPECT_EQ(m_site.GetCalls("MarbDevicePlugin.SetArming"), expected);
    m_marb.DestroyAbstractMarbDeviceCopy(device);
}

// The reports of each family carry its own kinds and name the device its way;
// they come on the thread that saw the change.
TEST_F(SiteArmingTest, ReportsReachTheObserversWithTheKindsOfTheFamily)
{
    corvane::IAbstractMarbDevice* marb = m_marb.CreateAbstractMarbDeviceCopy(kRecorderGUID);
    corvane::IAbstractSkylet* cloud = m_skylet.CreateAbstractSkyletCopy(kCloudDeviceID);
    ASSERT_NE(marb, nullptr);
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(m_skylet.CreateAbstractSkyletCopy(99), nullptr);
    EXPECT_EQ(cloud->GetDeviceCategory(), corvane::Device::CloudDevice);
    Reports marbReports;
    Reports cloudReports;
    marb->RegisterObserver(&marbReports);
    cloud->RegisterObserver(&cloudReports);

    const std::string cloudKey = simsite::CDeviceArming::CloudKey(int(kCloudDeviceID));
    std::thread device([&] {
        m_site.Arming().ReportArmed(kRecorderGUID);
        m_site.Arming().ReportFailure(kRecorderGUID, 1, 13);
        m_site.Arming().SetOnline(kRecorderGUID, false);
        m_site.Arming().ReportArmed(cloudKey);
        m_site.Arming().ReportFailure(cloudKey, 1, 7);
        m_site.Arming().SetOnline(cloudKey, false);
    });
    device.join();

    ASSERT_EQ(marbReports.params.size(), 3u);
    ASSERT_EQ(cloudReports.params.size(), 3u);
    const int marbKinds[] = {15, 16, 3};
    const int cloudKinds[] = {4, 5, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marbReports.params[i].kind, marbKinds[i]);
        EXPECT_EQ(marbReports.params[i].deviceGUID, kRecorderGUID);
        EXPECT_EQ(cloudReports.params[i].kind, cloudKinds[i]);
        EXPECT_EQ(cloudReports.params[i].deviceID, kCloudDeviceID);
    }
    EXPECT_EQ(marbReports.params[1].errorCode, 13);
    EXPECT_FALSE(marb->IsOnline());

    marb->UnregisterObserver(&marbReports);
    m_site.Arming().ReportArmed(kRecorderGUID);
    EXPECT_EQ(marbReports.params.size(), 3u);
    cloud->UnregisterObserver(&cloudReports);
    m_marb.DestroyAbstractMarbDeviceCopy(marb);
    m_skylet.DestroyAbstractSkyletCopy(cloud);
    EXPECT_EQ(m_skylet.GetOutstandingCopyCount(), 0u);
}

}  // namespace site_arming_test
