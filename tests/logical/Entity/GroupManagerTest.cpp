#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Entity/GroupTreeTest.h"
#include "logical/Entity/DatabaseSession/GroupInfo.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace group_manager_test {

using Kind = IGroupManagerObserver::Kind;

class GroupManagerTest : public GroupTreeTest
{
protected:
    static std::vector<GroupInfo> StoredGroups()
    {
        std::vector<GroupInfo> rows;
        GroupSession::Query(rows);
        return rows;
    }
};

TEST_F(GroupManagerTest, ANameTakenByAnyGroupIsRefusedWhateverItsKind)
{
    ASSERT_TRUE(NewGroup("Lobby", true));
    m_managerRecorder.Take();

    EXPECT_FALSE(NewGroup("Lobby", false));
    EXPECT_EQ(LastCode(), 210);
    EXPECT_TRUE(NewGroup("lobby", false)) << "letter case makes another name";
    EXPECT_EQ(StoredGroups().size(), 2u);
}

TEST_F(GroupManagerTest, TheGroupLimitRefusesWithoutWritingARow)
{
    CScopedLimits limits(2, CCustomConfig::kUnchanged, CCustomConfig::kUnchanged);
    ASSERT_TRUE(NewGroup("A"));
    ASSERT_TRUE(NewGroup("B"));

    EXPECT_FALSE(NewGroup("C"));
    EXPECT_EQ(LastCode(), 200);
    EXPECT_EQ(StoredGroups().size(), 2u);
}

struct PlacementCase
{
    const char* what;
    std::uint64_t position;
    std::vector<std::string> order;
    std::uint64_t announced;
};

TEST_F(GroupManagerTest, CreatedGroupsArePlacedAndTheOthersRenumbered)
{
    const PlacementCase cases[] = {
        {"at the front", 0, {"New", "A", "B", "C"}, 0},
        {"in the middle", 2, {"A", "B", "New", "C"}, 2},
        {"at the end", CGroupManager::kEnd, {"A", "B", "C", "New"}, 3},
        {"past the end", 99, {"A", "B", "C", "New"}, 3},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        for (const auto& group : std::vector<std::string>{"A", "B", "C"})
            ASSERT_TRUE(NewGroup(group));
        m_managerRecorder.Take();

        CGroupManager::GroupPtr created = Manager().CreateGroup("New", false, c.position);
        ASSERT_TRUE(created);
        EXPECT_EQ(GroupNames(), c.order);
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (std::uint64_t i = 0; i < groups.size(); ++i)
            EXPECT_EQ(groups[i]->GetSequence(), i);
        const auto notices = m_managerRecorder.Take();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices[0].kind, Kind::kGroupCreated);
        EXPECT_EQ(notices[0].groupID, created->GetID());
        EXPECT_EQ(notices[0].position, c.announced);

        for (const auto& group : groups)
            Manager().DeleteGroup(group->GetID());
    }
}

TEST_F(GroupManagerTest, ReorderingMovesRenumbersAndAnnouncesOnlyRealMoves)
{
    auto a = NewGroup("A");
    auto b = NewGroup("B");
    auto c = NewGroup("C");
    m_managerRecorder.Take();

    EXPECT_TRUE(Manager().ChangeGroupOrder(b->GetID(), 1));
    EXPECT_TRUE(m_managerRecorder.Take().empty()) << "a move to the current place is no change";

    EXPECT_TRUE(Manager().ChangeGroupOrder(a->GetID(), 10));
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"B", "C", "A"}));
    EXPECT_EQ(a->GetSequence(), 2u);
    EXPECT_EQ(b->GetSequence(), 0u);
    const auto notices = m_managerRecorder.Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Kind::kGroupMoved);
    EXPECT_EQ(notices[0].position, 2u);

    EXPECT_FALSE(Manager().ChangeGroupOrder(999, 0));
    EXPECT_EQ(LastCode(), 211);
    (void)c;
}

TEST_F(GroupManagerTest, PositionsReachTheTableAtShutdownAndComeBackInOrder)
{
    NewGroup("A");
    NewGroup("B");
    auto c = NewGroup("C");
    Manager().ChangeGroupOrder(c->GetID(), 0);

    Restart();

    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(GroupManagerTest, LoadingTwiceLoadsOnce)
{
    NewGroup("A");
    Restart();
    Manager().InitManager();
    EXPECT_EQ(Manager().GetCurrentGroupCount(), 1u);
}

TEST_F(GroupManagerTest, ALongNameStaysWholeInMemoryAndIsCutInTheTable)
{
    const std::string name(70, 'n');
    auto group = NewGroup(name);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetName(), name);
    EXPECT_EQ(StoredGroups().at(0).Name, name.substr(0, 64));
}

