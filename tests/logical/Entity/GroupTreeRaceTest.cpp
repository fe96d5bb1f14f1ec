// The tree under the load it meets in the field: element reports arriving on
// the plug-ins' threads and alarm-path look-ups on another thread, while the
// GUI thread imports, moves and deletes. Meant to run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Entity/SiteTreeTest.h"
#include "logical/Entity/ICameraObserver.h"

namespace corvane::test {
namespace group_tree_race_test {

constexpr int kChannels = 8;
constexpr int kRounds = 6;

// Reads the camera back from inside its reports, as a video window does.
class CReadingObserver : public ICameraObserver
{
public:
    explicit CReadingObserver(const CCamera& camera) : m_camera(camera) {}
    void UpdateCameraState(const Param& /*param*/) override
    {
        m_nReports += static_cast<int>(m_camera.ToStruct().CameraID != 0);
    }
    std::atomic<int> m_nReports{0};

private:
    const CCamera& m_camera;
};

class GroupTreeRaceTest : public SiteTreeTest
{
protected:
    std::vector<std::string> ElementGUIDs(const std::string& device, const char* kind, int count)
    {
        std::vector<std::string> guids;
        for (int i = 1; i <= count; ++i)
            guids.push_back(device + "-" + kind + "-" + std::to_string(i));
        return guids;
    }

    // Toggles every element's state until stopped, as devices going on and
    // off line would.
    std::thread Flicker(std::vector<std::string> guids, std::atomic<bool>& stop)
    {
        return std::thread([this, guids, &stop] {
            bool online = false;
            while (!stop) {
                for (const std::string& guid : guids)
                    m_site.SetElementOnline(guid, online);
                online = !online;
            }
        });
    }

