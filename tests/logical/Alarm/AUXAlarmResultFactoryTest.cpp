#include "logical/Alarm/AUXAlarmResultFactory.h"

#include <gtest/gtest.h>

#include "Alarm/DeviceAlarmFactoryTest.h"

namespace corvane::test {
namespace aux_factory_test {

constexpr int kCommand = 0x2820;

tagNVX_AUX_ALARM_RESULT Aux(std::uint8_t kind, std::uint32_t channel = 0, std::uint8_t wireless = 0)
{
    tagNVX_AUX_ALARM_RESULT report{};
    report.dwSize = sizeof report;
    report.byAlarmType = kind;
    report.dwChannel = channel;
    report.byWirelessNo = wireless;
    return report;
}

class AUXAlarmResultFactoryTest : public DeviceAlarmFactoryTest
{
protected:
    CAUXAlarmResultFactory m_factory;
};

TEST_F(AUXAlarmResultFactoryTest, TheKindNamesChannelOrInput)
{
    const struct
    {
        const char* name;
        tagNVX_AUX_ALARM_RESULT report;
        long type;  // 0: none
        const char* object;
    } cases[] = {
        {"PIR on channel 2", Aux(1, 2), 801, "dev-alarm-1-channel-2"},
        {"PIR on a channel the device lacks", Aux(1, 7), 0, ""},
        {"wireless 3: the first input numbered 3", Aux(2, 0, 3), 802, "ai-w3a"},
        {"wireless 0 matches no input", Aux(2, 0, 0), 0, ""},
        {"call for help", Aux(3), 803, "ai-help"},
        {"kind 0", Aux(0), 0, ""},
        {"kind 4", Aux(4), 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto begins = Raise(m_factory, kCommand, c.report);
        ASSERT_EQ(begins.size(), c.type ? 1u : 0u);
        if (c.type) {
            EXPECT_EQ(begins[0].alarmType, c.type);
            EXPECT_EQ(begins[0].objectGUID, c.object);
        }
    }
}

TEST_F(AUXAlarmResultFactoryTest, OnlyAReportOfExactly340BytesIsTaken)
{
    ExpectShortBufferDropped(m_factory, kCommand, Aux(3), true);
}

}  // namespace aux_factory_test
}  // namespace corvane::test
