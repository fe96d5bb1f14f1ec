#include "logical/Alarm/DefocusAlarmFactory.h"

#include <gtest/gtest.h>

#include <ctime>

#include "Alarm/ChannelEventFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace defocus_alarm_factory_test {

constexpr int kDefocusCommand = 0x1151;
constexpr long kDefocusAlarm = 1101;

class DefocusAlarmFactoryTest : public ChannelEventFactoryTest
{
protected:
    CDefocusAlarmFactory m_factory;
};

TEST_F(DefocusAlarmFactoryTest, TheExtendedChannelNumberWinsUnlessItIsZero)
{
    ExpectExtendedChannelFirst(m_factory, kDefocusCommand, NVX_DEFOCUS_ALARM{}, kDefocusAlarm);
}

TEST_F(DefocusAlarmFactoryTest, OnlyAReportOfExactly216BytesIsTaken)
{
    ExpectExactLengthOnly(m_factory, kDefocusCommand, NVX_DEFOCUS_ALARM{});
}

TEST_F(DefocusAlarmFactoryTest, TheAlarmIsStampedWithTheClientsClock)
{
    NVX_DEFOCUS_ALARM report{};
    report.byChannel = kNarrowChannel;
    const std::time_t before = std::time(nullptr);
    const auto begins = Raise(m_factory, kDefocusCommand, report);
    const std::time_t after = std::time(nullptr);
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_GE(begins[0].occurredTime, before);
    EXPECT_LE(begins[0].occurredTime, after);
}

TEST_F(DefocusAlarmFactoryTest, AnUnknownChannelOrDeviceRaisesNothingAndLogsNothing)
{
    LogCapture log;
    NVX_DEFOCUS_ALARM report{};
    report.byChannel = 9;
    EXPECT_TRUE(Raise(m_factory, kDefocusCommand, report).empty());

    report.byChannel = kNarrowChannel;
    Registry().SetIAbstractMarbDeviceManager(nullptr);
    EXPECT_TRUE(Raise(m_factory, kDefocusCommand, report).empty()) << "no device manager registered yet";
    EXPECT_FALSE(log.Contains("GetAbstractChannelStrcut")) << log.Text();
}

}  // namespace defocus_alarm_factory_test
}  // namespace corvane::test
