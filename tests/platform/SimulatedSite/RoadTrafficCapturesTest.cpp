#include "SimulatedSite/RoadTrafficCaptures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <set>
#include <string>

namespace road_traffic_captures_test {

using simsite::kRoadTrafficSlotSeconds;
using simsite::RoadTrafficCapture;
using simsite::RoadTrafficCaptureAt;
using simsite::RoadTrafficPictureRef;

TEST(RoadTrafficCapturesTest, CaptureFollowsFromSourceChannelAndSlotAlone)
{
    std::set<std::string> plates;
    std::set<int> types;
    for (std::int64_t slot = 1000; slot < 1300; ++slot) {
        const RoadTrafficCapture capture = RoadTrafficCaptureAt("GUID-A", 1, slot);
        const RoadTrafficCapture again = RoadTrafficCaptureAt("GUID-A", 1, slot);
        EXPECT_EQ(capture.time, again.time);
        EXPECT_EQ(capture.plate, again.plate);
        EXPECT_EQ(capture.pictureCount, again.pictureCount);
        // Inside its own slot, so captures come in time order slot by slot.
        EXPECT_GE(capture.time, slot * kRoadTrafficSlotSeconds);
        EXPECT_LT(capture.time, (slot + 1) * kRoadTrafficSlotSeconds);
        EXPECT_GE(capture.pictureType, 27);
        EXPECT_LE(capture.pictureType, 29);
        EXPECT_GE(capture.province, 1);
        EXPECT_LE(capture.province, 34);
        EXPECT_NE(10, capture.vehicleType);
        EXPECT_GE(capture.pictureCount, 1);
        EXPECT_LE(capture.pictureCount, simsite::kRoadTrafficMostPictures);
        ASSERT_EQ(6u, capture.plate.size());
        for (const char c : capture.plate)
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)));
        plates.insert(capture.plate);
        types.insert(capture.pictureType);
    }
    EXPECT_GT(plates.size(), 290u);
    EXPECT_EQ(3u, types.size());
    // Another camera, or another channel of the same one, sees other traffic.
    EXPECT_NE(RoadTrafficCaptureAt("GUID-A", 1, 1000).plate, RoadTrafficCaptureAt("GUID-B", 1, 1000).plate);
    EXPECT_NE(RoadTrafficCaptureAt("GUID-A", 1, 1000).plate, RoadTrafficCaptureAt("GUID-A", 2, 1000).plate);
}

// Every code a vehicle-information record carries occurs, and only those.
TEST(RoadTrafficCapturesTest, VehicleInformationCodesStayInTheirRanges)
{
    std::set<int> lanes, directions, countries, matches;
    for (std::int64_t slot = 0; slot < 3000; ++slot) {
        const RoadTrafficCapture capture = RoadTrafficCaptureAt("GUID-A", 1, slot);
        lanes.insert(capture.lane);
        directions.insert(capture.direction);
        countries.insert(capture.country);
        matches.insert(capture.matchResult);
        EXPECT_GE(capture.validity, 60);
        EXPECT_LE(capture.validity, 100);
    }
    EXPECT_EQ(lanes, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(directions, (std::set<int>{0, 1, 2, 8}));
    EXPECT_EQ(matches, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(countries.size(), 56u);
    EXPECT_EQ(*countries.begin(), 0);
    EXPECT_EQ(*countries.rbegin(), 254);
    EXPECT_EQ(*std::next(countries.rbegin()), 54);
}

TEST(RoadTrafficCapturesTest, SlotOfRoundsDownAlsoBefore1970)
{
    EXPECT_EQ(0, simsite::RoadTrafficSlotOf(0));
    EXPECT_EQ(0, simsite::RoadTrafficSlotOf(kRoadTrafficSlotSeconds - 1));
    EXPECT_EQ(1, simsite::RoadTrafficSlotOf(kRoadTrafficSlotSeconds));
    EXPECT_EQ(-1, simsite::RoadTrafficSlotOf(-1));
    EXPECT_EQ(-1, simsite::RoadTrafficSlotOf(-kRoadTrafficSlotSeconds));
}

TEST(RoadTrafficCapturesTest, PictureNamesRoundTripAndAreSafeFileNames)
{
    const RoadTrafficPictureRef ref{4294967295u, 999999999999999, 2};
    const std::string name = simsite::RoadTrafficPictureName(ref);
    EXPECT_LT(name.size(), 64u);
    for (const char c : name)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '_') << name;
    const auto parsed = simsite::ParseRoadTrafficPictureName(name);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(ref.channel, parsed->channel);
    EXPECT_EQ(ref.slot, parsed->slot);
    EXPECT_EQ(ref.picture, parsed->picture);
}

TEST(RoadTrafficCapturesTest, ParseRefusesNamesItDidNotMake)
{
    const char* const names[] = {
        "",                        // empty
        "RT",                      // prefix alone
        "RT1_2",                   // no picture number
        "RT1_2_3",                 // picture beyond the most a capture has
        "RT01_2_0",                // leading zero: another spelling of RT1_2_0
        "RT1_2_0x",                // trailing text
        "RT1__0",                  // empty slot
        "RT4294967296_1_0",        // channel beyond 32 bits
        "RT1_-2_0",                // negative slot
        "../RT1_2_0",              // a path
        "rt1_2_0",                 // wrong case
        "RT1_1234567890123456_0",  // slot longer than any made
    };
    for (const char* name : names)
        EXPECT_FALSE(simsite::ParseRoadTrafficPictureName(name).has_value()) << name;
    EXPECT_TRUE(simsite::ParseRoadTrafficPictureName("RT1_2_0").has_value());
}

TEST(RoadTrafficCapturesTest, PictureSizesAreSeededAndInRange)
{
    for (int picture = 0; picture < simsite::kRoadTrafficMostPictures; ++picture) {
        const RoadTrafficPictureRef ref{3, 777, picture};
        const std::uint32_t size = simsite::RoadTrafficPictureSize("GUID-A", ref);
        EXPECT_EQ(size, simsite::RoadTrafficPictureSize("GUID-A", ref));
        EXPECT_GE(size, 40000u);
        EXPECT_LT(size, 60000u);
    }
}

}  // namespace road_traffic_captures_test
