#include "logical/Alarm/ExternalDeviceAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace external_device_factory_test {

constexpr int kCommand = 0x1128;

tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE Sample(std::uint8_t kind, std::int32_t third = 380)
{
    tagNVX_ALARMHOST_EXTERNAL_DEVICE_STATE report{};
    report.dwSize = sizeof report;
    report.byDevType = kind;
    report.byValue1 = 2;
    report.byValue2 = 1;
    report.iValue3 = third;
    return report;
}

class ExternalDeviceAlarmFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CExternalDeviceAlarmFactory m_factory;
};

TEST_F(ExternalDeviceAlarmFactoryTest, TheKindGivesTheTypeAndTheValuesTheText)
{
    const struct
    {
        std::uint8_t kind;
        std::int32_t third;
        long type;  // 0: none
        const char* text;
    } cases[] = {{1, 380, 1700, "2#1#380"}, {4, -5, 1703, "2#1#-5"}, {0, 1, 0, ""}, {5, 1, 0, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto begins = Raise(m_factory, kCommand, Sample(c.kind, c.third));
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].extraInfo, c.text);
        }
    }
}

TEST_F(ExternalDeviceAlarmFactoryTest, AShortBufferRaisesNothing)
{
    ExpectShortBufferDropped(m_factory, kCommand, Sample(1));
}

}  // namespace external_device_factory_test
}  // namespace corvane::test
