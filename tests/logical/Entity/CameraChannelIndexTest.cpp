// The group manager's look-ups of a camera by device channel and by camera ID
// go through an index of the groups holding each; every change of the tree
// must leave them answering exactly as asking every group in ascending ID
// would.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Entity/SiteTreeTest.h"
#include "logical/Entity/CameraChannelIndex.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace camera_channel_index_test {

// (group ID, camera ID); (0, 0) when no camera stands for the channel.
using Answer = std::pair<std::uint32_t, std::uint32_t>;

constexpr const char* kOtherPlugin = "plugin.other";

class CameraChannelIndexTest : public SiteTreeTest
{
protected:
    // Every group asked in ascending ID, each for its first camera of the
    // channel in display order: the answer the look-up must give.
    static Answer ScannedAnswer(const std::string& channelGUID, const std::string& pluginID)
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->GetID() < b->GetID(); });
        for (const auto& group : groups) {
            if (auto camera = group->FindCameraByIChannelGUID(channelGUID, pluginID))
                return {group->GetID(), camera->GetID()};
        }
        return {0, 0};
    }

    // A group and a camera of the tree, if it has one, for the references to
    // hold before a look-up: a miss must empty them.
    static void HoldSomething(CGroupManager::GroupPtr& group, CGroupManager::CameraPtr& camera)
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (const auto& candidate : groups) {
            CCameraGroup::CameraList cameras;
            candidate->GetAllCameras(cameras);
            group = candidate;
            if (!cameras.empty()) {
                camera = cameras.front();
                return;
            }
        }
    }

    static Answer LookedUpAnswer(const std::string& channelGUID, const std::string& pluginID)
    {
        CGroupManager::GroupPtr group;
        CGroupManager::CameraPtr camera;
        HoldSomething(group, camera);
        if (!Manager().FindGroupAndCameraByIChannelGUID(group, camera, channelGUID, pluginID)) {
            EXPECT_FALSE(group);
            EXPECT_FALSE(camera);
            return {0, 0};
        }
        EXPECT_EQ(camera->GetChannelGUID(), channelGUID);
        EXPECT_EQ(group->FindCameraByID(camera->GetID()), camera);
        return {group->GetID(), camera->GetID()};
    }

    static Answer ScannedCameraAnswer(std::uint32_t cameraID)
    {
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        std::sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->GetID() < b->GetID(); });
        for (const auto& group : groups) {
            if (auto camera = group->FindCameraByID(cameraID))
                return {group->GetID(), camera->GetID()};
        }
        return {0, 0};
    }

    static Answer LookedUpCameraAnswer(std::uint32_t cameraID)
    {
        CGroupManager::GroupPtr group;
        CGroupManager::CameraPtr camera;
        HoldSomething(group, camera);
        const bool found = Manager().FindGroupAndCameraByID(group, camera, cameraID);
        EXPECT_EQ(Manager().FindCameraByID(cameraID), camera);
        if (!found) {
            EXPECT_FALSE(group);
            EXPECT_FALSE(camera);
            return {0, 0};
        }
        return {group->GetID(), camera->GetID()};
    }

    // Every camera ID of the tree, the IDs around them nobody has and the
    // none ID, which names no camera.
    static void ExpectCameraLookUpsMatchTheScan()
    {
        EXPECT_EQ(LookedUpCameraAnswer(CCamera::kNone), Answer(0, 0));
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        std::uint32_t largest = 0;
        for (const auto& group : groups) {
            for (std::uint32_t id : CameraIDs(*group))
                largest = std::max(largest, id);
        }
        for (std::uint32_t id = 0; id <= largest + 1; ++id) {
            SCOPED_TRACE("camera " + std::to_string(id));
            EXPECT_EQ(LookedUpCameraAnswer(id), ScannedCameraAnswer(id));
        }
    }

    // The look-up agrees with the scan for every channel of the site, under
    // its own plug-in and another, and for a channel nobody has, and so does
    // the look-up by camera ID.
    void ExpectLookUpsMatchTheScan() const
    {
        ExpectCameraLookUpsMatchTheScan();
        std::vector<std::string> channels = {"no-such-channel"};
        for (const char* device : {"REC-A", "REC-B"}) {
            for (int number = 1; number <= 3; ++number)
                channels.push_back(std::string(device) + "-channel-" + std::to_string(number));
        }
        for (const std::string& channel : channels) {
            for (const char* plugin : {kMarb, kOtherPlugin}) {
                SCOPED_TRACE(channel + " of " + plugin);
                EXPECT_EQ(LookedUpAnswer(channel, plugin), ScannedAnswer(channel, plugin));
            }
        }
    }

    IAbstractChannel* Channel(const std::string& channelGUID) { return m_marb.CreateAbstractChannelCopy(channelGUID); }

    static CGroupManager::GroupPtr Group(const std::string& name) { return Manager().FindGroupByName(name); }

    static std::uint32_t CameraOf(const std::string& groupName, const std::string& channelGUID)
    {
        auto camera = Group(groupName)->FindCameraByIChannelGUID(channelGUID, kMarb);
        return camera ? camera->GetID() : 0;
    }

    static std::string GroupNameOf(const Answer& answer)
    {
        return answer.first == 0 ? std::string() : Manager().FindGroupByID(answer.first)->GetName();
    }
};

