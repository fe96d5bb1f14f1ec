#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"

namespace corvane::test {
namespace decode_output_node_session_test {

using DecodeOutputNodeSessionTest = DatabaseTest;

std::vector<DecodeOutputNodeInfo> QueryGroup(unsigned int groupId)
{
    std::vector<DecodeOutputNodeInfo> nodes;
    DecodeOutputNodeSession::Query(nodes, groupId);
    return nodes;
}

TEST_F(DecodeOutputNodeSessionTest, RowsRoundTripInSequenceOrderPerGroup)
{
    EXPECT_EQ(DecodeOutputNodeSession::QueryMaxID(), 0);
    DecodeOutputNodeInfo first(1, 5, "Wall 'A'", 0xFFFFFFFF, "plugin");
    first.IsSubsystem = true;
    DecodeOutputNodeSession::Insert(first);
    DecodeOutputNodeSession::Insert(DecodeOutputNodeInfo(2, 5, "Wall B", 3, "plugin"));
    DecodeOutputNodeSession::Insert(DecodeOutputNodeInfo(3, 6, "Elsewhere", 4, "plugin"));
    DecodeOutputNodeSession::UpdateSequence(1, 1);
    DecodeOutputNodeSession::UpdateSequence(0, 2);

    const std::vector<DecodeOutputNodeInfo> nodes = QueryGroup(5);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0].ID, 2u);
    EXPECT_EQ(nodes[1].ID, 1u);
    EXPECT_EQ(nodes[1].Name, "Wall 'A'");
    EXPECT_EQ(nodes[1].AbsDecodeOutputID, 0xFFFFFFFFu);
    EXPECT_TRUE(nodes[1].IsSubsystem);
    EXPECT_FALSE(nodes[0].IsSubsystem);
    EXPECT_EQ(DecodeOutputNodeSession::QueryMaxID(), 3);
}

TEST_F(DecodeOutputNodeSessionTest, UpdatesAndRemoveTouchOnlyTheirRow)
{
    DecodeOutputNodeSession::Insert(DecodeOutputNodeInfo(1, 5, "One", 1, "plugin"));
    DecodeOutputNodeSession::Insert(DecodeOutputNodeInfo(2, 5, "Two", 2, "plugin"));
    DecodeOutputNodeSession::UpdateName(std::string(200, 'n'), 1);
    DecodeOutputNodeSession::UpdateGroupID(7, 2);

    std::vector<DecodeOutputNodeInfo> group5 = QueryGroup(5);
    ASSERT_EQ(group5.size(), 1u);
    EXPECT_EQ(group5[0].Name, std::string(128, 'n'));
    ASSERT_EQ(QueryGroup(7).size(), 1u);
    EXPECT_EQ(QueryGroup(7)[0].Name, "Two");

    DecodeOutputNodeSession::Remove(1);
    EXPECT_TRUE(QueryGroup(5).empty());
    EXPECT_EQ(QueryGroup(7).size(), 1u);
}

}  // namespace decode_output_node_session_test
}  // namespace corvane::test
