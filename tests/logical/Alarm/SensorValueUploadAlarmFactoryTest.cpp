#include "logical/Alarm/SensorValueUploadAlarmFactory.h"

#include <gtest/gtest.h>

#include <locale>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace sensor_value_factory_test {

constexpr int kCommand = 0x1120;

tagNVX_SENSOR_VALUE_UPLOAD Sample(std::uint8_t number, float value)
{
    tagNVX_SENSOR_VALUE_UPLOAD report{};
    report.dwSize = sizeof report;
    report.bySensorNo = number;
    report.fValue = value;
    return report;
}

class SensorValueUploadAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CSensorValueUploadAlarmFactory m_factory;
};

TEST_F(SensorValueUploadAlarmFactoryTest, TheDetailsAreNumberAndValue)
{
    const struct
    {
        std::uint8_t number;
        float value;
        const char* text;
    } cases[] = {{3, 23.5f, "3#23.5"}, {0, 0.1f, "0#0.1"}, {255, 1234567.0f, "255#1.23457e+06"}, {1, -36.54f, "1#-36.54"}};
    for (const auto& c : cases) {
        const auto begins = Raise(m_factory, kCommand, Sample(c.number, c.value));
        ASSERT_EQ(begins.size(), 1u) << c.text;
        EXPECT_EQ(begins[0].alarmType, 1800);
        EXPECT_EQ(begins[0].details, c.text);
    }
}

// A global locale with a decimal comma, as a German desktop has.
struct CDecimalComma : std::numpunct<char>
{
    char do_decimal_point() const override { return ','; }
};

TEST_F(SensorValueUploadAlarmFactoryTest, TheValueKeepsItsPointUnderADecimalCommaLocale)
{
    const std::locale global = std::locale::global(std::locale(std::locale::classic(), new CDecimalComma));
    const auto begins = Raise(m_factory, kCommand, Sample(2, 36.54f));
    std::locale::global(global);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].details, "2#36.54");
}

TEST_F(SensorValueUploadAlarmFactoryTest, TwoEqualValuesAreTwoAlarms)
{
    NVX_ALARMER sender = Sender();
    tagNVX_SENSOR_VALUE_UPLOAD report = Sample(3, 1.0f);
    m_factory.ReceiveRawData(kCommand, &sender, reinterpret_cast<char*>(&report), sizeof report);
    m_factory.ReceiveRawData(kCommand, &sender, reinterpret_cast<char*>(&report), sizeof report);
    int begins = 0;
    for (const AlarmEvent& event : Cycle())
        begins += event.kind == AlarmEvent::Begin;
    EXPECT_EQ(begins, 2);
}

TEST_F(SensorValueUploadAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample(1, 1.0f));
}

}  // namespace sensor_value_factory_test
}  // namespace corvane::test
