#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace custom_split_session_test {

CustomSplitStruct MakeSplit(std::uint32_t id, std::vector<GridPosition> positions)
{
    CustomSplitStruct split;
    split.ID = id;
    split.GridNum = static_cast<std::int32_t>(positions.size());
    split.RowStretch = 3;
    split.ColumnStretch = -2;
    split.GridPositions = std::move(positions);
    return split;
}

void ExpectSameSplit(const CustomSplitStruct& read, const CustomSplitStruct& written)
{
    EXPECT_EQ(read.ID, written.ID);
    EXPECT_EQ(read.GridNum, written.GridNum);
    EXPECT_EQ(read.RowStretch, written.RowStretch);
    EXPECT_EQ(read.ColumnStretch, written.ColumnStretch);
    EXPECT_EQ(read.GridPositions, written.GridPositions);
}

using CustomSplitSessionTest = DatabaseTest;

TEST_F(CustomSplitSessionTest, PositionsAreStoredAsTextAndReadBack)
{
    const CustomSplitStruct split = MakeSplit(4, {{0, 0, 2, 2}, {2, 0, 1, 1}, {-1, 7, 0, 3}});
    const CustomSplitStruct empty = MakeSplit(5, {});
    CustomSplitSession::Insert(split);
    CustomSplitSession::Insert(empty);

    EXPECT_EQ(StoredText("SELECT GridPositions FROM CustomSplit WHERE ID = 4"), "0,0,2,2;2,0,1,1;-1,7,0,3");
    EXPECT_EQ(StoredText("SELECT GridPositions FROM CustomSplit WHERE ID = 5"), "");
    CustomSplitStruct read;
    CustomSplitSession::Query(read, 4);
    ExpectSameSplit(read, split);

    std::vector<CustomSplitStruct> all;
    CustomSplitSession::Query(all);
    ASSERT_EQ(all.size(), 2u);
    ExpectSameSplit(all[0], split);
    ExpectSameSplit(all[1], empty);
    EXPECT_EQ(CustomSplitSession::QueryMaxID(), 5);
}

TEST_F(CustomSplitSessionTest, QueryOfAMissingRowLeavesTheRecord)
{
    CustomSplitStruct record = MakeSplit(1, {{1, 2, 3, 4}});

    CustomSplitSession::Query(record, 8);

    ExpectSameSplit(record, MakeSplit(1, {{1, 2, 3, 4}}));
}

TEST_F(CustomSplitSessionTest, UpdateRewritesTheRecordsRowAndRemoveDeletesIt)
{
    CustomSplitSession::Insert(MakeSplit(1, {{0, 0, 1, 1}}));
    CustomSplitSession::Insert(MakeSplit(2, {{0, 0, 1, 1}}));
    const CustomSplitStruct changed = MakeSplit(2, {{0, 0, 1, 2}, {1, 0, 1, 1}});

    CustomSplitSession::Update(changed);
    CustomSplitSession::Remove(1);
    CustomSplitSession::Remove(30);

    std::vector<CustomSplitStruct> all;
    CustomSplitSession::Query(all);
    ASSERT_EQ(all.size(), 1u);
    ExpectSameSplit(all[0], changed);
}

struct StoredPositionsCase
{
    const char* stored;
    std::vector<GridPosition> read;
    bool logsError;
};

TEST_F(CustomSplitSessionTest, StoredPositionsReadSafely)
{
    const StoredPositionsCase cases[] = {
        {"", {}, false},
        {"1,2,3,4,5;;6,7,8,9;", {{1, 2, 3, 4}, {6, 7, 8, 9}}, false},  // extra numbers ignored
        {" 1, 2,3 ,4 ;-5,0,1,1", {{1, 2, 3, 4}, {-5, 0, 1, 1}}, false},
        {"1,2,3;4,5,6,7", {{4, 5, 6, 7}}, true},  // too few numbers
        {",,,;1,2,3,4", {{1, 2, 3, 4}}, true},    // no numbers at all
        {"a,b,c,d;1,x,3,4;1,2,3,4", {{1, 2, 3, 4}}, true},
        {"1,2,3,4 junk;5,6,7,8", {{5, 6, 7, 8}}, true},
        {"2147483648,0,1,1;-2147483648,0,1,1", {{-2147483647 - 1, 0, 1, 1}}, true},  // beyond 32 bits
        {"99999999999999999999999,0,1,1", {}, true},
    };
    for (const StoredPositionsCase& testCase : cases) {
        SCOPED_TRACE(testCase.stored);
        EntityDB().Execute("DELETE FROM CustomSplit");
        EntityDB().Execute("INSERT INTO CustomSplit (ID, GridPositions) VALUES (1, ?)", {testCase.stored});
        LogCapture log;

        CustomSplitStruct read;
        CustomSplitSession::Query(read, 1);

        EXPECT_EQ(read.ID, 1u);
        EXPECT_EQ(read.GridPositions, testCase.read);
        EXPECT_EQ(log.Contains("ERROR"), testCase.logsError) << log.Text();
    }
}

}  // namespace custom_split_session_test
}  // namespace corvane::test
