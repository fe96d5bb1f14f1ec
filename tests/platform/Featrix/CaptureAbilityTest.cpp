#include "Featrix/CaptureAbility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Featrix/PlaybackCapability.h"
#include "SimulatedSite/Site.h"

namespace capture_ability_test {

using simsite::CSite;
using simsite::DeviceInfo;

constexpr int kLogin = 12;

class CaptureAbilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(CSite::Instance()->AddDevice(kLogin, DeviceInfo{"GUID-VCA", "Smart Camera", "10.0.0.22", 8000, 2}));
    }
    void TearDown() override { CSite::Instance()->Reset(); }
};

TEST_F(CaptureAbilityTest, TheReportFlagsFollowWhatTheDeviceIsSwitchedTo)
{
    Featrix::VcaAbility vca{std::string()};
    Featrix::CapabilityError error;
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin, 1));
    EXPECT_FALSE(vca.bValid || vca.bSupport || vca.bFaceCaptureStatistics || vca.bHeatMap);

    ASSERT_TRUE(CSite::Instance()->SetCapability(
        kLogin, "VcaAbility:1",
        "<VcaAbility><isSupport>true</isSupport><isSupportFaceCaptureStatistics>true</isSupportFaceCaptureStatistics>"
        "</VcaAbility>"));
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "VcaAbility", "<VcaAbility/>"));
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin, 1));
    EXPECT_TRUE(vca.bSupport && vca.bFaceCaptureStatistics);
    EXPECT_FALSE(vca.bHeatMap);
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin, 2));
    EXPECT_TRUE(vca.bValid) << "channel 2 answers the device's document";
    EXPECT_FALSE(vca.bSupport || vca.bFaceCaptureStatistics);

    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "VcaAbility:1", ""));
    ASSERT_TRUE(Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin, 1));
    EXPECT_FALSE(vca.bFaceCaptureStatistics) << "switched off again";

    EXPECT_FALSE(CSite::Instance()->SetCapability(kLogin + 1, "VcaAbility", "<VcaAbility/>"));
    EXPECT_FALSE(Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin + 1, 1));
    EXPECT_NE(0, error.iCode);
}

TEST_F(CaptureAbilityTest, ThePeopleCountingFlagsAndAnalysisKindsFollowTheChannelsDocument)
{
    struct Case
    {
        const char* what;
        const char* vca;
        const char* basic;
        bool vcaFlag;
        bool basicFlag;
        std::vector<std::string> kinds;
    };
    const Case cases[] = {
        {"nothing given", "", "", false, false, {}},
        {"both flags, two kinds",
         "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting>"
         "<AnalysisKinds>smart,professionalIntelligence</AnalysisKinds></VcaAbility>",
         "<BasicCapability><isSupportPeopleCounting>true</isSupportPeopleCounting></BasicCapability>",
         true,
         true,
         {"smart", "professionalIntelligence"}},
        {"kinds without the flag",
         "<VcaAbility><AnalysisKinds>smart</AnalysisKinds></VcaAbility>",
         "",
         false,
         false,
         {"smart"}},
        {"an empty list",
         "<VcaAbility><isSupportPeopleCounting>true</isSupportPeopleCounting>"
         "<AnalysisKinds></AnalysisKinds></VcaAbility>",
         "",
         true,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "VcaAbility:1", c.vca));
        ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "BasicCapability", c.basic));
        Featrix::VcaAbility vca{std::string()};
        Featrix::BasicCapability basic{std::string()};
        Featrix::CapabilityError error;
        Featrix::VcaAbility::GetVcaAbility(vca, error, kLogin, 1);
        Featrix::BasicCapability::GetBasicCapability(basic, error, kLogin);
        EXPECT_EQ(c.vcaFlag, vca.bPeopleCounting);
        EXPECT_EQ(c.basicFlag, basic.bPeopleCounting);
        EXPECT_EQ(c.kinds, vca.vecAnalysisKinds);
    }
}

TEST_F(CaptureAbilityTest, TheBasicCapabilityTellsHeatMapsAndVehicleInformation)
{
    struct Case
    {
        const char* document;
        bool heatMap;
        bool vehicleInfo;
    };
    const Case cases[] = {
        {"", false, false},
        {"<BasicCapability><isSupportHeatMap>true</isSupportHeatMap></BasicCapability>", true, false},
        {"<BasicCapability><isSupportVehicleInfo>true</isSupportVehicleInfo>"
         "<isSupportHeatMap>false</isSupportHeatMap></BasicCapability>",
         false, true},
        {"<BasicCapability><isSupportVehicleInfo>true", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "BasicCapability", c.document));
        Featrix::BasicCapability basic{std::string()};
        Featrix::CapabilityError error;
        ASSERT_TRUE(Featrix::BasicCapability::GetBasicCapability(basic, error, kLogin));
        EXPECT_EQ(c.heatMap, basic.bHeatMap);
        EXPECT_EQ(c.vehicleInfo, basic.bVehicleInfo);
    }
}

TEST_F(CaptureAbilityTest, TheVehicleResultCapabilityIsThereOnlyWhenTheDeviceGivesIt)
{
    Featrix::VehicleInfoResultCap capability{std::string()};
    Featrix::CapabilityError error;
    ASSERT_TRUE(Featrix::VehicleInfoResultCap::GetVehicleInfoResultCapAbility(capability, error, kLogin, 0));
    EXPECT_FALSE(capability.bValid);
    ASSERT_TRUE(CSite::Instance()->SetCapability(kLogin, "VehicleInfoResultCap", "<VehicleInfoResultCap/>"));
    ASSERT_TRUE(Featrix::VehicleInfoResultCap::GetVehicleInfoResultCapAbility(capability, error, kLogin, 0));
    EXPECT_TRUE(capability.bValid);
}

}  // namespace capture_ability_test
