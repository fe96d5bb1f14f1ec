#include "Featrix/PlaybackCapability.h"

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"

#include <gtest/gtest.h>

namespace playback_capability_site_test {

using simsite::CSite;

// A recorder logged in under 7 that describes its record ability, and one
// logged in under 8 that describes none.
const char* const kSite = R"({
  "devices": [
    { "guid": "REC-1", "name": "Tagging Recorder", "loginID": 7, "channels": [ { "number": 1 } ],
      "capabilities": { "RecordAbility": "<RecordAbility><isSupportLabel>true</isSupportLabel><timeSlotNum>4</timeSlotNum></RecordAbility>" } },
    { "guid": "REC-2", "name": "Plain Recorder", "loginID": 8, "channels": [ { "number": 1 } ] }
  ]
})";

class PlaybackCapabilitySiteTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(simsite::CSiteFile::LoadText(*CSite::Instance(), kSite, "test site")); }
    void TearDown() override
    {
        Featrix::SetCapabilitySource(nullptr);
        CSite::Instance()->Reset();
    }
};

TEST_F(PlaybackCapabilitySiteTest, TheSitesDevicesAnswerWithTheirDocuments)
{
    Featrix::RecordAbility ability{std::string()};
    Featrix::CapabilityError error;
    ASSERT_TRUE(Featrix::RecordAbility::GetRecordAbility(ability, error, 7));
    EXPECT_TRUE(ability.bSupportLabel);
    EXPECT_TRUE(ability.bValid);
    EXPECT_EQ(4, ability.iTimeSlotNum);
    EXPECT_EQ(0, error.iCode);

    ASSERT_TRUE(Featrix::RecordAbility::GetRecordAbility(ability, error, 8)) << "no document reads as defaults";
    EXPECT_FALSE(ability.bSupportLabel);
    EXPECT_FALSE(ability.bValid);
    EXPECT_EQ(8, ability.iTimeSlotNum) << "eight slots a day unless the device says otherwise";

    EXPECT_FALSE(Featrix::RecordAbility::GetRecordAbility(ability, error, 9)) << "nobody is logged in under 9";
    EXPECT_NE(0, error.iCode);
}

TEST_F(PlaybackCapabilitySiteTest, AnEmptySourceGivesTheSiteBack)
{
    Featrix::SetCapabilitySource([](int, int, const std::string&, std::string&) { return false; });
    Featrix::RecordAbility ability{std::string()};
    Featrix::CapabilityError error;
    EXPECT_FALSE(Featrix::RecordAbility::GetRecordAbility(ability, error, 7));

    Featrix::SetCapabilitySource(nullptr);
    ASSERT_TRUE(Featrix::RecordAbility::GetRecordAbility(ability, error, 7));
    EXPECT_TRUE(ability.bSupportLabel);
}

}  // namespace playback_capability_site_test
