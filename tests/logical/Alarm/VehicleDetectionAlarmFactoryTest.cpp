#include "logical/Alarm/VehicleDetectionAlarmFactory.h"

#include <gtest/gtest.h>

#include <vector>

#include "Alarm/AnalysisFactoryTest.h"
#include "logical/Alarm/VehicleBrandTable.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace vehicle_detection_test {

constexpr int kCommand = 0x3050;

class VehicleDetectionAlarmFactoryTest : public AnalysisFactoryTest
{
protected:
    static void SetUpTestSuite() { ReloadVehicleBrandTable(SourcePath("resources/VehicleBrand.dat")); }

    CVehicleDetectionAlarmResultFactory m_factory;
};

TEST(VehicleDetailsTest, TheKindChoosesTheItems)
{
    CEnglishDetailsSlots english;
    struct Case
    {
        const char* what;
        int kind, depth, colour, type, scene, direction;
        const char* brand;
        const char* text;
    };
    const Case cases[] = {
        {"kind 0", 0, 1, 1, 3, 0, 2, "",
         "Plate No:ABC123, Vehicle Color:LightWhite, Vehicle Type:Car, Brand:, Direction:Forward, Validity:90%"},
        {"colour 0 and type 0 are left out", 0, 1, 0, 0, 0, 1, "AUDI-A4L",
         "Plate No:ABC123, Brand:AUDI-A4L, Direction:Reverse, Validity:90%"},
        {"blue twice and dark", 0, 0, 7, 10, 0, 5, "",
         "Plate No:ABC123, Vehicle Color:DarkBlue, Vehicle Type:, Brand:, Direction:, Validity:90%"},
        {"unknown colour keeps its label", 0, 1, 14, 3, 0, 8, "",
         "Plate No:ABC123, Vehicle Color:, Vehicle Type:Car, Brand:, Direction:Unknown, Validity:90%"},
        {"mixed traffic", 5, 1, 13, 1, 0, 2, "", "Plate No:ABC123, Vehicle Color:LightGray, Type:Bus, Brand:"},
        {"a pedestrian has no plate", 5, 1, 1, 6, 4, 2, "", "Type:Pedestrian, Sence ID:4"},
        {"kind 2 gives the scene alone", 2, 1, 1, 3, 3, 2, "", ", Sence ID:3"},
        {"kind 2 without scene", 2, 1, 1, 3, 0, 2, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            vehicle::GetAlarmDetails(c.kind, "ABC123", c.depth, c.colour, c.type, c.scene, c.direction, "90%", c.brand),
            c.text)
            << c.what;
}

TEST_F(VehicleDetectionAlarmFactoryTest, TheKindChoosesTheAlarmAndTheBrandComesFromTheTable)
{
    struct Case
    {
        const char* what;
        std::uint8_t kind;
        std::uint8_t low, high;
        std::uint16_t brand;
        std::uint8_t sub, model;
        long type;  // 0: none
        int channelRaised;
        const char* brandText;
        const char* logged;
    };
    const Case cases[] = {
        {"a known model", 0, 2, 0, 1053, 2, 18, 100501, 2, "Brand:Volkswagen-Passat-2018", nullptr},
        {"an unknown model names no brand", 0, 2, 0, 1053, 2, 17, 100501, 2, "Brand:, ", nullptr},
        {"brand codes below 256 are not looked up", 0, 2, 0, 255, 0, 0, 100501, 2, "Brand:, ", nullptr},
        {"channel bytes 0 and 0 mean channel 1", 0, 0, 0, 1028, 1, 0, 100501, 1, "Brand:AUDI-A4L", nullptr},
        {"high and low bytes", 0, 4, 1, 1028, 1, 0, 100501, 260, "Brand:AUDI-A4L", nullptr},
        {"mixed traffic", 5, 2, 0, 1028, 1, 0, 100502, 2, "Brand:AUDI-A4L", nullptr},
        {"kind 9", 9, 2, 0, 1028, 1, 0, 0, 0, nullptr, nullptr},
        {"the log names the low byte", 0, 5, 1, 1028, 1, 0, 0, 0, nullptr, "ChannelNo : 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NVX_VEHICLE_DETECT_RESULT report{};
        report.byDetectKind = c.kind;
        report.byChannelLow = c.low;
        report.byChannelHigh = c.high;
        report.wBrand = c.brand;
        report.bySubBrand = c.sub;
        report.byModel = c.model;
        report.byVehicleType = 3;
        report.byConfidence = 90;
        std::memcpy(report.sPlate, "ABC123", 6);
        const std::string scene = "scene";
        const std::string close = "close-up";
        report.dwPicNum = 2;
        report.struPicInfo[0].byType = 2;
        Point(report.struPicInfo[0].pBuffer, report.struPicInfo[0].dwDataLen, scene);
        report.struPicInfo[1].byType = 8;
        Point(report.struPicInfo[1].pBuffer, report.struPicInfo[1].dwDataLen, close);
        LogCapture log;
        const auto alarms = Raise(m_factory, kCommand, report);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged));
        }
        ASSERT_EQ(alarms.size(), c.type ? 1u : 0u);
        if (!c.type)
            continue;
        EXPECT_EQ(alarms[0].type, c.type);
        EXPECT_EQ(alarms[0].objectGUID, ChannelGUID(c.channelRaised));
        EXPECT_EQ(alarms[0].picture, close) << "type 2 is skipped, type 8 taken";
        EXPECT_NE(alarms[0].details.find(c.brandText), std::string::npos) << alarms[0].details;
    }
}

TEST_F(VehicleDetectionAlarmFactoryTest, APictureCountPastTheRecordReadsTheSixAndAShortBufferIsDropped)
{
    NVX_VEHICLE_DETECT_RESULT report{};
    report.byChannelLow = 2;
    report.dwPicNum = 0xFFFFFFFF;
    const std::string sixth = "sixth";
    report.struPicInfo[5].byType = 9;
    Point(report.struPicInfo[5].pBuffer, report.struPicInfo[5].dwDataLen, sixth);
    const auto alarms = Raise(m_factory, kCommand, report);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].picture, sixth);
    EXPECT_TRUE(Raise(m_factory, kCommand, report, sizeof report - 1).empty());
}

}  // namespace vehicle_detection_test
}  // namespace corvane::test
