#include "logical/Alarm/SensorAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace sensor_factory_test {

constexpr int kCommand = 0x1121;

tagNVX_SENSOR_ALARM Sample(std::uint8_t kind, std::uint8_t number = 4)
{
    tagNVX_SENSOR_ALARM report{};
    report.dwSize = sizeof report;
    std::strcpy(report.sSensorName, "Boiler");
    report.bySensorChannel = number;
    report.byAlarmType = kind;
    return report;
}

class SensorAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CSensorAlarmFactory m_factory;
};

TEST_F(SensorAlarmFactoryTest, TheKindGivesTheType)
{
    const struct
    {
        std::uint8_t kind;
        long type;  // 0: none
    } cases[] = {{1, 1400}, {4, 1403}, {5, 1404}, {8, 1407}, {255, 1408}, {0, 0}, {9, 0}, {254, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto begins = Raise(m_factory, kCommand, Sample(c.kind));
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectType, IAlarm::ObjectSensor);
            EXPECT_EQ(begins[0].objectID, 4u);
            EXPECT_EQ(begins[0].objectName, "Boiler");
        }
    }
}

TEST_F(SensorAlarmFactoryTest, ANameThatFillsItsFieldIsReadToItsWidth)
{
    tagNVX_SENSOR_ALARM report = Sample(1);
    std::memset(report.sSensorName, 'n', sizeof report.sSensorName);
    const auto begins = Raise(m_factory, kCommand, report);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].objectName, std::string(32, 'n'));
}

TEST_F(SensorAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample(1));
}

}  // namespace sensor_factory_test
}  // namespace corvane::test
