// The vehicle search's condition as the device receives it, the result
// window of a page, the brand look-ups both ways and the detail line.
#include "ui/MainWindow/Title/Intelligent/VehicleSearch/VehicleQVIXRequests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane::test {
namespace vehicle_qvix_requests_test {

namespace R = Corvane::VehicleQVIXRequests;
using Corvane::_CAR_MAPPING_LOGO_;

R::Conditions TwoChannelsOfAnHour()
{
    R::Conditions conditions;
    conditions.strSearchId = "20260302103000";
    conditions.start = QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0));
    conditions.end = QDateTime(QDate(2026, 3, 2), QTime(10, 59, 59));
    conditions.vecChannels = {3, 1};
    return conditions;
}

TEST(VehicleQVIXRequestsTest, TheDescriptionCarriesTheTimesChannelsAndOnlyTheConditionsAsked)
{
    const int untouched = Featrix::VehicleRecognitionSearchDescriptionXML(std::string()).iResultsToShow;
    R::Appearance appearance;
    appearance.strPlate =
        "\xE4\xBA\xAC"
        "A12345";
    appearance.iBrandCode = 1036;
    appearance.strColor = "white";
    appearance.strVehicleType = "SUVMPV";
    appearance.strEventType = "vehicleBlackList";
    const struct
    {
        const char* name;
        std::optional<int> resultsToShow;
        std::optional<R::Appearance> appearance;
    } cases[] = {
        {"times and channels alone", std::nullopt, std::nullopt},
        {"a number of results", 1000, std::nullopt},
        {"appearance conditions", std::nullopt, appearance},
        {"appearance with any brand and no keyword", 0, R::Appearance()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        R::Conditions conditions = TwoChannelsOfAnHour();
        conditions.resultsToShow = c.resultsToShow;
        conditions.appearance = c.appearance;

        const auto description = R::MakeDescription(conditions);

        EXPECT_EQ(description.strSearchID, "20260302103000");
        EXPECT_EQ(description.strStartTime, "2026-03-02T10:00:00");
        EXPECT_EQ(description.strEndTime, "2026-03-02T10:59:59");
        EXPECT_EQ(description.iSearchResultPosition, 0);
        ASSERT_EQ(description.vecVehicleChannel.size(), 2u);
        EXPECT_EQ(description.vecVehicleChannel[0].iChannelID, 3);
        EXPECT_EQ(description.vecVehicleChannel[1].iChannelID, 1);
        EXPECT_EQ(description.iResultsToShow, c.resultsToShow.value_or(untouched));
        if (!c.appearance) {
            EXPECT_TRUE(description.vecVehicleMode.empty());
            EXPECT_TRUE(description.strEventType.empty());
            continue;
        }
        ASSERT_EQ(description.vecVehicleMode.size(), 1u);
        const Featrix::VehicleMode& mode = description.vecVehicleMode.front();
        EXPECT_EQ(mode.strPlate, c.appearance->strPlate);
        EXPECT_EQ(mode.iBrand, c.appearance->iBrandCode);
        EXPECT_EQ(mode.strColor, c.appearance->strColor);
        EXPECT_EQ(mode.strVehicleType, c.appearance->strVehicleType);
        EXPECT_EQ(description.strEventType, c.appearance->strEventType);
    }
}

TEST(VehicleQVIXRequestsTest, TheNumberBoxCountsOnlyWhenShownAndFilled)
{
    const struct
    {
        bool visible;
        const char* text;
        std::optional<int> expected;
    } cases[] = {
        {true, "1000", 1000},
        {true, "0", 0},
        {true, "", std::nullopt},
        {false, "25", std::nullopt},
        {true, "2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(R::ResultsToShow(c.visible, QString::fromLatin1(c.text)), c.expected);
    }
}

TEST(VehicleQVIXRequestsTest, APageAsksForItsOwnTwentyFiveResults)
{
    const struct
    {
        int page;
        int position;
    } cases[] = {{1, 0}, {2, 25}, {40, 975}};
    Featrix::VehicleRecognitionSearchDescriptionXML description{std::string()};
    for (const auto& c : cases) {
        R::ApplyPage(description, c.page);
        EXPECT_EQ(description.iSearchResultPosition, c.position) << c.page;
        EXPECT_EQ(description.iMaxResults, 25) << c.page;
    }
}

// Names are matched exactly both ways; a code several brands share shows
// the last of them, and the table's "All" row shows nothing.
TEST(VehicleQVIXRequestsTest, BrandsAreFoundByTheirExactNameAndCode)
{
    const std::vector<_CAR_MAPPING_LOGO_> brands = {
        {"All", 0}, {"Audi", 1036}, {"Audi Sport", 1037}, {"Rover", 1200}, {"Land Rover", 1200}};
    const struct
    {
        const char* name;
        int code;
    } byName[] = {{"Audi", 1036}, {"Audi Sport", 1037}, {"audi", -1}, {"Aud", -1}, {"", -1}, {"Rover", 1200}};
    for (const auto& c : byName)
        EXPECT_EQ(R::BrandCodeOf(brands, QString::fromLatin1(c.name)), c.code) << c.name;

    const struct
    {
        int code;
        const char* name;
    } byCode[] = {{1036, "Audi"}, {1200, "Land Rover"}, {0, ""}, {4711, ""}};
    for (const auto& c : byCode)
        EXPECT_EQ(R::BrandNameOf(brands, c.code), QLatin1String(c.name)) << c.code;
}

TEST(VehicleQVIXRequestsTest, OnlyTheFourEventTypesAreOffered)
{
    const struct
    {
        const char* keyword;
        const char* text;
    } cases[] = {{"unlimit", "Unlimit"},
                 {"vehicleBlackList", "Vehicle BlackList"},
                 {"vehicleWhiteList", "Vehicle WhiteList"},
                 {"discardFalseAlarm", "Discard False Alarm"},
                 {"humanRecognition", nullptr},
                 {"VehicleBlackList", nullptr},
                 {"", nullptr}};
    for (const auto& c : cases) {
        const char* text = R::EventTypeSource(c.keyword);
        if (c.text)
            EXPECT_STREQ(text, c.text) << c.keyword;
        else
            EXPECT_EQ(text, nullptr) << c.keyword;
    }
}

TEST(VehicleQVIXRequestsTest, TheDetailLineLeavesOutWhatIsNotKnownButNeverTheCamera)
{
    R::DetailTexts all;
    all.strCamera = "P1";
    all.strBrand = "Audi";
    all.strColor = "White";
    all.strType = "SUV";
    all.strPlate = "A12345";
    all.strDirection = "Forward";
    all.strDriverBelt = "Buckled up";
    all.strDriverSunVisor = "Lowered";
    all.strPhone = "No";
    all.strCopilotSunVisor = "Lowered";
    all.strCopilotBelt = "Buckled up";
    R::DetailTexts some;
    some.strPlate = "A12345";
    some.strCopilotBelt = "Buckled up";
    const struct
    {
        const char* name;
        R::DetailTexts texts;
        const char* line;
    } cases[] = {
        {"every attribute", all,
         "Camera:P1  Vehicle Brand:Audi  Vehicle Color:White  Vehicle Model:SUV  Plate No.:A12345  "
         "Driving Direction:Forward  Driver Seat Belt:Buckled up  Driver Sun Visor:Lowered  On Phone:No  "
         "Passenger Sun Visor:Lowered  Passenger Safe Belt:Buckled up  "},
        {"a plate and a passenger belt, no camera", some,
         "Camera:  Plate No.:A12345  Passenger Safe Belt:Buckled up  "},
        {"nothing known", R::DetailTexts(), "Camera:  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::DetailLine(c.texts), QLatin1String(c.line)) << c.name;
}

// "unknown" is a keyword like any other: it says the device looked.
TEST(VehicleQVIXRequestsTest, ALineReplacesTheOneOnShowOnlyWhenTheVehicleIsDescribed)
{
    const struct
    {
        const char* brand;
        const char* color;
        const char* type;
        const char* plate;
        bool replaces;
    } cases[] = {
        {"", "", "", "", false},      {"Audi", "", "", "", true}, {"", "unknown", "", "", true},
        {"", "", "SUVMPV", "", true}, {"", "", "", "A1", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(R::ReplacesDetailLine(QString::fromLatin1(c.brand), c.color, c.type, c.plate), c.replaces)
            << c.brand << "/" << c.color << "/" << c.type << "/" << c.plate;
}

}  // namespace vehicle_qvix_requests_test
}  // namespace corvane::test
