#include "logical/Alarm/TPSAlarmFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/AnalysisFactoryTest.h"

namespace corvane::test {
namespace tps_factory_test {

constexpr int kCommand = 0x1113;

// One picture record: type, data kind, bytes.
struct Picture
{
    std::uint8_t type;
    std::uint8_t dataKind;
    std::string bytes;
};

class TPSAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CTPSAlarmFactory m_factory;
};

TEST_F(TPSAlarmFactoryTest, TheFirstSceneOrCloseUpInTheReportGoesWithTheAlarm)
{
    struct Case
    {
        const char* what;
        std::uint32_t event;
        std::uint32_t count;
        std::vector<Picture> pictures;
        long type;  // 0: none
        const char* picture;
    };
    const Case cases[] = {
        {"the control list", 128, 1, {{1, 0, "scene"}}, 100408, "scene"},
        {"type 3 is skipped", 1, 2, {{3, 0, "plate"}, {1, 0, "scene"}}, 100401, "scene"},
        {"bytes not in the report are skipped", 1, 2, {{1, 1, "elsewhere"}, {2, 0, "close-up"}}, 100401, "close-up"},
        {"no pictures", 1, 0, {{1, 0, "scene"}}, 100401, "gone"},
        {"an empty record is skipped", 1, 2, {{1, 0, ""}, {2, 0, "close-up"}}, 100401, "close-up"},
        {"a count past the record reads the nine",
         2,
         1000,
         {{3, 0, "a"},
          {3, 0, "b"},
          {3, 0, "c"},
          {3, 0, "d"},
          {3, 0, "e"},
          {3, 0, "f"},
          {3, 0, "g"},
          {3, 0, "h"},
          {2, 0, "ninth"}},
         100402,
         "ninth"},
        {"event 0", 0, 1, {{1, 0, "scene"}}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_TPS_ALARM report{};
        report.dwEventType = c.event;
        report.byChannel = 3;
        report.dwPicNum = c.count;
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            report.struPicInfo[i].byType = c.pictures[i].type;
            report.struPicInfo[i].byDataType = c.pictures[i].dataKind;
            Point(report.struPicInfo[i].pBuffer, report.struPicInfo[i].dwDataLen, c.pictures[i].bytes);
        }
        const auto alarms = Raise(m_factory, kCommand, report);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(3));
        EXPECT_EQ(alarms[0].picture, c.picture);
    }
    NVX_TPS_ALARM shortReport{};
    shortReport.dwEventType = 1;
    shortReport.byChannel = 3;
    EXPECT_TRUE(Raise(m_factory, kCommand, shortReport, sizeof shortReport - 1).empty());
}

}  // namespace tps_factory_test
}  // namespace corvane::test