TEST_F(GroupManagerTest, DeletingAGroupRemovesItsNodesRowsAndRenumbersTheRest)
{
    auto a = NewGroup("A");
    auto b = NewGroup("B");
    auto c = NewGroup("C");
    StoreCamera(1, b->GetID(), 0, "chan-1");
    StoreCamera(2, b->GetID(), 1, "chan-2");
    StoreCamera(3, c->GetID(), 0, "chan-3");
    Restart();
    CGroupManager::GroupPtr loadedB = Manager().FindGroupByID(b->GetID());
    CGroupRecorder groupRecorder;
    loadedB->RegisterObserver(&groupRecorder);
    m_managerRecorder.Take();

    ASSERT_TRUE(Manager().DeleteGroup(b->GetID()));

    EXPECT_EQ(GroupNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Manager().FindGroupByName("C")->GetSequence(), 1u);
    EXPECT_FALSE(loadedB->IsValid());
    std::vector<CameraInfo> rows;
    CameraSession::Query(rows, b->GetID());
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(StoredGroups().size(), 2u);
    const auto removals = groupRecorder.Take();
    EXPECT_EQ(removals.size(), 2u);
    for (const auto& removal : removals)
        EXPECT_EQ(removal.kind, IGroupObserver::kCameraRemoved);
    const auto notices = m_managerRecorder.Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, Kind::kGroupDeleted);
    EXPECT_EQ(Manager().GetCurrentCameraCount(), 1u);

    EXPECT_FALSE(Manager().DeleteGroup(b->GetID()));
    EXPECT_EQ(LastCode(), 211);
    (void)a;
}

