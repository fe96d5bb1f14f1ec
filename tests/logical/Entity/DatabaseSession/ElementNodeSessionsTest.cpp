#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"
#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"
#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

namespace corvane::test {
namespace element_node_sessions_test {

// What the tests need to know of one node table: its session, record, the
// names of its element columns and whether Insert writes Sequence.
template <class SessionT, class InfoT, std::uint32_t InfoT::*AbsID, std::string InfoT::*GUID>
struct NodeTable
{
    using Session = SessionT;
    using Info = InfoT;

    static std::uint32_t& Abs(Info& node) { return node.*AbsID; }
    static std::string& Guid(Info& node) { return node.*GUID; }

    static Info Make(std::uint32_t id, std::uint32_t groupId, const std::string& name = "Node")
    {
        Info node;
        node.ID = id;
        node.GroupID = groupId;
        node.Name = name;
        return node;
    }

    static std::vector<Info> Query(std::uint32_t groupId)
    {
        std::vector<Info> nodes;
        Session::Query(nodes, groupId);
        return nodes;
    }

    static std::vector<std::uint32_t> QueriedIDs(std::uint32_t groupId)
    {
        std::vector<std::uint32_t> ids;
        for (const Info& node : Query(groupId))
            ids.push_back(node.ID);
        return ids;
    }
};

struct AlarmOutputNodes : NodeTable<AlarmOutputNodeSession, AlarmOutputNodeInfo, &AlarmOutputNodeInfo::AbsAlarmOutputID,
                                    &AlarmOutputNodeInfo::AlarmOutputGUID>
{
    static constexpr const char* kTable = "AlarmOutputNode";
    static constexpr bool kInsertWritesSequence = false;
};

struct ChannelControllerNodes
    : NodeTable<ChannelControllerNodeSession, ChannelControllerNodeInfo, &ChannelControllerNodeInfo::AbsControllerID,
                &ChannelControllerNodeInfo::ControllerGUID>
{
    static constexpr const char* kTable = "ChannelControllerNode";
    static constexpr bool kInsertWritesSequence = false;
};

struct DoorNodes
    : NodeTable<ACSDoorNodeSession, ACSDoorNodeInfo, &ACSDoorNodeInfo::AbsDoorID, &ACSDoorNodeInfo::DoorGUID>
{
    static constexpr const char* kTable = "DoorNode";
    static constexpr bool kInsertWritesSequence = false;
};

struct AlarmInputNodes : NodeTable<AlarmInputNodeSession, AlarmInputNodeInfo, &AlarmInputNodeInfo::AbsAlarmInputID,
                                   &AlarmInputNodeInfo::AlarmInputGUID>
{
    static constexpr const char* kTable = "AlarmInputNode";
    static constexpr bool kInsertWritesSequence = false;
};

struct RegionNodes
    : NodeTable<RegionNodeSession, RegionNodeInfo, &RegionNodeInfo::AbsRegionID, &RegionNodeInfo::RegionGUID>
{
    static constexpr const char* kTable = "RegionNode";
    static constexpr bool kInsertWritesSequence = true;
};

template <class Table>
class ElementNodeSessionTest : public DatabaseTest
{
};

using NodeTables = ::testing::Types<AlarmOutputNodes, ChannelControllerNodes, DoorNodes, AlarmInputNodes, RegionNodes>;
TYPED_TEST_SUITE(ElementNodeSessionTest, NodeTables);

TYPED_TEST(ElementNodeSessionTest, EmptyTableHasNoNodesAndMaxIDZero)
{
    EXPECT_TRUE(TypeParam::Query(1).empty());
    EXPECT_EQ(TypeParam::Session::QueryMaxID(), 0);
}

TYPED_TEST(ElementNodeSessionTest, TextsWithApostrophesAndNoneIDsReadBackUnchanged)
{
    auto node = TypeParam::Make(3, 1, "Hall's Door");
    TypeParam::Abs(node) = 0xFFFFFFFF;
    TypeParam::Guid(node) = "guid'1";
    node.PID = "plugin'x";
    TypeParam::Session::Insert(node);

    const auto nodes = TypeParam::Query(1);
    ASSERT_EQ(nodes.size(), 1u);
    auto read = nodes[0];
    EXPECT_EQ(read.ID, 3u);
    EXPECT_EQ(read.GroupID, 1u);
    EXPECT_EQ(read.Name, "Hall's Door");
    EXPECT_EQ(TypeParam::Abs(read), 0xFFFFFFFFu);
    EXPECT_EQ(TypeParam::Guid(read), "guid'1");
    EXPECT_EQ(read.PID, "plugin'x");
    EXPECT_EQ(TypeParam::Session::QueryMaxID(), 3);
}

TYPED_TEST(ElementNodeSessionTest, InsertWritesSequenceOnlyWhereTheTableSaysSo)
{
    auto node = TypeParam::Make(1, 1);
    node.Sequence = 4;
    TypeParam::Session::Insert(node);

    const auto nodes = TypeParam::Query(1);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].Sequence, TypeParam::kInsertWritesSequence ? 4 : -1);
}

