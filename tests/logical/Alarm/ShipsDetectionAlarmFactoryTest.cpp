#include "logical/Alarm/ShipsDetectionAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace ships_factory_test {

constexpr int kCommand = 0x4521;
constexpr std::uint32_t kPackedTime = (21u << 26) | (3u << 22) | (7u << 17) | (9u << 12) | (5u << 6) | 2u;
constexpr const char* kTimeItem = "Ship Alarm Time:2021-3-7 9:5:2";
constexpr const char* kShip = "LeftShip Length:12.5Ship Height:3Ship Width:4.25Ship Speed:1.5";

NVX_SHIPSDETECTION_ALARM ShipsReport(std::uint8_t first, std::uint8_t head, std::uint8_t end)
{
    NVX_SHIPSDETECTION_ALARM report{};
    report.dwAbsTime = kPackedTime;
    report.byShipsNum = first;
    report.byShipsNumHead = head;
    report.byShipsNumEnd = end;
    for (NVX_SHIP_INFO& ship : report.struShipInfo)
        ship = {12.5f, 3.0f, 4.25f, 1.5f, 2, {}};
    return report;
}

std::string Ships(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += kShip;
    return text;
}

class ShipsDetectionAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CShipsDetectionAlarmFactory m_factory;
};

TEST(ShipsDetailsTest, EveryShipListedRunsOnAfterTheCount)
{
    CEnglishDetailsSlots english;
    struct Case
    {
        std::uint8_t first, head, end;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, 0, std::string(kTimeItem) + "Ship Number:0"},
        {1, 0, 0, std::string(kTimeItem) + "Ship Number:1" + Ships(1)},
        {1, 1, 0, std::string(kTimeItem) + "Ship Number:2" + Ships(2)},
        // The count is shown as computed; the record holds twenty ships.
        {200, 200, 200, std::string(kTimeItem) + "Ship Number:600" + Ships(20)},
    };
    for (const Case& c : cases) {
        const NVX_SHIPSDETECTION_ALARM report = ShipsReport(c.first, c.head, c.end);
        EXPECT_EQ(GetAlarmDetails(c.first + c.head + c.end, report), c.text);
    }
    NVX_SHIPSDETECTION_ALARM report = ShipsReport(1, 0, 0);
    report.struShipInfo[0].byShipDirection = 7;
    EXPECT_EQ(GetAlarmDetails(1, report),
              std::string(kTimeItem) + "Ship Number:1Ship Length:12.5Ship Height:3Ship Width:4.25Ship Speed:1.5");
}

TEST_F(ShipsDetectionAlarmFactoryTest, TheWideChannelComesFirstAndOnlyTheByteChannelIsLogged)
{
    struct Case
    {
        const char* what;
        std::uint16_t wide;
        std::uint8_t narrow;
        std::string first;
        std::string second;
        int channelRaised;  // 0: none
        const char* picture;
        const char* picture2;
        const char* logged;
    };
    const Case cases[] = {
        {"byte channel", 0, 2, "a", "b", 2, "a", "b", nullptr},
        {"wide channel", 260, 2, "a", "", 260, "a", "gone", nullptr},
        {"the second in the first's place", 0, 2, "", "b", 2, "b", "gone", nullptr},
        {"unknown wide channel", 261, 2, "a", "b", 0, nullptr, nullptr, nullptr},
        {"unknown byte channel", 0, 9, "a", "b", 0, nullptr, nullptr, "ChannelNo : 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_SHIPSDETECTION_ALARM report = ShipsReport(1, 0, 0);
        report.wChannel = c.wide;
        report.byChannel = c.narrow;
        Point(report.pPicBuffer, report.dwPicLen, c.first);
        Point(report.pPicBuffer2, report.dwPicLen2, c.second);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report);
        EXPECT_EQ(log.Contains("Faile to GetAbstractChannelStrcut"), c.logged != nullptr);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        ASSERT_EQ(alarms.size(), c.channelRaised ? 1u : 0u);
        if (!c.channelRaised)
            continue;
        EXPECT_EQ(alarms[0].type, 1004);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, c.picture);
        EXPECT_EQ(alarms[0].picture2, c.picture2);
        EXPECT_EQ(alarms[0].details, std::string(kTimeItem) + "Ship Number:1" + kShip);
    }
}

}  // namespace ships_factory_test
}  // namespace corvane::test
