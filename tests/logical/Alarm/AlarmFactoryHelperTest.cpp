#include "logical/Alarm/Internal/AlarmFactoryHelper.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "logical/Alarm/IDeviceInfoAlarmPulse.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarmPulse.h"
#include "logical/PublicInterface/IDeviceInfoAlarmDetails.h"

namespace corvane::test {
namespace alarm_factory_helper_test {

const auto kOffline = static_cast<Alarm::AlarmType>(110000);
const auto kIllegalAccess = static_cast<Alarm::AlarmType>(8);
constexpr int kUnknownLogin = 99;
constexpr std::uint32_t kNone = IAlarm::kNoneID;

// The registry answers from a simulated site through the maker-device
// manager, as the device plug-in would. The helper's alarms are the test's
// to destroy.
class AlarmFactoryHelperTest : public ::testing::Test
{
protected:
    void SetUp() override { Registry().SetIAbstractMarbDeviceManager(&m_marb); }

    void TearDown() override
    {
        Registry().SetIAbstractMarbDeviceManager(nullptr);
        for (IAlarm* alarm : m_alarms)
            delete alarm;
    }

    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // A logged-in device of that category; its login ID is the category's
    // value plus 100.
    int AddDevice(int category)
    {
        simsite::DeviceInfo device;
        device.guid = "dev-" + std::to_string(category);
        device.name = "Device " + std::to_string(category);
        device.category = category;
        const int loginID = 100 + category;
        EXPECT_TRUE(m_site.AddDevice(loginID, device));
        return loginID;
    }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_marb{m_site};
    std::vector<IAlarm*> m_alarms;
};

TEST_F(AlarmFactoryHelperTest, AnUnknownLoginBuildsNothing)
{
    AddDevice(Device::EncodeDevice);
    EXPECT_FALSE(AlarmFactoryHelper::CreateSimpleAlarm(m_alarms, kUnknownLogin, kIllegalAccess));
    EXPECT_FALSE(AlarmFactoryHelper::CreateDeviceOfflineAlarm(m_alarms, kUnknownLogin, kOffline));
    EXPECT_TRUE(m_alarms.empty());
}

TEST_F(AlarmFactoryHelperTest, WithoutADeviceManagerNothingIsBuilt)
{
    const int login = AddDevice(Device::EncodeDevice);
    Registry().SetIAbstractMarbDeviceManager(nullptr);
    EXPECT_FALSE(AlarmFactoryHelper::CreateSimpleAlarm(m_alarms, login, kIllegalAccess));
    EXPECT_FALSE(AlarmFactoryHelper::CreateDeviceOfflineAlarm(m_alarms, login, kOffline));
    EXPECT_TRUE(m_alarms.empty());
}

TEST_F(AlarmFactoryHelperTest, SimpleAlarmIsAWholeDeviceAlarmOfAnyCategoryStampedNow)
{
    const int categories[] = {Device::EncodeDevice, Device::StreamMediaServer, Device::CloudDevice,
                              Device::AccessControlDevice};
    for (const int category : categories) {
        SCOPED_TRACE(category);
        const int login = AddDevice(category);
        const std::time_t before = std::time(nullptr);
        ASSERT_TRUE(AlarmFactoryHelper::CreateSimpleAlarm(m_alarms, login, kIllegalAccess));
        const std::time_t after = std::time(nullptr);
        const IAlarm* alarm = m_alarms.back();
        ASSERT_NE(dynamic_cast<const CNoneObjectAlarm*>(alarm), nullptr);
        EXPECT_EQ(alarm->GetAlarmType(), kIllegalAccess);
        EXPECT_EQ(alarm->GetObjectType(), IAlarm::ObjectNone);
        EXPECT_EQ(alarm->GetObjectID(), kNone);
        EXPECT_TRUE(alarm->GetObjectGUID().empty());
        EXPECT_TRUE(alarm->GetObjectName().empty());
        EXPECT_EQ(alarm->GetLastAlarmPulse(), nullptr);
        EXPECT_EQ(alarm->GetAlarmDetails(), nullptr);
        EXPECT_EQ(alarm->GetAbstrctDeviceGUID(), "dev-" + std::to_string(category));
        EXPECT_EQ(alarm->GetDeviceName(), "Device " + std::to_string(category));
        EXPECT_EQ(alarm->GetDeviceCategory(), category);
        EXPECT_EQ(alarm->GetPluginID(), DevicePlugins::CMarbDeviceManager::kPluginID);
        EXPECT_GE(alarm->GetOccurredTime(), before);
        EXPECT_LE(alarm->GetOccurredTime(), after);
    }
}

struct OfflineCase
{
    const char* what;
    int category;
    bool raised;
};

TEST_F(AlarmFactoryHelperTest, OnlyVideoAndStorageDevicesRaiseAnOfflineAlarm)
{
    const OfflineCase cases[] = {
        {"encoding device", 0, true},      {"decoding device", 1, true},  {"storage server", 2, true},
        {"stream media server", 3, false}, {"cascading server", 4, true}, {"encoding sub-system", 5, false},
        {"transcoder", 8, true},           {"cloud device", 100, false},  {"alarm host", 101, false},
        {"access control", 102, false},    {"indoor station", 14, false},
    };
    for (const OfflineCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int login = AddDevice(c.category);
        const std::size_t before = m_alarms.size();
        EXPECT_EQ(AlarmFactoryHelper::CreateDeviceOfflineAlarm(m_alarms, login, kOffline), c.raised);
        EXPECT_EQ(m_alarms.size(), before + (c.raised ? 1 : 0));
    }
}

TEST_F(AlarmFactoryHelperTest, OfflineAlarmIsADeviceInformationAlarmWithoutDetails)
{
    const int login = AddDevice(Device::StorageServer);
    const std::time_t before = std::time(nullptr);
    ASSERT_TRUE(AlarmFactoryHelper::CreateDeviceOfflineAlarm(m_alarms, login, kOffline));
    const IAlarm* alarm = m_alarms.back();
    EXPECT_EQ(alarm->GetAlarmType(), kOffline);
    EXPECT_EQ(alarm->GetObjectType(), IAlarm::ObjectDeviceInfo);
    EXPECT_EQ(alarm->GetAbstrctDeviceGUID(), "dev-2");
    EXPECT_EQ(alarm->GetDeviceCategory(), Device::StorageServer);
    EXPECT_GE(alarm->GetOccurredTime(), before);

    const auto* pulse = dynamic_cast<const IDeviceInfoAlarmPulse*>(alarm->GetLastAlarmPulse());
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->GetPulseKind(), IAlarmPulse::DeviceInfoPulse);
    EXPECT_EQ(pulse->GetTriggerTime(), alarm->GetOccurredTime());
    EXPECT_TRUE(pulse->GetDeviceInfo().empty());