struct ChangeCase
{
    const char* what;
    std::function<void()> change;
    const char* channel;
    const char* group;  // "" when no camera stands for the channel afterwards
};

TEST_F(CameraChannelIndexTest, EveryChangeOfTheTreeLeavesTheLookUpAnsweringAsTheScan)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-A", "Recorder A", 3)));
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-B", "Recorder B", 2)));
    const ChangeCase cases[] = {
        {"a device imported", [this] { ASSERT_TRUE(ImportMarb("REC-A")); }, "REC-A-channel-1", "Recorder A"},
        {"a second camera of the channel in a later group",
         [this] { ASSERT_TRUE(NewGroup("Lobby")->CreateCamera(Channel("REC-A-channel-1"), CGroupManager::kEnd)); },
         "REC-A-channel-1", "Recorder A"},
        {"the first group's camera deleted",
         [] { ASSERT_TRUE(Manager().DeleteCamera(CameraOf("Recorder A", "REC-A-channel-1"))); }, "REC-A-channel-1",
         "Lobby"},
        {"that camera moved to another group",
         [] {
             auto spare = NewGroup("Spare");
             ASSERT_TRUE(Manager().CameraMoveTo(CameraOf("Lobby", "REC-A-channel-1"), Group("Lobby")->GetID(),
                                                spare->GetID(), 0));
         },
         "REC-A-channel-1", "Spare"},
        {"the channel back in the first group",
         [this] { ASSERT_TRUE(Group("Recorder A")->CreateCamera(Channel("REC-A-channel-1"), 0)); }, "REC-A-channel-1",
         "Recorder A"},
        {"the first group's camera deleted again",
         [] { ASSERT_TRUE(Manager().DeleteCamera(CameraOf("Recorder A", "REC-A-channel-1"))); }, "REC-A-channel-1",
         "Spare"},
        {"its group deleted", [] { ASSERT_TRUE(Manager().DeleteGroup(Group("Spare")->GetID())); }, "REC-A-channel-1",
         ""},
        {"the group made to follow a channel list",
         [this] {
             std::vector<IAbstractChannel*> kept;
             ASSERT_TRUE(
                 Group("Recorder A")
                     ->CreateCamerasByChanOrder(kept, {Channel("REC-A-channel-2"), Channel("REC-A-channel-1")}));
             for (IAbstractChannel* channel : kept)
                 m_marb.DestroyAbstractChannelCopy(channel);
         },
         "REC-A-channel-1", "Recorder A"},
        {"the device's resources removed", [] { Manager().DeleteAllLogicalResourcesByDevice("REC-A"); },
         "REC-A-channel-2", ""},
        {"another device imported", [this] { ASSERT_TRUE(ImportMarb("REC-B")); }, "REC-B-channel-2", "Recorder B"},
        {"the tree reloaded", [] { Restart(); }, "REC-B-channel-2", "Recorder B"},
        {"a loaded camera given its element",
         [this] {
             ASSERT_TRUE(
                 Manager().AttachChannel(CameraOf("Recorder B", "REC-B-channel-2"), Channel("REC-B-channel-2")));
         },
         "REC-B-channel-2", "Recorder B"},
        {"every element given back", [] { Manager().DetachAllElements(); }, "REC-B-channel-2", ""},
        {"the tree reloaded again", [] { Restart(); }, "REC-B-channel-1", "Recorder B"},
        {"the manager shut down", [] { Manager().UninitManager(); }, "REC-B-channel-1", ""},
        {"the manager started again", [] { Manager().InitManager(); }, "REC-B-channel-1", "Recorder B"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(GroupNameOf(LookedUpAnswer(c.channel, kMarb)), c.group);
        ExpectLookUpsMatchTheScan();
    }
}

