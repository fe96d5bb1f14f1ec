#include "logical/Alarm/VanDalproofAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/ChannelEventFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vandalproof_alarm_factory_test {

constexpr int kVanDalproofCommand = 0x4013;
constexpr long kVanDalproofAlarm = 100901;

class VanDalproofAlarmFactoryTest : public ChannelEventFactoryTest
{
protected:
    static NVX_VANDALPROOF_ALARM OnChannel(std::uint8_t channel)
    {
        NVX_VANDALPROOF_ALARM report{};
        report.byChannel = channel;
        return report;
    }

    CVanDalproofAlarmFactory m_factory;
};

// An intelligent alarm of the channel, whose pulse the center numbers.
TEST_F(VanDalproofAlarmFactoryTest, AStrikeRaisesAnIntelligentAlarmOfTheChannel)
{
    const auto begins = Raise(m_factory, kVanDalproofCommand, OnChannel(kNarrowChannel));
    ASSERT_EQ(begins.size(), 1u);
    EXPECT_EQ(begins[0].alarmType, kVanDalproofAlarm);
    EXPECT_EQ(begins[0].objectType, IAlarm::ObjectChannel);
    EXPECT_EQ(begins[0].objectGUID, ChannelGUID(kNarrowChannel));
    EXPECT_NE(begins[0].pulseNo, IAlarm::kNoneID);
}

// No exact size: a longer report is read for its record, a shorter one is
// never read past.
TEST_F(VanDalproofAlarmFactoryTest, AReportHoldingTheRecordIsTakenAShorterOneDropped)
{
    const NVX_VANDALPROOF_ALARM report = OnChannel(kNarrowChannel);
    EXPECT_EQ(Raise(m_factory, kVanDalproofCommand, report, sizeof report + 64).size(), 1u);
    EXPECT_TRUE(Raise(m_factory, kVanDalproofCommand, report, sizeof report - 1).empty());
    EXPECT_TRUE(Raise(m_factory, kVanDalproofCommand, report, 0).empty());
}

TEST_F(VanDalproofAlarmFactoryTest, AnUnknownChannelIsLogged)
{
    LogCapture log;
    EXPECT_TRUE(Raise(m_factory, kVanDalproofCommand, OnChannel(9)).empty());
    EXPECT_TRUE(log.Contains("ERROR Wund Faile to GetAbstractChannelStrcut , ChannelNo : 9")) << log.Text();
}

}  // namespace vandalproof_alarm_factory_test
}  // namespace corvane::test
