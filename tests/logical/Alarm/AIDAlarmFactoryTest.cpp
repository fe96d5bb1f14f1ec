#include "logical/Alarm/AIDAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace aid_factory_test {

constexpr int kCommand = 0x1115;

class AIDAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CAIDAlarmFactory m_factory;
};

TEST(TrafficEventAlarmTypeTest, OneKnownBitGivesItsType)
{
    struct Case
    {
        std::uint32_t event;
        long incident;  // 0: none
        long tps;
    };
    const Case cases[] = {
        {1, 100401, 100401}, {2, 100402, 100402},   {4, 100403, 100403},    {64, 100407, 100407},
        {128, 0, 100408},    {256, 100409, 100409}, {1024, 100411, 100411}, {0, 0, 0},
        {3, 0, 0},           {2048, 0, 0},          {0x80000000, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(details::TrafficEventAlarmType(c.event, false).value_or(Alarm::AlarmType(0)), c.incident) << c.event;
        EXPECT_EQ(details::TrafficEventAlarmType(c.event, true).value_or(Alarm::AlarmType(0)), c.tps) << c.event;
    }
}

TEST_F(AIDAlarmFactoryTest, AnIncidentOfAKnownChannelRaisesItsAlarmWithThePicture)
{
    struct Case
    {
        const char* what;
        std::uint32_t event;
        std::uint8_t channel;
        std::string picture;
        unsigned int length;
        long type;  // 0: none
    };
    const Case cases[] = {
        {"wrong-way driving", 4, 2, "road-1", 520, 100403},
        {"no picture", 1, 2, "", 520, 100401},
        {"the control list is not the incidents'", 128, 2, "road-2", 520, 0},
        {"two bits", 3, 2, "road-3", 520, 0},
        {"unknown channel", 4, 9, "road-4", 520, 0},
        {"short buffer", 4, 2, "road-5", 519, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_AID_ALARM report{};
        report.dwIncidentType = c.event;
        report.byChannel = c.channel;
        Point(report.pPicData, report.dwPicDataLen, c.picture);
        const auto alarms = Raise(m_factory, kCommand, report, c.length);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channel));
        EXPECT_EQ(alarms[0].picture, c.picture.empty() ? "gone" : c.picture);
        EXPECT_EQ(alarms[0].picture2, "gone");
        EXPECT_TRUE(alarms[0].details.empty());
    }
}

}  // namespace aid_factory_test
}  // namespace corvane::test
