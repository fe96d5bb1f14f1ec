#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"

namespace corvane::test {
namespace group_session_test {

GroupInfo MakeGroup(std::uint32_t id, const std::string& name, std::int32_t isThirdParty = 0)
{
    GroupInfo group;
    group.ID = id;
    group.Name = name;
    group.IsThirdParty = isThirdParty;
    return group;
}

CameraInfo MakeCamera(std::uint32_t id, std::uint32_t groupId)
{
    CameraInfo camera;
    camera.ID = id;
    camera.GroupID = groupId;
    camera.Name = "Camera " + std::to_string(id);
    return camera;
}

std::vector<std::uint32_t> QueriedIDs()
{
    std::vector<GroupInfo> groups;
    GroupSession::Query(groups);
    std::vector<std::uint32_t> ids;
    for (const GroupInfo& group : groups)
        ids.push_back(group.ID);
    return ids;
}

using GroupSessionTest = DatabaseTest;

TEST_F(GroupSessionTest, EmptyTableHasNoGroupsAndMaxIDZero)
{
    std::vector<GroupInfo> groups;
    GroupSession::Query(groups);
    EXPECT_TRUE(groups.empty());
    EXPECT_EQ(GroupSession::QueryMaxID(), 0);
}

TEST_F(GroupSessionTest, InsertedGroupReadsBackWithItsApostropheAndDefaultSequence)
{
    GroupSession::Insert(MakeGroup(1, "Lobby's Doors", 1));

    std::vector<GroupInfo> groups;
    GroupSession::Query(groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].ID, 1u);
    EXPECT_EQ(groups[0].Name, "Lobby's Doors");
    EXPECT_EQ(groups[0].IsThirdParty, 1);
    EXPECT_EQ(groups[0].Sequence, -1);  // the table's default until the positions are saved
    EXPECT_EQ(StoredText("SELECT Name FROM Grouping WHERE ID = 1"), "Lobby's Doors");
    EXPECT_EQ(GroupSession::QueryMaxID(), 1);
}

TEST_F(GroupSessionTest, QueryOrdersBySequenceThenByCreation)
{
    GroupSession::Insert(MakeGroup(1, "A"));
    GroupSession::Insert(MakeGroup(2, "B"));
    GroupSession::Insert(MakeGroup(3, "C"));
    GroupSession::UpdateSequence(2, 1);
    GroupSession::UpdateSequence(0, 2);
    GroupSession::UpdateSequence(1, 3);
    EXPECT_EQ(QueriedIDs(), (std::vector<std::uint32_t>{2, 3, 1}));

    // Groups created since the positions were last saved come first, oldest first.
    GroupSession::Insert(MakeGroup(5, "E"));
    GroupSession::Insert(MakeGroup(4, "D"));
    EXPECT_EQ(QueriedIDs(), (std::vector<std::uint32_t>{4, 5, 2, 3, 1}));
}

TEST_F(GroupSessionTest, RemoveDeletesOnlyTheGroupRow)
{
    GroupSession::Insert(MakeGroup(1, "A"));
    GroupSession::Insert(MakeGroup(2, "B"));
    CameraSession::Insert(MakeCamera(7, 1));

    GroupSession::Remove(1);
    GroupSession::Remove(99);  // no such row: nothing changes

    EXPECT_EQ(QueriedIDs(), (std::vector<std::uint32_t>{2}));
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].ID, 7u);
}

// Rows written through other sessions between GroupSession's Begin and Commit
// belong to that one transaction: another connection sees none of them until
// the commit, then all of them.
TEST_F(GroupSessionTest, TransactionCoversEveryEntityTable)
{
    Rowkeep::CSQLite3Conn observer;
    observer.Open(EntityDB().GetFilePath(), true, std::string());
    const auto countRows = [&observer](const std::string& table) {
        Rowkeep::CSQLite3Recordset rs;
        observer.Execute("SELECT COUNT(*) FROM " + table, rs);
        return rs.GetInt(0);
    };

    GroupSession::Begin();
    GroupSession::Insert(MakeGroup(1, "A"));
    CameraSession::Insert(MakeCamera(1, 1));
    AlarmInputNodeSession::Insert(AlarmInputNodeInfo(1, 1, "Input", 3, "PID", "GUID"));
    EXPECT_EQ(countRows("Grouping") + countRows("Camera") + countRows("AlarmInputNode"), 0);
    GroupSession::Commit();

    EXPECT_EQ(countRows("Grouping"), 1);
    EXPECT_EQ(countRows("Camera"), 1);
    EXPECT_EQ(countRows("AlarmInputNode"), 1);
}

TEST_F(GroupSessionTest, OtherThreadWaitsForTheTransactionInsteadOfJoiningIt)
{
    std::atomic<bool> aboutToInsert{false};
    std::atomic<bool> inserted{false};

    GroupSession::Begin();
    GroupSession::Insert(MakeGroup(1, "A"));
    std::thread other([&] {
        aboutToInsert = true;
        CameraSession::Insert(MakeCamera(2, 1));
        inserted = true;
    });
    while (!aboutToInsert)
        std::this_thread::yield();
    // Gives the other thread the chance to run its statement if it could.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));

    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 1);
    EXPECT_TRUE(cameras.empty()) << "the other thread's row joined this transaction";
    EXPECT_FALSE(inserted);
    GroupSession::Commit();
    other.join();

    CameraSession::Query(cameras, 1);
    ASSERT_EQ(cameras.size(), 1u);
    EXPECT_EQ(cameras[0].ID, 2u);
}

}  // namespace group_session_test
}  // namespace corvane::test
