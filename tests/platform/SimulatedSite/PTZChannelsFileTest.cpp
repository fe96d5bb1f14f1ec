#include <gtest/gtest.h>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace ptz_channels_file_test {

using simsite::CSite;
using simsite::CSiteFile;

TEST(PTZChannelsFileTest, ADomeKeepsItsPresetsAndRoutesAndAMistakeCostsOnlyItsPTZ)
{
    std::string tooLong;
    for (int k = 0; k < 257; ++k)
        tooLong += std::string(k ? "," : "") + R"({ "preset": 1 })";
    const std::string text = R"({
  "devices": [
    { "guid": "DOME-1", "name": "Yard", "channels": [
      { "number": 1, "name": "Dome", "ptz": { "patrolRoutes": 32, "patterns": [2],
        "presets": [ { "number": 1, "name": "Gate", "pan": 90, "zoom": 3 }, { "number": 300, "name": "Last" } ],
        "routes": [ { "number": 32, "points": [ { "preset": 1, "dwell": 5, "speed": 9 } ] } ] } },
      { "number": 2, "name": "Too long", "ptz": { "routes": [ { "number": 1, "points": [ )" +
                             tooLong + R"( ] } ] } },
      { "number": 3, "name": "Bad preset", "ptz": { "presets": [ { "number": 301 } ] } },
      { "number": 4, "name": "Fixed" } ] }
  ]
})";
    CSite site;
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::LoadText(site, text, "ptz.json"));
    const std::optional<simsite::PTZChannelInfo> dome = site.PTZ().Find({"DOME-1", 1});
    ASSERT_TRUE(dome.has_value());
    EXPECT_EQ(dome->presetNames.at(300), "Last");
    EXPECT_DOUBLE_EQ(dome->presets.at(1).pan, 90);
    EXPECT_DOUBLE_EQ(dome->presets.at(1).zoom, 3);
    EXPECT_EQ(dome->patterns, std::vector<int>{2});
    ASSERT_EQ(dome->routes.size(), 32u);
    EXPECT_EQ(dome->routes.at(32).size(), 256u);
    EXPECT_EQ(dome->routes.at(32).front().speed, 9);
    EXPECT_FALSE(site.PTZ().Find({"DOME-1", 2})) << "a route holds 256 points";
    EXPECT_FALSE(site.PTZ().Find({"DOME-1", 3})) << "presets run to 300";
    EXPECT_TRUE(log.Contains("the channel has no PTZ")) << log.Text();
    EXPECT_FALSE(site.PTZ().Find({"DOME-1", 4}));
}

TEST(PTZChannelsFileTest, TheDemoSiteHasADomeWithPresetsAPatternAndAPatrol)
{
    CSite site;
    corvane::test::LogCapture log;
    ASSERT_TRUE(CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    EXPECT_FALSE(log.Contains("the channel has no PTZ")) << log.Text();
    const std::optional<simsite::DeviceInfo> recorder = site.FindDeviceByGUIDOrName("Lobby Recorder");
    ASSERT_TRUE(recorder.has_value());
    const std::optional<simsite::PTZChannelInfo> dome = site.PTZ().Find({recorder->guid, 8});
    ASSERT_TRUE(dome.has_value());
    EXPECT_GE(dome->presetNames.size(), 3u);
    EXPECT_FALSE(dome->patterns.empty());
    EXPECT_NE(dome->routes.at(1).front().preset, 0) << "route 1 has points";
    EXPECT_TRUE(recorder->capabilities.count("PTZAbility:8"));
}

}  // namespace ptz_channels_file_test
