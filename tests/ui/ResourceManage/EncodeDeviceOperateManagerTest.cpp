#include "ui/ResourceManage/EncodeDeviceOperateManager.h"

#include <gtest/gtest.h>

#include "ResourceOperatorTest.h"
#include "SimulatedSite/Site.h"

namespace encode_device_operate_manager_test {

using Corvane::CEncodeDeviceOperateManager;

class EncodeDeviceOperateManagerTest : public resource_operator_test::ResourceOperatorTest
{
protected:
    static std::vector<simsite::SdkCall> Requests() { return Site().GetCalls("MarbDevicePlugin.ModifyDevice"); }
};

TEST_F(EncodeDeviceOperateManagerTest, NewLoginDataReachTheMakersPluginOnlyWithTheConfigurationRight)
{
    m_operator.refused.insert(corvane::Permission::DeviceParamConfig);
    CEncodeDeviceOperateManager::Instance()->ModifyDevice("REC-1", "operator", "n3w-pw", 8010);
    EXPECT_TRUE(Requests().empty()) << "no credentials go out without right 101";

    m_operator.refused.clear();
    CEncodeDeviceOperateManager::Instance()->ModifyDevice("REC-1", "operator", "n3w-pw", 8010);
    ASSERT_EQ(Requests().size(), 1u) << "one maker-device plug-in, one request";
    EXPECT_EQ(Requests().front().arguments, (std::vector<std::string>{"REC-1", "operator", "8010"}))
        << "the password stays out of the journal";
    const simsite::DeviceInfo device = *Site().FindDeviceByGUID("REC-1");
    EXPECT_EQ(device.userName, "operator");
    EXPECT_EQ(device.password, "n3w-pw");
    EXPECT_EQ(device.port, 8010);
    CEncodeDeviceOperateManager::ReleaseInstance();
}

// The member a plug-in built against the four-argument form links to.
using PluginForm = void (CEncodeDeviceOperateManager::*)(const std::string&, const std::string&, const std::string&,
                                                         unsigned int);

TEST_F(EncodeDeviceOperateManagerTest, ThePluginsFourArgumentFormSendsTheRequest)
{
    const PluginForm modify = &CEncodeDeviceOperateManager::ModifyDevice;
    (CEncodeDeviceOperateManager::Instance()->*modify)("REC-2", "keeper", "s3cond", 8020);
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests().front().arguments, (std::vector<std::string>{"REC-2", "keeper", "8020"}));
    const simsite::DeviceInfo device = *Site().FindDeviceByGUID("REC-2");
    EXPECT_EQ(device.userName, "keeper");
    EXPECT_EQ(device.password, "s3cond");
    EXPECT_EQ(device.port, 8020);
    CEncodeDeviceOperateManager::ReleaseInstance();
}

}  // namespace encode_device_operate_manager_test