    const auto* details = dynamic_cast<const IDeviceInfoAlarmDetails*>(alarm->GetAlarmDetails());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->GetDetailsKind(), IAlarmDetails::DeviceInfoDetails);
    EXPECT_TRUE(details->GetDetails().empty());
    EXPECT_EQ(details->GetRegionNo(), kNone);
    EXPECT_EQ(details->GetSubSysNo(), kNone);
    EXPECT_EQ(details->GetUserType(), kNone);
    EXPECT_EQ(details->GetKeyUserNo(), kNone);
    EXPECT_TRUE(details->GetAbsRegionGUID().empty());
    EXPECT_TRUE(details->GetChannelGUID().empty());
    EXPECT_TRUE(details->GetCIDCode().empty());
    EXPECT_TRUE(details->GetUserName().empty());
}

TEST_F(AlarmFactoryHelperTest, NewAlarmsAreAppendedAfterTheOnesAlreadyListed)
{
    const int login = AddDevice(Device::EncodeDevice);
    ASSERT_TRUE(AlarmFactoryHelper::CreateDeviceOfflineAlarm(m_alarms, login, kOffline));
    ASSERT_TRUE(AlarmFactoryHelper::CreateSimpleAlarm(m_alarms, login, kIllegalAccess));
    IAlarm* const first = m_alarms[0];
    ASSERT_TRUE(AlarmFactoryHelper::CreateSimpleAlarm(m_alarms, login, static_cast<Alarm::AlarmType>(7)));
    ASSERT_EQ(m_alarms.size(), 3u);
    EXPECT_EQ(m_alarms[0], first);
    EXPECT_EQ(m_alarms[0]->GetAlarmType(), kOffline);
    EXPECT_EQ(m_alarms[1]->GetAlarmType(), kIllegalAccess);
    EXPECT_EQ(m_alarms[2]->GetAlarmType(), static_cast<Alarm::AlarmType>(7));
}

// A report's batch takes over the room of the batch before it on its
// thread, never that batch's alarms, which went with it.
TEST_F(AlarmFactoryHelperTest, ABatchStartsEmptyAfterOneThatKeptItsAlarms)
{
    {
        details::CAlarmBatch kept;
        for (int i = 0; i < 3; ++i)
            kept.alarms.push_back(
                new CNoneObjectAlarm(kOffline, "dev", "Recorder", Device::EncodeDevice, "plugin", 1000));
    }
    details::CAlarmBatch next;
    EXPECT_TRUE(next.alarms.empty());
}

}  // namespace alarm_factory_helper_test
}  // namespace corvane::test
