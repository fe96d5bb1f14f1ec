#include "logical/Entity/DatabaseSession/CameraRowsAhead.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DatabaseTest.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"

namespace corvane::test {
namespace camera_rows_ahead_test {

constexpr std::uint32_t kNoGroup = 0xFFFFFFFF;

void Store(std::uint32_t id, std::uint32_t groupId, std::int32_t sequence)
{
    CameraInfo camera;
    camera.ID = id;
    camera.GroupID = groupId;
    camera.Sequence = sequence;
    camera.Name = "Camera " + std::to_string(id);
    camera.ChannelGUID = "channel-" + std::to_string(id);
    CameraSession::Insert(camera);
}

std::vector<std::string> Described(const std::vector<CameraInfo>& cameras)
{
    std::vector<std::string> rows;
    for (const CameraInfo& camera : cameras)
        rows.push_back(std::to_string(camera.ID) + " " + camera.Name + " " + camera.ChannelGUID + " " +
                       std::to_string(camera.GroupID) + " " + std::to_string(camera.Sequence));
    return rows;
}

std::vector<std::string> QueriedFrom(std::uint32_t groupId)
{
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, groupId);
    return Described(cameras);
}

// Groups out of order, sequences out of order and shared, a group of none
// and one with no cameras at all.
class CameraRowsAheadTest : public DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        Store(1, 7, 2);
        Store(2, 3, 0);
        Store(3, 7, 0);
        Store(4, 7, 2);
        Store(5, kNoGroup, 1);
        Store(6, 3, -1);
        Store(7, 7, 1);
    }

    const std::vector<std::uint32_t> m_groups{3, 7, kNoGroup, 11};
};

TEST_F(CameraRowsAheadTest, EachGroupGetsOnceWhatItsOwnQueryReads)
{
    CCameraRowsAhead ahead;
    ahead.Start();
    ahead.Settle();
    for (const std::uint32_t group : m_groups) {
        SCOPED_TRACE(group);
        std::vector<CameraInfo> taken;
        ASSERT_TRUE(ahead.Take(AsColumn(group), taken));
        EXPECT_EQ(Described(taken), QueriedFrom(group));
        std::vector<CameraInfo> again;
        EXPECT_FALSE(ahead.Take(AsColumn(group), again));
    }
}

TEST_F(CameraRowsAheadTest, NothingIsHandedOverOnceTheDatabaseChanged)
{
    CCameraRowsAhead ahead;
    ahead.Start();
    ahead.Settle();
    std::vector<CameraInfo> first;
    ASSERT_TRUE(ahead.Take(AsColumn(3), first));
    CameraSession::UpdateName("Renamed", 1);
    std::vector<CameraInfo> taken;
    EXPECT_FALSE(ahead.Take(AsColumn(7), taken));
    EXPECT_TRUE(taken.empty());
    EXPECT_EQ(QueriedFrom(7).back(), "4 Camera 4 channel-4 7 2");
    EXPECT_EQ(QueriedFrom(7).front(), "3 Camera 3 channel-3 7 0");
    EXPECT_NE(QueriedFrom(7)[2].find("Renamed"), std::string::npos);
}

TEST_F(CameraRowsAheadTest, NothingIsHandedOverBeforeTheReadOrAfterTheDrop)
{
    CCameraRowsAhead ahead;
    std::vector<CameraInfo> taken;
    EXPECT_FALSE(ahead.Take(AsColumn(7), taken));
    ahead.Start();
    ahead.Drop();
    EXPECT_FALSE(ahead.Take(AsColumn(7), taken));
    EXPECT_TRUE(taken.empty());
}

// Rows are appended to what the caller holds, as the query appends them.
TEST_F(CameraRowsAheadTest, TakenRowsFollowWhatTheCallerHolds)
{
    CCameraRowsAhead ahead;
    ahead.Start();
    ahead.Settle();
    std::vector<CameraInfo> cameras;
    CameraSession::Query(cameras, 3);
    ASSERT_TRUE(ahead.Take(AsColumn(7), cameras));
    std::vector<std::string> expected = QueriedFrom(3);
    for (const std::string& row : QueriedFrom(7))
        expected.push_back(row);
    EXPECT_EQ(Described(cameras), expected);
}

}  // namespace camera_rows_ahead_test
}  // namespace corvane::test
