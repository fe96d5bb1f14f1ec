#include "logical/Alarm/BlackWhiteListWithPicAlarmFactory.h"

#include <gtest/gtest.h>

#include "Alarm/AnalysisFactoryTest.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace black_white_list_test {

constexpr int kCommand = 0x3059;

class BlackWhiteListWithPicAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    CBlackWhiteListWithPicAlarmFactory m_factory;
};

TEST_F(BlackWhiteListWithPicAlarmFactoryTest, TheListFlagChoosesTheAlarmAndThePlateIsItsDetails)
{
    struct Case
    {
        const char* what;
        std::uint8_t flag;
        std::uint32_t channel;
        std::string plate;  // as the field holds it
        long type;          // 0: none
        const char* details;
        bool logged;
    };
    const std::string fullField(76, 'P');
    const Case cases[] = {
        {"block list", 1, 2, "AB1234", 100503, "Plate No: AB1234 ", false},
        {"allow list", 0, 2, "AB1234", 100504, "Plate No: AB1234 ", false},
        {"empty plate", 0, 2, "", 100504, "Plate No:  ", false},
        {"a full field ends at the field", 1, 2, fullField, 100503, nullptr, false},
        {"plate in UTF-8", 1, 2,
         "\xE4\xBA\xAC"
         "A1",
         100503,
         "Plate No: \xE4\xBA\xAC"
         "A1 ",
         false},
        {"bytes that are no UTF-8", 1, 2,
         "\xBE\xA9"
         "A1",
         100503,
         "Plate No: \xEF\xBF\xBD\xEF\xBF\xBD"
         "A1 ",
         false},
        {"flag 2", 2, 2, "AB1234", 0, nullptr, false},
        {"unknown channel", 1, 9, "AB1234", 0, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VEHICLE_LIST_ALARM report{};
        report.byListFlag = c.flag;
        report.dwChannel = c.channel;
        report.byVehicleColor = 5;
        report.byVehicleType = 3;
        std::memcpy(report.sPlate, c.plate.data(), std::min(c.plate.size(), sizeof report.sPlate));
        const std::string picture = "plate-picture";
        Point(report.pPicData, report.dwPicLen, picture);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report);
        EXPECT_EQ(log.Contains("ChannelNo : 9"), c.logged);
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].details, c.details ? c.details : "Plate No: " + fullField + " ");
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(2));
        EXPECT_EQ(alarms[0].objectName, "") << "list alarms name no channel";
        EXPECT_EQ(alarms[0].picture, picture);
    }
}

TEST(BlackWhiteListDetailsTest, ColourAndTypeDoNotChangeTheLine)
{
    CEnglishDetailsSlots english;
    EXPECT_EQ(details::GetAlarmDetails("AB1234", 1, 2), details::GetAlarmDetails("AB1234", 9, 12));
}

}  // namespace black_white_list_test
}  // namespace corvane::test
