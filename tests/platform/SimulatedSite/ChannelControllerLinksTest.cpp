// The channel controllers' lane-event linkage the site keeps: what a setting
// must carry to be stored, and what the site file gives the devices.

#include "SimulatedSite/ChannelControllerLinks.h"

#include <gtest/gtest.h>

#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "support/LogCapture.h"

namespace channel_controller_links_test {

using simsite::HostAnswer;
using simsite::LaneEventLink;
using simsite::ParamSet;

const std::vector<LaneEventLink> kKept = {{1, "1", ""}, {2, "", "2"}};

TEST(ChannelControllerLinksTest, ASettingIsStoredOnlyAsOneWholeList)
{
    const struct
    {
        const char* what;
        ParamSet values;
        HostAnswer answer;
        std::vector<LaneEventLink> kept;
    } cases[] = {
        {"a whole list replaces the old",
         {{"linkCount", "1"}, {"eventType_1", "6"}, {"masterAlarmOut_1", "1,2"}, {"slaveAlarmOut_1", ""}},
         HostAnswer::Done,
         {{6, "1,2", ""}}},
        {"an empty list", {{"linkCount", "0"}}, HostAnswer::Done, {}},
        {"no count", {{"eventType_1", "6"}, {"masterAlarmOut_1", ""}, {"slaveAlarmOut_1", ""}}, HostAnswer::BadValue,
         kKept},
        {"an entry short of a key",
         {{"linkCount", "1"}, {"eventType_1", "6"}, {"masterAlarmOut_1", ""}},
         HostAnswer::BadValue,
         kKept},
        {"a key beyond the count",
         {{"linkCount", "0"}, {"eventType_1", "6"}, {"masterAlarmOut_1", ""}, {"slaveAlarmOut_1", ""}},
         HostAnswer::BadValue,
         kKept},
        {"an event type that is no number",
         {{"linkCount", "1"}, {"eventType_1", "six"}, {"masterAlarmOut_1", ""}, {"slaveAlarmOut_1", ""}},
         HostAnswer::BadValue,
         kKept},
        {"a count beyond any controller", {{"linkCount", "65"}}, HostAnswer::BadValue, kKept},
    };
    for (const auto& c : cases) {
        simsite::CChannelControllerLinks links;
        links.SetLinks("GATE", kKept);
        EXPECT_EQ(links.WriteParams("GATE", c.values), c.answer) << c.what;
        EXPECT_EQ(links.GetLinks("GATE"), c.kept) << c.what;
        ParamSet read;
        ASSERT_EQ(links.ReadParams("GATE", read), HostAnswer::Done) << c.what;
        EXPECT_EQ(read.at("linkCount"), std::to_string(c.kept.size())) << c.what;
    }
    simsite::CChannelControllerLinks links;
    ParamSet read;
    EXPECT_EQ(links.WriteParams("GATE", {{"linkCount", "0"}}), HostAnswer::NotSupported);
    EXPECT_EQ(links.ReadParams("GATE", read), HostAnswer::NotSupported);
    EXPECT_FALSE(links.GetLinks("GATE")) << "a device has a channel controller only when given one";
}

TEST(ChannelControllerLinksTest, TheSiteFileGivesADeviceItsLinkageAndAMistakeCostsOnlyThatLinkage)
{
    const std::string text = R"({
  "devices": [
    { "guid": "GATE-1", "name": "Gate", "category": 102, "controllers": [ { "number": 1, "name": "Lane" } ],
      "laneEventLinks": [ { "event": 1, "master": "1" }, { "event": 9, "slave": "1,2" } ] },
    { "guid": "GATE-2", "name": "Broken", "category": 102,
      "laneEventLinks": [ { "event": 1 }, { "master": "1" } ] },
    { "guid": "GATE-3", "name": "Plain", "category": 102 }
  ]
})";
    simsite::CSite site;
    corvane::test::LogCapture log;
    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, text, "gates.json"));
    EXPECT_EQ(site.ChanCtrlLinks().GetLinks("GATE-1"), (std::vector<LaneEventLink>{{1, "1", ""}, {9, "", "1,2"}}));
    EXPECT_FALSE(site.ChanCtrlLinks().GetLinks("GATE-2"));
    EXPECT_TRUE(log.Contains("the lane-event linkage is left out")) << log.Text();
    EXPECT_FALSE(site.ChanCtrlLinks().GetLinks("GATE-3"));
    EXPECT_TRUE(site.FindDeviceByGUID("GATE-2")) << "the device itself loads";

    ASSERT_TRUE(simsite::CSiteFile::LoadText(site, R"({ "devices": [] })", "empty.json"));
    EXPECT_FALSE(site.ChanCtrlLinks().GetLinks("GATE-1")) << "a new file forgets the old one's controllers";
}

TEST(ChannelControllerLinksTest, TheDemoSitesStaffGateHasALaneControllerWithItsSixEvents)
{
    simsite::CSite site;
    ASSERT_TRUE(simsite::CSiteFile::Load(site, corvane::test::SourcePath("resources/DemoSite.json").toStdString()));
    const std::optional<simsite::DeviceInfo> gate = site.FindDeviceByGUIDOrName("Staff Gate Controller");
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->controllers.size(), 1u);
    const std::optional<std::vector<LaneEventLink>> links = site.ChanCtrlLinks().GetLinks(gate->guid);
    ASSERT_TRUE(links);
    ASSERT_EQ(links->size(), 6u);
    for (std::size_t i = 0; i < links->size(); ++i)
        EXPECT_EQ((*links)[i].eventType, static_cast<int>(i) + 1);
}

}  // namespace channel_controller_links_test
