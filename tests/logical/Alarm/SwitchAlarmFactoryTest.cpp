#include "logical/Alarm/SwitchAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace switch_factory_test {

constexpr int kCommand = 0x1122;

tagNVX_SWITCH_ALARM Sample(std::uint8_t kind, std::uint16_t index = 0)
{
    tagNVX_SWITCH_ALARM report{};
    report.dwSize = sizeof report;
    std::strcpy(report.sName, "Door contact");
    report.wSwitchChannel = index;
    report.byAlarmType = kind;
    return report;
}

class SwitchAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CSwitchAlarmFactory m_factory;
};

TEST_F(SwitchAlarmFactoryTest, KindAndIndexGiveTypeAndSwitchNumber)
{
    const struct
    {
        std::uint8_t kind;
        std::uint16_t index;
        long type;  // 0: none
        std::uint32_t number;
    } cases[] = {{1, 0, 1300, 1}, {2, 7, 1301, 8}, {3, 65535, 1302, 65536}, {0, 0, 0, 0}, {4, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto begins = Raise(m_factory, kCommand, Sample(c.kind, c.index));
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, IAlarm::ObjectSwitch);
            EXPECT_EQ(begins[0].objectID, c.number);
            EXPECT_EQ(begins[0].objectName, "Door contact");
        }
    }
}

TEST_F(SwitchAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample(1));
}

}  // namespace switch_factory_test
}  // namespace corvane::test