TEST_F(GroupManagerTest, ADeletedGroupRefusesChangesWithCode2ButStillAnswers)
{
    auto group = NewGroup("Gone");
    ASSERT_TRUE(Manager().DeleteGroup(group->GetID()));

    CCameraGroup::CameraList cameras;
    const struct
    {
        const char* what;
        bool refused;
    } cases[] = {
        {"rename", !group->SetName("Other")},
        {"list cameras", !group->GetAllCameras(cameras)},
        {"set sequence", !group->SetSequence(3)},
        {"create a camera", !group->CreateCamera(static_cast<IAbstractChannel*>(nullptr), 0)},
        {"delete all alarm inputs", !group->DeleteAllAlarmInputs(false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(c.refused);
    }
    Foundry::Error::SetLastError({0, 0});
    EXPECT_FALSE(group->SaveElementsOrders());
    EXPECT_EQ(LastCode(), 2);
    EXPECT_EQ(group->GetName(), "Gone");
    EXPECT_EQ(group->GetSequence(), ~std::uint64_t(0));
    EXPECT_EQ(group->GetCurrentCameraCount(), 0u);
    EXPECT_FALSE(group->FindCameraByID(1));
}

TEST_F(GroupManagerTest, RenamingChecksOtherGroupsAndAnnouncesRealChanges)
{
    auto a = NewGroup("A");
    NewGroup("B");
    CGroupRecorder recorder;
    a->RegisterObserver(&recorder);

    EXPECT_TRUE(a->SetName("A"));
    EXPECT_TRUE(recorder.Take().empty());

    EXPECT_FALSE(a->SetName("B"));
    EXPECT_EQ(LastCode(), 210);

    EXPECT_TRUE(a->SetName("b"));
    const auto notices = recorder.Take();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, IGroupObserver::kNameChanged);
    EXPECT_EQ(notices[0].name, "b");
    EXPECT_EQ(notices[0].cameraID, IGroupObserver::kNoID);
    EXPECT_EQ(notices[0].position, IGroupObserver::kNoPosition);
    EXPECT_EQ(StoredGroups().at(0).Name, "b");
    a->SyncUnregisterObserver(&recorder);
}

TEST_F(GroupManagerTest, FindsGroupsByNameAndKind)
{
    auto ordinary = NewGroup("Gate");
    auto thirdParty = NewGroup("Gate cams", true);

    EXPECT_EQ(Manager().FindGroupByNameAndIsThirdParty("Gate", false), ordinary);
    EXPECT_FALSE(Manager().FindGroupByNameAndIsThirdParty("Gate", true));
    EXPECT_EQ(Manager().FindGroupByNameAndIsThirdParty("Gate cams", true), thirdParty);
    EXPECT_TRUE(Manager().IsNameExisted("Gate", thirdParty->GetID()));
    EXPECT_FALSE(Manager().IsNameExisted("Gate", ordinary->GetID()));
}

TEST(GroupManagerNamesTest, NumberedNamesAddTheNumberUnlessItIsZero)
{
    EXPECT_EQ(CGroupManager::CreatGroupBySize(0, "Door"), "Door");
    EXPECT_EQ(CGroupManager::CreatGroupBySize(12, "Door"), "Door_12");
}

// The groups a start builds over its splash waits: what it then shows is what
// a load from the database shows, whatever was written between the two.
struct AheadCase
{
    const char* what;
    std::function<void(std::uint32_t lobby, std::uint32_t yard)> write;
};

void PrintTo(const AheadCase& test, std::ostream* out)
{
    *out << test.what;
}

class GroupsAheadTest : public GroupManagerTest, public ::testing::WithParamInterface<AheadCase>
{
protected:
    void SetUp() override
    {
        GroupManagerTest::SetUp();
        m_lobby = NewGroup("Lobby")->GetID();
        m_yard = NewGroup("Yard")->GetID();
        StoreCamera(1, m_lobby, 0, "chan-1");
        StoreCamera(2, m_lobby, 1, "chan-2");
        StoreCamera(3, m_yard, 0, "chan-3");
        Manager().UninitManager();
    }

    // Each group with its cameras, and who holds each channel.
    static std::vector<std::string> Shown()
    {
        std::vector<std::string> shown;
        CGroupManager::GroupList groups;
        Manager().GetAllGroups(groups);
        for (const auto& group : groups) {
            std::string line = group->GetName() + ":";
            for (std::uint32_t id : CameraIDs(*group))
                line += " " + std::to_string(id);
            shown.push_back(line);
        }
        for (int channel = 1; channel <= 4; ++channel) {
            CGroupManager::GroupPtr group;
            CGroupManager::CameraPtr camera;
            const std::string guid = "chan-" + std::to_string(channel);
            shown.push_back(guid + " in " +
                            (Manager().FindGroupAndCameraByIChannelGUID(group, camera, guid, "plugin.marb")
                                 ? group->GetName() + "/" + std::to_string(camera->GetID())
                                 : std::string("none")));
        }
        return shown;
    }

    std::uint32_t m_lobby = 0;
    std::uint32_t m_yard = 0;
};

TEST_P(GroupsAheadTest, TheTreeIsTheStoredOne)
{
    Manager().PrepareAhead();
    Manager().SettleAhead();
    GetParam().write(m_lobby, m_yard);
    Manager().InitManager();
    const std::vector<std::string> ahead = Shown();

    Restart();
    EXPECT_EQ(ahead, Shown());
}

INSTANTIATE_TEST_SUITE_P(
    WritesAfterTheBuild, GroupsAheadTest,
    ::testing::Values(AheadCase{"nothing written", [](std::uint32_t, std::uint32_t) {}},
                      AheadCase{"a camera removed", [](std::uint32_t, std::uint32_t) { CameraSession::Remove(2); }},
                      AheadCase{"a camera added",
                                [](std::uint32_t, std::uint32_t yard) {
                                    CameraInfo row;
                                    row.ID = 4;
                                    row.GroupID = yard;
                                    row.PID = "plugin.marb";
                                    row.Sequence = 1;
                                    row.ChannelGUID = "chan-4";
                                    CameraSession::Insert(row);
                                }},
                      AheadCase{"a camera moved",
                                [](std::uint32_t, std::uint32_t yard) { CameraSession::UpdateGroupID(yard, 1); }},
                      AheadCase{"a group removed",
                                [](std::uint32_t, std::uint32_t yard) { GroupSession::Remove(yard); }}),
    [](const ::testing::TestParamInfo<AheadCase>& info) {
        std::string name = info.param.what;
        for (char& c : name)
            c = c == ' ' ? '_' : c;
        return name;
    });

TEST_F(GroupsAheadTest, ARowTheTreeRefusesIsLoggedOnceWhenTheTreeLoads)
{
    StoreCamera(5, m_yard, 1, "chan-5", "plugin.marb", 7);
    LogCapture log;
    Manager().PrepareAhead();
    Manager().SettleAhead();
    EXPECT_FALSE(log.Contains("unknown kind")) << "nothing is said over the waits";

    Manager().InitManager();

    const std::string text = log.Text();
    const std::string line = "Camera row 5 has the unknown kind 7";
    ASSERT_NE(text.find(line), std::string::npos);
    EXPECT_EQ(text.find(line, text.find(line) + 1), std::string::npos);
    EXPECT_EQ(CameraIDs(*Manager().FindGroupByID(m_yard)), std::vector<std::uint32_t>{3});
}

}  // namespace group_manager_test
}  // namespace corvane::test
