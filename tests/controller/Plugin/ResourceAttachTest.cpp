#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PluginHostTest.h"
#include "logical/Entity/Group.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace resource_attach_test {

constexpr std::uint32_t kNoID = IGroupManagerObserver::kNoID;
constexpr int kPanelZoneID = 12;
constexpr int kThirdPartyChannelID = 150;

// A node is attached when its record carries its device's name, which only
// the element knows.
template <class Node>
bool IsAttached(const Node& node)
{
    return !node.ToStruct().DeviceName.empty();
}

// How many nodes of each kind the tree holds, and how many are attached.
struct Tally
{
    int nodes = 0;
    int attached = 0;

    template <class Nodes>
    void Add(const Nodes& list)
    {
        for (const auto& node : list) {
            ++nodes;
            attached += IsAttached(*node) ? 1 : 0;
        }
    }
};

// One site of every family; the first start imports every device, and each
// test then starts the client again, as an operator would the next day.
class ResourceAttachTest : public PluginHostTest
{
protected:
    void SetUp() override
    {
        PluginHostTest::SetUp();
        DescribeSite();
        WriteList({DevicePlugin("MarbDevicePlugin"), DevicePlugin("TransportDevicePlugin"),
                   DevicePlugin("SkyletDevicePlugin"), DevicePlugin("FerrantDevicePlugin")});
        Host().Init();
        ASSERT_TRUE(Manager().ImportDevice2Group(kNoID, "REC-1", "MarbDevicePlugin", Device::EncodeDevice, false));
        ASSERT_TRUE(
            Manager().ImportDevice2Group(31, "", "TransportDevicePlugin", Device::TransportThirdPartyDevice, false));
        ASSERT_TRUE(Manager().ImportSkyletAccount2Group(2, "SkyletDevicePlugin"));
        ASSERT_TRUE(Manager().ImportDevice2Group(17, "", "FerrantDevicePlugin", Device::IntrusionAlarmPanel, false));
        Stop();
    }

    static void DescribeSite()
    {
        simsite::DeviceInfo recorder;
        recorder.guid = "REC-1";
        recorder.name = "Lobby Recorder";
        recorder.channels = {{"", 1, "Door"}, {"", 2, "Desk"}, {"", 3, "Yard"}};
        recorder.alarmInputs = {{"", 1, "Contact"}};
        recorder.alarmOutputs = {{"", 1, "Siren"}};
        recorder.doors = {{"", 1, "Front"}};
        recorder.controllers = {{"", 1, "Barrier"}};
        recorder.zones = {{"", 1, "Perimeter"}};
        ASSERT_TRUE(Site().AddDevice(recorder));

        simsite::DeviceInfo thirdParty;
        thirdParty.family = simsite::DeviceFamily::ThirdParty;
        thirdParty.id = 31;
        thirdParty.name = "Bay Camera";
        thirdParty.channels = {{"", 1, "Bay"}};
        thirdParty.channels[0].id = kThirdPartyChannelID;
        ASSERT_TRUE(Site().AddDevice(thirdParty));

        ASSERT_TRUE(Site().AddCloudAccount({2, "Office", "office.user", 9000000001}));
        simsite::DeviceInfo cloud;
        cloud.family = simsite::DeviceFamily::Cloud;
        cloud.id = 41;
        cloud.accountID = 2;
        cloud.name = "Cloud 41";
        cloud.channels = {{"", 1, "Front"}};
        ASSERT_TRUE(Site().AddDevice(cloud));

        simsite::DeviceInfo panel;
        panel.family = simsite::DeviceFamily::AlarmPanel;
        panel.id = 17;
        panel.name = "Warehouse Panel";
        panel.zones = {{"", 1, "Dock"}, {"", 2, "Door"}};
        panel.zones[1].id = kPanelZoneID;
        ASSERT_TRUE(Site().AddDevice(panel));
    }

    // Stops the host and the tree as a shutdown would.
    static void Stop()
    {
        Host().Uninit();
        CRunningLoops::Flush();
        Manager().UninitManager();
        CRunningLoops::Flush();
        Site().ClearJournal();
    }

    static std::map<std::string, Tally> TallyTree()
    {
        std::map<std::string, Tally> tally;
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (const CGroupManager::GroupPtr& group : groups) {
            CCameraGroup::CameraList cameras;
            group->GetAllCameras(cameras);
            tally["cameras"].Add(cameras);
            CAlarmInputGroup::AlarmInputList alarmInputs;
            group->GetAllAlarmInputs(alarmInputs, true);
            tally["alarm inputs"].Add(alarmInputs);
            CAlarmOutputGroup::NodeList alarmOutputs;
            group->GetAllAlarmOutputs(alarmOutputs);
            tally["alarm outputs"].Add(alarmOutputs);
            CRegionGroup::RegionList regions;
            group->GetAllRegions(regions);
            tally["regions"].Add(regions);
            CDoorGroup::NodeList doors;
            group->GetAllDoors(doors);
            tally["doors"].Add(doors);
            CChannelControllerGroup::NodeList controllers;
            group->GetAllChannelControllers(controllers);
            tally["controllers"].Add(controllers);
        }
        return tally;
    }

    static CCamera* CameraOfChannel(const std::string& channelGUID)
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (const CGroupManager::GroupPtr& group : groups) {
            CCameraGroup::CameraList cameras;
            group->GetAllCameras(cameras);
            for (const auto& camera : cameras) {
                if (camera->GetChannelGUID() == channelGUID)
                    return camera.get();
            }
        }
        return nullptr;
    }
};

