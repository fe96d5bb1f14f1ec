// The tree under the load it meets in the field: element reports arriving on
// the plug-ins' threads and alarm-path look-ups on another thread, while the
// GUI thread imports, moves and deletes. Meant to run under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <algorithm>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Entity/SiteTreeTest.h"
#include "logical/Entity/EntityTransaction.h"
#include "logical/Entity/ICameraObserver.h"

namespace corvane::test {
namespace group_tree_race_test {

constexpr int kChannels = 8;
constexpr int kRounds = 6;
// Two threads racing over one step meet within a few rounds.
constexpr int kRaceRounds = 40;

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
    // Groups behind the ones a test races over: every name test and every
    // total walks them, which lets two threads meet inside each other's steps.
    static void AddGroupsBehind()
    {
        CEntityTransaction transaction;
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(NewGroup("Behind " + std::to_string(i)));
    }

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

// Runs first and second on two threads let go at the same moment.
template <class First, class Second>
void AtOnce(First&& first, Second&& second)
{
    std::atomic<int> ready{0};
    const auto go = [&ready](auto& call) {
        ++ready;
        while (ready.load() < 2)
            std::this_thread::yield();
        call();
    };
    std::thread other([&] { go(second); });
    go(first);
    other.join();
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

// Creations and renames on two threads at once: one name is taken once.
TEST_F(GroupTreeRaceTest, TwoThreadsNeverGiveTwoGroupsOneName)
{
    auto left = NewGroup("Left");
    auto right = NewGroup("Right");
    AddGroupsBehind();
    const std::function<bool(const std::string&)> create = [](const std::string& name) {
        return static_cast<bool>(NewGroup(name));
    };
    const std::function<bool(const std::string&)> renameLeft = [&](const std::string& name) {
        return left->SetName(name);
    };
    const std::function<bool(const std::string&)> renameRight = [&](const std::string& name) {
        return right->SetName(name);
    };
    const struct
    {
        const char* what;
        const std::function<bool(const std::string&)>& first;
        const std::function<bool(const std::string&)>& second;
    } cases[] = {
        {"two creations", create, create},
        {"a creation and a rename", create, renameLeft},
        {"two renames", renameLeft, renameRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int round = 0; round < kRaceRounds; ++round) {
            const std::string name = std::string(c.what) + " " + std::to_string(round);
            bool took[2] = {false, false};
            std::int32_t codes[2] = {0, 0};
            AtOnce(
                [&] {
                    took[0] = c.first(name);
                    codes[0] = LastCode();
                },
                [&] {
                    took[1] = c.second(name);
                    codes[1] = LastCode();
                });

            const std::vector<std::string> names = GroupNames();
            ASSERT_EQ(std::count(names.begin(), names.end(), name), 1) << "round " << round;
            ASSERT_NE(took[0], took[1]) << "round " << round;
            EXPECT_EQ(codes[took[0] ? 1 : 0], 210);
            const CGroupManager::GroupPtr holder = Manager().FindGroupByName(name);
            if (holder != left && holder != right)
                Manager().DeleteGroup(holder->GetID());
        }
    }
}

// Two creations at once for the last place, and for two places in two groups.
TEST_F(GroupTreeRaceTest, TwoThreadsCreatingCamerasKeepTheLimitsAndTakeTwoIDs)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-L", "Lane Recorder", 2)));
    auto left = NewGroup("Left");
    auto right = NewGroup("Right");
    AddGroupsBehind();
    const struct
    {
        const char* what;
        std::uint64_t cameras;
        std::uint64_t camerasPerGroup;
        bool sameGroup;
        // 0 when both are created.
        std::int32_t refusal;
    } cases[] = {
        {"the last place in a group", CCustomConfig::kUnchanged, 1, true, 212},
        {"the last place of all groups", 1, CCustomConfig::kUnchanged, false, 201},
        {"room for both in two groups", CCustomConfig::kUnchanged, CCustomConfig::kUnchanged, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CScopedLimits limits(CCustomConfig::kUnchanged, c.cameras, c.camerasPerGroup);
        CGroup& second = c.sameGroup ? *left : *right;
        for (int round = 0; round < kRaceRounds; ++round) {
            IAbstractChannel* channels[] = {m_marb.CreateAbstractChannelCopy("REC-L-channel-1"),
                                            m_marb.CreateAbstractChannelCopy("REC-L-channel-2")};
            CGroupManager::CameraPtr made[2];
            std::int32_t codes[2] = {0, 0};
            AtOnce(
                [&] {
                    made[0] = left->CreateCamera(channels[0], CGroupManager::kEnd);
                    codes[0] = LastCode();
                },
                [&] {
                    made[1] = second.CreateCamera(channels[1], CGroupManager::kEnd);
                    codes[1] = LastCode();
                });

            const int createdCount = static_cast<int>(static_cast<bool>(made[0])) + static_cast<bool>(made[1]);
            ASSERT_EQ(createdCount, c.refusal == 0 ? 2 : 1) << "round " << round;
            ASSERT_EQ(Manager().GetCurrentCameraCount(), static_cast<std::uint64_t>(createdCount));
            for (int i = 0; i < 2; ++i) {
                if (!made[i]) {
                    EXPECT_EQ(codes[i], c.refusal);
                    m_marb.DestroyAbstractChannelCopy(channels[i]);  // a refused copy stays with its caller
                }
            }
            if (made[0] && made[1]) {
                ASSERT_NE(made[0]->GetID(), made[1]->GetID()) << "round " << round;
            }
            left->DeleteAllCameras(true);
            right->DeleteAllCameras(true);
        }
    }
}

}  // namespace group_tree_race_test
}  // namespace corvane::test
