// The tree under the load it meets in the field: element reports arriving on
// the plug-ins' threads and alarm-path look-ups on another thread, while the
// GUI thread imports, moves and deletes. Meant to run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

}  // namespace group_tree_race_test
}  // namespace corvane::test
