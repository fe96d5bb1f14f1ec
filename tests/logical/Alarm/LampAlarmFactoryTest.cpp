#include "logical/Alarm/LampAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace lamp_factory_test {

constexpr int kCommand = 0x6002;

class LampAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CLampAlarmFactory m_factory;
};

TEST_F(LampAlarmFactoryTest, TheLampStateIsTheDetails)
{
    struct Case
    {
        const char* what;
        std::uint8_t state;
        std::uint8_t channel;
        std::string picture;
        unsigned int length;
        const char* details;  // null: no alarm
    };
    const Case cases[] = {
        {"on", 1, 4, "lamp-1", 240, "Open"},
        {"off", 0, 4, "lamp-2", 240, "Close"},
        {"state 2", 2, 4, "lamp-3", 240, ""},
        {"no picture", 1, 4, "", 240, "Open"},
        {"short buffer", 1, 4, "lamp-4", 200, nullptr},
        {"unknown channel 0", 1, 0, "lamp-5", 240, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_LAMP_ALARM report{};
        report.byLampState = c.state;
        report.byChannel = c.channel;
        Point(report.pPicData, report.dwPicDataLen, c.picture);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report, c.length);
        EXPECT_EQ(log.Contains("ChannelNo : 0"), c.channel == 0);
        ASSERT_EQ(alarms.size(), c.details ? 1u : 0u);
        if (!c.details)
            continue;
        EXPECT_EQ(alarms[0].type, 100700);
        EXPECT_EQ(alarms[0].details, c.details);
        EXPECT_EQ(alarms[0].picture, c.picture.empty() ? "gone" : c.picture);
    }
}

}  // namespace lamp_factory_test
}  // namespace corvane::test