    // Lets the look-ups meet the cameras at least once; the bound only keeps a
    // broken build from hanging.
    static void WaitUntilFound(const std::atomic<int>& found)
    {
        for (int i = 0; i < 60000 && found == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // Looks cameras up by channel as the alarm path does, and lists the tree.
    std::thread LookUp(std::vector<std::string> guids, std::atomic<bool>& stop, std::atomic<int>& found)
    {
        return std::thread([guids, &stop, &found] {
            while (!stop) {
                for (const std::string& guid : guids) {
                    CGroupManager::GroupPtr group;
                    CGroupManager::CameraPtr camera;
                    if (Manager().FindGroupAndCameraByIChannelGUID(group, camera, guid, kMarb)) {
                        found += camera->IsOnline() ? 1 : 2;
                        camera->ToStruct();
                        group->GetName();
                    }
                }
                CGroupManager::GroupList groups;
                Manager().GetAllGroups(groups);
                for (const auto& group : groups) {
                    CCameraGroup::CameraList cameras;
                    group->GetAllCameras(cameras);
                    CAlarmInputGroup::AlarmInputList inputs;
                    group->GetAllAlarmInputs(inputs, false);
                }
                Manager().GetCurrentCameraCount();
            }
        });
    }
};

TEST_F(GroupTreeRaceTest, ReportsAndLookUpsRunCleanWhileTheGuiThreadReshapesTheTree)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-A", "Recorder A", kChannels, 2)));
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-B", "Recorder B", kChannels)));
    std::vector<std::string> channels = ElementGUIDs("REC-A", "channel", kChannels);
    const std::vector<std::string> channelsB = ElementGUIDs("REC-B", "channel", kChannels);
    channels.insert(channels.end(), channelsB.begin(), channelsB.end());
    std::vector<std::string> flickering = channels;
    for (const std::string& input : ElementGUIDs("REC-A", "alarminput", 2))
        flickering.push_back(input);

    std::atomic<bool> stop{false};
    std::atomic<int> found{0};
    std::thread flicker = Flicker(flickering, stop);
    std::thread lookUp = LookUp(channels, stop, found);

    auto spare = NewGroup("Spare");
    for (int round = 0; round < kRounds; ++round) {
        ASSERT_TRUE(ImportMarb("REC-A"));
        ASSERT_TRUE(ImportMarb("REC-B"));
        auto groupA = Manager().FindGroupByName("Recorder A");
        ASSERT_TRUE(groupA);
        if (round == 0)
            WaitUntilFound(found);
        auto first = groupA->FindCameraByID(CameraIDs(*groupA).at(0));
        CReadingObserver reader(*first);
        first->RegisterObserver(&reader);
        for (std::uint32_t id : CameraIDs(*groupA)) {
            if (id % 2 == 0)
                Manager().CameraMoveTo(id, groupA->GetID(), spare->GetID(), 0);
        }
        for (std::uint32_t id : CameraIDs(*spare))
            Manager().CameraMoveTo(id, spare->GetID(), groupA->GetID(), CGroupManager::kEnd);
        first->SyncUnregisterObserver(&reader);
        // Deleting the groups hands the elements back while reports are under way.
        Manager().DeleteGroup(groupA->GetID());
        Manager().DeleteAllLogicalResourcesByDevice("REC-B");
        Manager().DeleteGroup(Manager().FindGroupByName("Recorder B")->GetID());
    }

    stop = true;
    flicker.join();
    lookUp.join();
    Flush();
    EXPECT_EQ(Manager().GetCurrentCameraCount(), 0u);
    EXPECT_GT(found.load(), 0) << "the look-ups met the cameras while they existed";
}

// The GUI thread renames the nodes while the alarm center's thread names
// them in its log rows.
TEST_F(GroupTreeRaceTest, NodesAreRenamedWhileTheAlarmPathReadsTheirNames)
{
    simsite::DeviceInfo device = Recorder("REC-Y", "Yard Recorder", 1, 1);
    device.zones = {{"", 1, "Fence"}};
    ASSERT_TRUE(m_site.AddDevice(device));
    ASSERT_TRUE(ImportMarb("REC-Y"));
    auto group = Manager().FindGroupByName("Yard Recorder");
    ASSERT_TRUE(group);
    CCameraGroup::CameraList cameras;
    CAlarmInputGroup::AlarmInputList inputs;
    CRegionGroup::RegionList regions;
    group->GetAllCameras(cameras);
    group->GetAllAlarmInputs(inputs, true);
    group->GetAllRegions(regions);
    ASSERT_EQ(cameras.size() + inputs.size() + regions.size(), 3u);
    // A short name and one too long to be kept inside the string itself.
    const std::string names[] = {"Gate", "The gate of the yard behind the loading bays"};
    const std::set<std::string> given = {names[0], names[1], "Cam 1_Yard Recorder", "Input 1_Yard Recorder",
                                         "Fence_Yard Recorder"};

    std::atomic<bool> stop{false};
    std::thread gui([&] {
        for (int i = 0; !stop; ++i) {
            cameras[0]->SetNickName(names[i % 2]);
            inputs[0]->SetNickName(names[i % 2]);
            regions[0]->SetNickName(names[i % 2]);
        }
    });
    int strangers = 0;
    for (int i = 0; i < 20000; ++i) {
        for (const std::string& name : {cameras[0]->GetCameraName(), inputs[0]->GetAlarmInputName(),
                                        regions[0]->GetRegionName(), cameras[0]->ToStruct().CameraName,
                                        inputs[0]->ToStruct().AlarmInputName, regions[0]->ToStruct().RegionName})
            strangers += given.count(name) == 0 ? 1 : 0;
    }
    stop = true;
    gui.join();

    EXPECT_EQ(strangers, 0) << "a name read while it changed is one of those given";
    EXPECT_EQ(cameras[0]->GetCameraName(), inputs[0]->GetAlarmInputName());
    EXPECT_EQ(inputs[0]->GetAlarmInputName(), regions[0]->GetRegionName());
}

}  // namespace group_tree_race_test
}  // namespace corvane::test