TEST_F(ResourceAttachTest, EveryNodeFindsItsElementAgainAtTheNextStart)
{
    LogCapture log;
    Host().Init();

    const std::map<std::string, Tally> tally = TallyTree();
    const std::map<std::string, int> expected = {{"cameras", 5}, {"alarm inputs", 1}, {"alarm outputs", 1},
                                                 {"regions", 3}, {"doors", 1},        {"controllers", 1}};
    for (const auto& [kind, count] : expected) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(tally.at(kind).nodes, count);
        EXPECT_EQ(tally.at(kind).attached, count);
    }
    EXPECT_FALSE(log.Contains("Failed to find")) << log.Text();

    // A panel's zone is stored under its ID and looked up by it.
    CGroupManager::GroupPtr panelGroup = Manager().FindGroupByName("Warehouse Panel");
    ASSERT_TRUE(panelGroup);
    CRegionGroup::RegionList zones;
    panelGroup->GetAllRegions(zones);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1]->GetAbsRegionGUID(), std::to_string(kPanelZoneID));
    EXPECT_TRUE(IsAttached(*zones[1]));
}

// A device that is late, or whose plug-in did not load, must not cost the
// operator its nodes and their settings.
TEST_F(ResourceAttachTest, NodesWhoseElementIsMissingStayDetached)
{
    ASSERT_TRUE(Site().RemoveElement("REC-1-channel-2"));
    ASSERT_TRUE(Site().RemoveElement("REC-1-channel-3"));
    ASSERT_TRUE(Site().RemoveElement(std::to_string(kPanelZoneID)));
    LogCapture log;
    Host().Init();

    const std::map<std::string, Tally> tally = TallyTree();
    EXPECT_EQ(tally.at("cameras").nodes, 5);
    EXPECT_EQ(tally.at("cameras").attached, 3);
    EXPECT_EQ(tally.at("regions").nodes, 3);
    EXPECT_EQ(tally.at("regions").attached, 2);
    CCamera* desk = CameraOfChannel("REC-1-channel-2");
    ASSERT_NE(desk, nullptr);
    EXPECT_FALSE(desk->IsOnline()) << "shown as unavailable";
    EXPECT_TRUE(
        log.Contains("ERROR Vexl Failed to find IAbstractChannel from plugin, IAbstractChannel guid: "
                     "REC-1-channel-2, plugin id: MarbDevicePlugin"))
        << log.Text();
    EXPECT_TRUE(
        log.Contains("ERROR Vexl Failed to find IAbstractChannel from plugin, IAbstractChannel guid: "
                     "REC-1-channel-3, plugin id: MarbDevicePlugin"));
    EXPECT_TRUE(
        log.Contains("ERROR Vexl Failed to find IAbstractRegion from plugin, IAbstractRegion id: 12, "
                     "plugin id: FerrantDevicePlugin"));

    // Their rows are still there for the next start.
    Stop();
    Host().Init();
    EXPECT_EQ(TallyTree().at("cameras").nodes, 5);
}

TEST_F(ResourceAttachTest, NodesOfAPluginThatDidNotLoadAreKeptWithoutLookUps)
{
    WriteList(
        {DevicePlugin("MarbDevicePlugin"), DevicePlugin("TransportDevicePlugin"), DevicePlugin("SkyletDevicePlugin")});
    LogCapture log;
    Host().Init();

    const std::map<std::string, Tally> tally = TallyTree();
    EXPECT_EQ(tally.at("regions").nodes, 3);
    EXPECT_EQ(tally.at("regions").attached, 1) << "only the recorder's zone";
    EXPECT_FALSE(log.Contains("Failed to find")) << log.Text();
}

// The stored plug-in ID picks the managers asked; the transport manager finds
// a camera by its channel ID, whatever GUID is stored with it.
TEST_F(ResourceAttachTest, ThePluginIDChoosesTheManagerAndTheKey)
{
    Manager().InitManager();
    const CGroupManager::GroupPtr group = NewGroup("Stored rows");
    ASSERT_TRUE(group);
    const std::uint32_t groupID = group->GetID();
    StoreCamera(900, groupID, 0, "no-such-guid", "TransportDevicePlugin");
    StoreCamera(kThirdPartyChannelID - 100, groupID, 1, "no-such-guid", "TransportDevicePlugin");
    StoreCamera(901, groupID, 2, "REC-1-channel-1", "SomeOtherPlugin");
    Stop();

    LogCapture log;
    Host().Init();
    const CGroupManager::GroupPtr stored = Manager().FindGroupByName("Stored rows");
    ASSERT_TRUE(stored);
    CCameraGroup::CameraList cameras;
    stored->GetAllCameras(cameras);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_FALSE(IsAttached(*cameras[0]));
    EXPECT_TRUE(
        log.Contains("Failed to find IAbstractChannel from plugin, IAbstractChannel id: 1000, plugin id: "
                     "TransportDevicePlugin"))
        << log.Text();
    EXPECT_TRUE(IsAttached(*cameras[1])) << "found by its channel ID";
    EXPECT_EQ(cameras[1]->ToStruct().DeviceName, "Bay Camera");
    EXPECT_FALSE(IsAttached(*cameras[2])) << "no loaded plug-in has that ID";
    EXPECT_FALSE(log.Contains("REC-1-channel-1"));
}

}  // namespace resource_attach_test
}  // namespace corvane::test
