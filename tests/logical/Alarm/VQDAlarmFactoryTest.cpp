#include "logical/Alarm/VQDAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vqd_factory_test {

constexpr int kCommand = 0x6000;

class VQDAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CVQDAlarmFactory m_factory;
};

TEST_F(VQDAlarmFactoryTest, OnlyAReportOfItsOwnSizeOnAKnownChannelRaisesAPlainAlarm)
{
    struct Case
    {
        const char* what;
        std::int32_t channel;
        unsigned int length;
        bool raised;
        bool logged;
    };
    const Case cases[] = {
        {"known channel", 3, 64, true, false},     {"one byte short", 3, 63, false, false},
        {"one byte long", 3, 65, false, false},    {"unknown channel", 9, 64, false, true},
        {"negative channel", -1, 64, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VQD_ALARM report{};
        report.nChannel = c.channel;
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report, c.length);
        ASSERT_EQ(alarms.size(), c.raised ? 1u : 0u);
        if (c.raised) {
            EXPECT_EQ(alarms[0].type, 17);
            EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channel));
            EXPECT_EQ(alarms[0].picture, "gone");
        }
        EXPECT_EQ(log.Contains("Faile to GetAbstractChannelStrcut , ChannelNo : " + std::to_string(c.channel)),
                  c.logged);
    }
}

}  // namespace vqd_factory_test
}  // namespace corvane::test
