#include <gtest/gtest.h>

#include "Featrix/PlaybackCapability.h"
#include "Featrix/SmartCapability.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"

namespace featrix_ptz_test {

TEST(PTZAbilityTest, ThePartsAreReadAndAMissingPartMeansNothingOffered)
{
    const Featrix::PTZAbility ability(
        "<PTZAbility><isSupport>true</isSupport>"
        "<Preset><isSupport>true</isSupport><maxNum>300</maxNum><isSupportName>true</isSupportName>"
        "<nameLength>32</nameLength><reservedPresets>33,34,x,95</reservedPresets></Preset>"
        "<Patrol><Route><min>1</min><max>8</max></Route><maxPoints>64</maxPoints><Dwell><min>1</min><max>60</max></Dwell>"
        "<speedDefault>25</speedDefault></Patrol>"
        "<Pattern><operations>start,deleteAll</operations><Number><min>1</min><max>4</max></Number></Pattern>"
        "<RemoveWiperStatus><options>false</options></RemoveWiperStatus></PTZAbility>");
    EXPECT_TRUE(ability.preset.bSupport);
    EXPECT_TRUE(ability.preset.bCount);
    EXPECT_EQ(ability.preset.iCount, 300);
    EXPECT_EQ(ability.preset.iNameLength, 32);
    EXPECT_EQ(ability.preset.vecReserved, (std::vector<int>{33, 34, 95}));
    EXPECT_TRUE(ability.patrol.routes.bPresent);
    EXPECT_EQ(ability.patrol.routes.iMax, 8);
    EXPECT_EQ(ability.patrol.iMaxPoints, 64);
    EXPECT_FALSE(ability.patrol.bDwellDefault);
    EXPECT_EQ(ability.patrol.iSpeedDefault, 25);
    EXPECT_FALSE(ability.patrol.speed.bPresent);
    EXPECT_EQ(ability.pattern.vecOperations, (std::vector<std::string>{"start", "deleteAll"}));
    EXPECT_EQ(ability.removeWiperStatus.vecOptions, (std::vector<std::string>{"false"}));

    const Featrix::PTZAbility none("<PTZAbility/>");
    EXPECT_FALSE(none.preset.bSupport);
    EXPECT_FALSE(none.pattern.bOperations);
    EXPECT_FALSE(none.removeWiperStatus.bPresent);
}

TEST(PTZAbilityTest, ThePartsAndThe3DAnswersAreKeptPerDeviceAndChannel)
{
    Featrix::Preset preset;
    preset.iCount = 12;
    Featrix::PTZAbility::SavePresetAbility(preset, "SN-KEEP", "V1", 2);
    Featrix::Preset found;
    EXPECT_TRUE(Featrix::PTZAbility::GetPresetAbility(found, "SN-KEEP", "V1", 2));
    EXPECT_EQ(found.iCount, 12);
    EXPECT_FALSE(Featrix::PTZAbility::GetPresetAbility(found, "SN-KEEP", "V1", 3)) << "another channel";
    EXPECT_FALSE(Featrix::PTZAbility::GetPresetAbility(found, "SN-KEEP", "V2", 2)) << "another version";
    Featrix::Patrol patrol;
    EXPECT_FALSE(Featrix::PTZAbility::GetPatrolAbility(patrol, "SN-KEEP", "V1", 2)) << "each part apart";

    bool supported = false;
    EXPECT_FALSE(Featrix::BasicCapability::GetIsSupper3DPTZAbility(supported, "SN-KEEP", "V1"));
    Featrix::BasicCapability::SaveIsSupper3DPTZAbility(true, "SN-KEEP", "V1");
    EXPECT_TRUE(Featrix::BasicCapability::GetIsSupper3DPTZAbility(supported, "SN-KEEP", "V1"));
    EXPECT_TRUE(supported);
    EXPECT_FALSE(Featrix::DynChannelAbility::GetIsSupper3DPTZAbilityWithChannel(supported, "SN-KEEP", "V1", 2))
        << "the channel's answer is kept apart from the device's";
    EXPECT_TRUE(Featrix::BasicCapability("<BasicCapability><isSupport3DPTZ>true</isSupport3DPTZ></BasicCapability>")
                    .b3DPTZ);
    EXPECT_TRUE(
        Featrix::DynChannelAbility("<DynChannelAbility><isSupport3DPTZ>true</isSupport3DPTZ></DynChannelAbility>")
            .b3DPTZ);
}

// A demo camera that says it has PTZ takes PTZ commands, and one that takes
// them says so: the panel goes by what the camera says.
class PTZAbilityDemoSiteTest : public ::testing::Test
{
protected:
    void TearDown() override { simsite::CSite::Instance()->Reset(); }
};

TEST_F(PTZAbilityDemoSiteTest, EveryDemoCameraSaysWhetherItTakesPTZCommands)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const std::string demo = corvane::test::SourcePath("resources/DemoSite.json").toStdString();
    ASSERT_TRUE(simsite::CSiteFile::Load(site, demo));
    int domes = 0;
    for (const simsite::DeviceInfo& device : site.GetAddedDevices(simsite::DeviceFamily::Marb)) {
        for (const simsite::ElementInfo& channel : device.channels) {
            SCOPED_TRACE(device.name + " " + channel.name);
            Featrix::PTZAbility ability{std::string()};
            unsigned int code = 0;
            ASSERT_TRUE(Featrix::PTZAbility::GetPTZAbility(ability, code, int(device.loginID), channel.number));
            const std::optional<simsite::PTZChannelInfo> ptz = site.PTZ().Find({device.guid, channel.number});
            EXPECT_EQ(ability.bPtz, ptz.has_value());
            if (!ptz)
                continue;
            ++domes;
            // Its presets, patterns and routes are offered where it keeps them.
            EXPECT_TRUE(ptz->presets.empty() || ability.preset.bSupport);
            EXPECT_TRUE(ptz->patterns.empty() || ability.pattern.numbers.bPresent);
        }
    }
    EXPECT_GE(domes, 2) << "the rear exit's and the perimeter's";
}

}  // namespace featrix_ptz_test
