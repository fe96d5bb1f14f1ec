#include "Linkbay/DeviceAbilityMgr.h"

#include <gtest/gtest.h>

namespace device_ability_mgr_test {

using lbx::CDeviceAbilityMgr;

TEST(DeviceAbilityMgrTest, AlarmStationsAndVideoAlarmHostsAreAlarmDevices)
{
    const CDeviceAbilityMgr* abilities = Foundry::CSingleton<CDeviceAbilityMgr>::Instance();
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(abilities, Foundry::CSingleton<CDeviceAbilityMgr>::Instance()) << "one object for the process";
    const struct
    {
        unsigned short deviceType;
        bool alarm;
    } cases[] = {
        {149, true},
        {1101, true},
        {1102, true},
        {1103, true},
        {30, false},
        {148, false},
        {150, false},
        {1100, false},
        {1104, false},
        {0, false},
        // A device type of -1 (unknown) taken as 16 bits.
        {0xFFFF, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(abilities->IsAlarmDevice(c.deviceType), c.alarm) << c.deviceType;
}

}  // namespace device_ability_mgr_test