TEST_F(CameraChannelIndexTest, TwoCamerasOfOneChannelGiveTheLowestGroupIDThenTheFirstInDisplayOrder)
{
    auto a = NewGroup("A");
    auto b = NewGroup("B");
    StoreCamera(1, b->GetID(), 0, "chan-x");
    StoreCamera(2, a->GetID(), 0, "chan-x");
    StoreCamera(3, a->GetID(), 1, "chan-x");
    StoreCamera(4, b->GetID(), 1, "chan-x", kOtherPlugin);
    Restart();
    a = Group("A");
    b = Group("B");
    const struct
    {
        const char* what;
        std::function<void()> change;
        Answer expected;
        Answer expectedOfOtherPlugin;
    } cases[] = {
        {"as loaded", [] {}, {a->GetID(), 2}, {b->GetID(), 4}},
        {"the later group shown first",
         [&] { ASSERT_TRUE(Manager().ChangeGroupOrder(b->GetID(), 0)); },
         {a->GetID(), 2},
         {b->GetID(), 4}},
        {"the second camera shown first",
         [&] { ASSERT_TRUE(a->ChangeCameraOrder(3, 0)); },
         {a->GetID(), 3},
         {b->GetID(), 4}},
        {"the first shown camera deleted",
         [&] { ASSERT_TRUE(Manager().DeleteCamera(3)); },
         {a->GetID(), 2},
         {b->GetID(), 4}},
        {"the lower group's last one deleted",
         [&] { ASSERT_TRUE(Manager().DeleteCamera(2)); },
         {b->GetID(), 1},
         {b->GetID(), 4}},
        {"the other plug-in's camera deleted",
         [&] { ASSERT_TRUE(Manager().DeleteCamera(4)); },
         {b->GetID(), 1},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(LookedUpAnswer("chan-x", "plugin.marb"), c.expected);
        EXPECT_EQ(ScannedAnswer("chan-x", "plugin.marb"), c.expected);
        EXPECT_EQ(LookedUpAnswer("chan-x", kOtherPlugin), c.expectedOfOtherPlugin);
        EXPECT_EQ(ScannedAnswer("chan-x", kOtherPlugin), c.expectedOfOtherPlugin);
        ExpectCameraLookUpsMatchTheScan();
    }
}

// The look-ups hand out the tree's own nodes: a rename of the camera or of
// its group shows in the next answer, by channel and by camera ID alike.
TEST_F(CameraChannelIndexTest, ACameraAndItsGroupAreFoundUnderTheirLatestNames)
{
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-A", "Recorder A", 2)));
    ASSERT_TRUE(ImportMarb("REC-A"));
    auto group = Group("Recorder A");
    const std::uint32_t cameraID = CameraOf("Recorder A", "REC-A-channel-2");
    const struct
    {
        const char* what;
        std::function<void()> change;
        const char* cameraName;
        const char* groupName;
    } cases[] = {
        {"the camera renamed", [&] { ASSERT_TRUE(group->FindCameraByID(cameraID)->SetNickName("Gate")); }, "Gate",
         "Recorder A"},
        {"its group renamed", [&] { ASSERT_TRUE(group->SetName("Entrance")); }, "Gate", "Entrance"},
        {"both renamed again",
         [&] {
             ASSERT_TRUE(group->FindCameraByID(cameraID)->SetNickName("Gate 2"));
             ASSERT_TRUE(group->SetName("North"));
         },
         "Gate 2", "North"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        ASSERT_FALSE(HasFatalFailure());
        CGroupManager::GroupPtr foundGroup;
        CGroupManager::CameraPtr camera;
        ASSERT_TRUE(Manager().FindGroupAndCameraByIChannelGUID(foundGroup, camera, "REC-A-channel-2", kMarb));
        EXPECT_EQ(camera->GetCameraName(), c.cameraName);
        EXPECT_EQ(foundGroup->GetName(), c.groupName);
        EXPECT_EQ(camera->GetGroupName(), c.groupName);
        ASSERT_TRUE(Manager().FindGroupAndCameraByID(foundGroup, camera, cameraID));
        EXPECT_EQ(camera->GetCameraName(), c.cameraName);
        EXPECT_EQ(foundGroup->GetName(), c.groupName);
        ExpectLookUpsMatchTheScan();
    }
}

TEST_F(CameraChannelIndexTest, AChannelWithACameraThatStaysIsFoundByEveryReaderWhileTheTreeChanges)
{
    constexpr int kRounds = 8;
    constexpr int kReaders = 3;
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-A", "Recorder A", 32)));
    ASSERT_TRUE(m_site.AddDevice(Recorder("REC-B", "Recorder B", 1)));
    // Ahead of the staying camera's group, a group that takes a second camera
    // of its channel and loses it again.
    auto churn = NewGroup("Churn");
    ASSERT_TRUE(ImportMarb("REC-B"));
    auto spare = NewGroup("Spare");

    std::atomic<bool> stop{false};
    std::atomic<int> lookUps{0};
    std::atomic<int> misses{0};
    std::atomic<int> wrongAnswers{0};
    auto read = [&] {
        while (!stop) {
            CGroupManager::GroupPtr group;
            CGroupManager::CameraPtr camera;
            if (!Manager().FindGroupAndCameraByIChannelGUID(group, camera, "REC-B-channel-1", kMarb) ||
                camera->GetChannelGUID() != "REC-B-channel-1")
                ++misses;
            if (Manager().FindGroupAndCameraByIChannelGUID(group, camera, "REC-A-channel-7", kMarb) &&
                camera->GetChannelGUID() != "REC-A-channel-7")
                ++wrongAnswers;
            ++lookUps;
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < kReaders; ++i)
        readers.emplace_back(read);
    while (lookUps == 0)
        std::this_thread::yield();

    for (int round = 0; round < kRounds; ++round) {
        EXPECT_TRUE(churn->CreateCamera(Channel("REC-B-channel-1"), 0));
        EXPECT_TRUE(ImportMarb("REC-A"));
        auto recorderA = Group("Recorder A");
        for (std::uint32_t id : CameraIDs(*recorderA)) {
            if (id % 2 == 1)
                Manager().CameraMoveTo(id, recorderA->GetID(), spare->GetID(), 0);
        }
        Manager().DeleteGroup(recorderA->GetID());
        spare->DeleteAllCameras(true);
        churn->DeleteAllCameras(true);
    }
    stop = true;
    for (std::thread& reader : readers)
        reader.join();

    EXPECT_EQ(misses.load(), 0);
    EXPECT_EQ(wrongAnswers.load(), 0);
    EXPECT_EQ(Manager().GetCurrentCameraCount(), 1u);
}

// The index on its own: which groups it names, and what it does with a
// removal it cannot match.
TEST(CameraChannelIndexAloneTest, NamesTheLowestHoldingGroupFromTheBoundAndCountsEachCamera)
{
    CCameraChannelIndex index;
    index.Add("chan-1", "plugin.a", 3);
    index.Add("chan-1", "plugin.a", 1);
    index.Add("chan-1", "plugin.a", 3);
    index.Add("chan-1", "plugin.b", 0);
    index.Add("chan-2", "plugin.a", 7);
    const struct
    {
        const char* guid;
        const char* plugin;
        std::uint64_t from;
        std::optional<std::uint32_t> first;
    } queries[] = {
        {"chan-1", "plugin.a", 0, 1},
        {"chan-1", "plugin.a", 2, 3},
        {"chan-1", "plugin.a", 4, std::nullopt},
        {"chan-1", "plugin.b", 0, 0},
        {"chan-1", "plugin.b", 1, std::nullopt},
        {"chan-1", "plugin.c", 0, std::nullopt},
        {"chan-2", "plugin.a", 0, 7},
        {"chan-3", "plugin.a", 0, std::nullopt},
        {"chan-2", "plugin.a", std::uint64_t{1} << 32, std::nullopt},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE(std::string(q.guid) + " of " + q.plugin + " from " + std::to_string(q.from));
        EXPECT_EQ(index.FirstGroupFrom(q.guid, q.plugin, q.from), q.first);
    }

    index.Remove("chan-1", "plugin.a", 3);
    EXPECT_EQ(index.FirstGroupFrom("chan-1", "plugin.a", 2), 3u) << "group 3 holds a second camera of the channel";
    index.Remove("chan-1", "plugin.a", 3);
    EXPECT_FALSE(index.FirstGroupFrom("chan-1", "plugin.a", 2).has_value());

    LogCapture log;
    index.Remove("chan-1", "plugin.a", 3);
    index.Remove("chan-9", "plugin.a", 1);
    EXPECT_TRUE(log.Contains("Group 3 gave up a camera of channel chan-1 that it never held."));
    EXPECT_TRUE(log.Contains("Group 1 gave up a camera of channel chan-9 that it never held."));
    EXPECT_EQ(index.FirstGroupFrom("chan-1", "plugin.a", 0), 1u);
    EXPECT_EQ(index.FirstGroupFrom("chan-1", "plugin.b", 0), 0u);
}

TEST(CameraChannelIndexAloneTest, NamesTheLowestGroupHoldingACameraIDApartFromTheChannels)
{
    CCameraChannelIndex index;
    index.AddCamera(5, 3);
    index.AddCamera(5, 1);
    index.AddCamera(5, 3);
    index.Add("5", "", 9);
    const struct
    {
        std::uint32_t cameraID;
        std::uint64_t from;
        std::optional<std::uint32_t> first;
    } queries[] = {
        {5, 0, 1},
        {5, 2, 3},
        {5, 4, std::nullopt},
        {6, 0, std::nullopt},
        {5, std::uint64_t{1} << 32, std::nullopt},
    };
    for (const auto& q : queries) {
        SCOPED_TRACE("camera " + std::to_string(q.cameraID) + " from " + std::to_string(q.from));
        EXPECT_EQ(index.FirstGroupOfCameraFrom(q.cameraID, q.from), q.first);
    }
    EXPECT_EQ(index.FirstGroupFrom("5", "", 0), 9u) << "a channel index entry names no camera ID";

    index.RemoveCamera(5, 3);
    EXPECT_EQ(index.FirstGroupOfCameraFrom(5, 2), 3u) << "group 3 holds a second camera of that ID";
    index.RemoveCamera(5, 3);
    EXPECT_FALSE(index.FirstGroupOfCameraFrom(5, 2).has_value());
    LogCapture log;
    index.RemoveCamera(5, 3);
    EXPECT_TRUE(log.Contains("Group 3 gave up camera 5 that it never held."));
    EXPECT_EQ(index.FirstGroupOfCameraFrom(5, 0), 1u);
}

// A site's worth of channels, a third of them given up again and some of
// those entered anew in another group: every channel names its own groups,
// however the index has moved its entries about.
TEST(CameraChannelIndexAloneTest, ManyChannelsEachNameTheirOwnGroupsAfterRemovals)
{
    constexpr std::uint32_t kChannels = 4096;
    const auto guid = [](std::uint32_t n) { return "{6F9619FF-8B86-D011-B42D-" + std::to_string(100000 + n) + "}"; };
    CCameraChannelIndex index;
    for (std::uint32_t n = 0; n < kChannels; ++n)
        index.Add(guid(n), "plugin.a", n % 7 + 1);
    for (std::uint32_t n = 0; n < kChannels; n += 3)
        index.Remove(guid(n), "plugin.a", n % 7 + 1);
    for (std::uint32_t n = 0; n < kChannels; n += 6)
        index.Add(guid(n), "plugin.a", 20);
    for (std::uint32_t n = 0; n < kChannels; ++n) {
        SCOPED_TRACE(guid(n));
        const std::optional<std::uint32_t> expected =
            n % 3 != 0 ? std::optional<std::uint32_t>(n % 7 + 1)
                       : n % 6 == 0 ? std::optional<std::uint32_t>(20) : std::nullopt;
        EXPECT_EQ(index.FirstGroupFrom(guid(n), "plugin.a", 0), expected);
        EXPECT_FALSE(index.FirstGroupFrom(guid(n), "plugin.b", 0).has_value());
    }
    EXPECT_FALSE(index.FirstGroupFrom(guid(kChannels), "plugin.a", 0).has_value());
}

}  // namespace camera_channel_index_test
}  // namespace corvane::test
