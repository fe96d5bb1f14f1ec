#include "logical/Alarm/RuleAlarmFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace rule_factory_test {

constexpr int kCommand = 0x1107;

class RuleAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CRuleAlarmFactory m_factory;
};

TEST_F(RuleAlarmFactoryTest, EachEntryRaisesItsEventUntilOneIsUnknown)
{
    struct Case
    {
        const char* what;
        std::uint8_t channel;
        std::uint8_t devChannel;
        std::uint8_t count;
        std::vector<std::uint32_t> bits;
        std::vector<long> types;
        int channelRaised;
    };
    const Case cases[] = {
        {"no entries", 1, 0, 0, {0x1}, {}, 1},
        {"an unknown bit ends the walk", 1, 0, 3, {0x1, 0x40000, 0x8}, {100001}, 1},
        {"the same event twice", 1, 0, 2, {0x2, 0x2}, {100002, 100002}, 1},
        {"two bits are no event", 1, 0, 1, {0x3}, {}, 1},
        {"the highest bit", 1, 0, 1, {0x80000000}, {100032}, 1},
        {"bits 25 to 27 are no events", 1, 0, 1, {0x4000000}, {}, 1},
        {"stand-up on the device's channel", 0, 4, 1, {0x20000}, {100018}, 4},
        {"other events keep channel 0", 0, 4, 1, {0x1}, {}, 0},
        {"an unknown channel ends the walk", 9, 0, 2, {0x1, 0x2}, {}, 0},
        // A count past the record walks the eight entries it holds.
        {"count past the record",
         2,
         0,
         200,
         {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x80},
         {100001, 100002, 100003, 100004, 100005, 100006, 100007, 100008},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_RULE_ALARM report{};
        report.byChannel = c.channel;
        report.byDevChannel = c.devChannel;
        report.byRuleCount = c.count;
        for (std::size_t i = 0; i < c.bits.size(); ++i)
            report.struRules[i].dwEventBit = c.bits[i];
        std::vector<long> types;
        for (const AnalysisAlarm& alarm : Raise(m_factory, kCommand, report)) {
            types.push_back(alarm.type);
            EXPECT_EQ(alarm.objectGUID, ChannelGUID(c.channelRaised));
        }
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(RuleAlarmFactoryTest, ABufferShorterThanTheRecordIsDropped)
{
    NVX_RULE_ALARM report{};
    report.byChannel = 1;
    report.byRuleCount = 1;
    report.struRules[0].dwEventBit = 0x1;
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report - 1).empty());
    EXPECT_EQ(Raise(m_factory, kCommand, report, sizeof report + 16).size(), 1u);
}

}  // namespace rule_factory_test
}  // namespace corvane::test