TYPED_TEST(ElementNodeSessionTest, QueryReturnsOnlyTheGroupInSequenceOrder)
{
    for (std::uint32_t id = 1; id <= 4; ++id)
        TypeParam::Session::Insert(TypeParam::Make(id, id == 3 ? 8 : 7));
    TypeParam::Session::UpdateSequence(2, 1);
    TypeParam::Session::UpdateSequence(0, 2);
    TypeParam::Session::UpdateSequence(1, 4);
    TypeParam::Session::Insert(TypeParam::Make(6, 7));  // no position saved yet: -1, first
    TypeParam::Session::Insert(TypeParam::Make(5, 7));

    EXPECT_EQ(TypeParam::QueriedIDs(7), (std::vector<std::uint32_t>{5, 6, 2, 4, 1}));
    EXPECT_EQ(TypeParam::QueriedIDs(8), (std::vector<std::uint32_t>{3}));
}

TYPED_TEST(ElementNodeSessionTest, StoredOverlongPluginIDReadsBackCut)
{
    TypeParam::Session::Insert(TypeParam::Make(1, 1));
    EntityDB().Execute(std::string("UPDATE ") + TypeParam::kTable + " SET PID = ?", {std::string(600, 'p')});

    const auto nodes = TypeParam::Query(1);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_EQ(nodes[0].PID, std::string(512, 'p'));
}

TYPED_TEST(ElementNodeSessionTest, RemoveDeletesOneRowAndIgnoresUnknownIDs)
{
    TypeParam::Session::Insert(TypeParam::Make(1, 1));
    TypeParam::Session::Insert(TypeParam::Make(2, 1));

    TypeParam::Session::Remove(2);
    TypeParam::Session::Remove(77);

    EXPECT_EQ(TypeParam::QueriedIDs(1), (std::vector<std::uint32_t>{1}));
}

TEST(ElementNodeInfoTest, ConstructorsTakeTheTextsInTheirTablesOrder)
{
    const AlarmOutputNodeInfo output(1, 2, "Out", 3, "G", "P");
    EXPECT_EQ(output.AlarmOutputGUID, "G");
    EXPECT_EQ(output.PID, "P");
    EXPECT_EQ(output.Sequence, -1);

    const RegionNodeInfo region(1, 2, "Zone", 3, "G", "P");
    EXPECT_EQ(region.PID, "G");
    EXPECT_EQ(region.RegionGUID, "P");
    EXPECT_EQ(region.Sequence, -1);

    const AlarmInputNodeInfo input(1, 2, std::string(130, 'n'), 3, std::string(520, 'p'), std::string(70, 'g'));
    EXPECT_EQ(input.Name, std::string(128, 'n'));
    EXPECT_EQ(input.PID, std::string(512, 'p'));
    EXPECT_EQ(input.AlarmInputGUID, std::string(64, 'g'));
    EXPECT_FALSE(input.IsSubsystem);
}

using AlarmInputNodeSessionTest = DatabaseTest;

TEST_F(AlarmInputNodeSessionTest, AnyNonZeroFlagReadsTrueAndIsWrittenAsOne)
{
    AlarmInputNodeSession::Insert(AlarmInputNodeInfo(1, 1, "In", 3, "P", "G"));
    EntityDB().Execute("UPDATE AlarmInputNode SET IsSubsystem = 5 WHERE ID = 1");

    std::vector<AlarmInputNodeInfo> nodes;
    AlarmInputNodeSession::Query(nodes, 1);
    ASSERT_EQ(nodes.size(), 1u);
    EXPECT_TRUE(nodes[0].IsSubsystem);

    AlarmInputNodeInfo copy = nodes[0];
    copy.ID = 2;
    AlarmInputNodeSession::Insert(copy);
    EXPECT_EQ(StoredInt("SELECT IsSubsystem FROM AlarmInputNode WHERE ID = 2"), 1);
}

}  // namespace element_node_sessions_test
}  // namespace corvane::test
