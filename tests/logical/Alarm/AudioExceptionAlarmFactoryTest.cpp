#include "logical/Alarm/AudioExceptionAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/ChannelEventFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace audio_exception_alarm_factory_test {

constexpr int kAudioExceptionCommand = 0x1150;

NVX_AUDIOEXCEPTION_ALARM AudioReport(std::uint8_t kind, std::uint8_t channel = 0)
{
    NVX_AUDIOEXCEPTION_ALARM report{};
    report.byAlarmType = kind;
    report.byChannel = channel;
    return report;
}

class AudioExceptionAlarmFactoryTest : public ChannelEventFactoryTest
{
protected:
    CAudioExceptionAlarmFactory m_factory;
};

TEST_F(AudioExceptionAlarmFactoryTest, TheExtendedChannelNumberWinsUnlessItIsZero)
{
    ExpectExtendedChannelFirst(m_factory, kAudioExceptionCommand, AudioReport(1), 1201);
}

TEST_F(AudioExceptionAlarmFactoryTest, OnlyAReportOfExactly220BytesIsTaken)
{
    ExpectExactLengthOnly(m_factory, kAudioExceptionCommand, AudioReport(1));
}

struct KindCase
{
    std::uint8_t kind;
    long alarmType;  // 0: no alarm
};

TEST_F(AudioExceptionAlarmFactoryTest, TheExceptionKindChoosesTheAlarmType)
{
    const KindCase cases[] = {
        {0, 0}, {1, 1201}, {2, 1202}, {3, 1203}, {4, 0}, {255, 0},
    };
    LogCapture log;
    for (const KindCase& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto begins = Raise(m_factory, kAudioExceptionCommand, AudioReport(c.kind, kNarrowChannel));
        if (c.alarmType == 0) {
            EXPECT_TRUE(begins.empty());
            continue;
        }
        ASSERT_EQ(begins.size(), 1u);
        EXPECT_EQ(begins[0].alarmType, c.alarmType);
    }
    EXPECT_FALSE(log.Contains("ERROR")) << "an unknown kind is dropped silently: " << log.Text();
}

}  // namespace audio_exception_alarm_factory_test
}  // namespace corvane::test
