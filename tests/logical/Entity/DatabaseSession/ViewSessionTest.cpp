#include <gtest/gtest.h>

#include "DatabaseTest.h"
#include "EntityRows.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace view_session_test {

constexpr std::uint32_t kEmpty = 0xFFFFFFFF;

ViewStruct MakeView(std::uint32_t id, const std::string& name = "View")
{
    ViewStruct view;
    view.ID = id;
    view.Name = name;
    view.ViewType = View::CustomView;
    view.SplitType = View::SplitType(6);
    return view;
}

std::vector<ViewStruct> QueryViews()
{
    std::vector<ViewStruct> views;
    ViewSession::Query(views);
    return views;
}

std::string EmptySlots(int count)
{
    std::string text;
    for (int slot = 0; slot < count; ++slot)
        text += ",-1";
    return text;
}

using ViewSessionTest = DatabaseTest;

TEST_F(ViewSessionTest, EmptyTablesHaveNoViewsAndMaxIDZero)
{
    EXPECT_TRUE(QueryViews().empty());
    EXPECT_EQ(ViewSession::QueryMaxID(), 0);
    EXPECT_EQ(CustomSplitSession::QueryMaxID(), 0);
}

TEST_F(ViewSessionTest, CameraListIsStoredAsSixtyFourNumbersAndReadBack)
{
    ViewStruct view = MakeView(1, "Hall's Wall");
    view.CameraIDs[0] = 12;
    view.CameraIDs[1] = 7;
    ViewSession::Insert(view);

    EXPECT_EQ(StoredText("SELECT CameraIDs FROM ViewInfo WHERE ID = 1"), "12,7" + EmptySlots(62));
    EXPECT_EQ(StoredInt("SELECT CustomSplitID FROM ViewInfo WHERE ID = 1"), -1);
    const auto views = QueryViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].ID, 1u);
    EXPECT_EQ(views[0].Name, "Hall's Wall");
    EXPECT_EQ(views[0].ViewType, View::CustomView);
    EXPECT_EQ(views[0].SplitType, 6);
    EXPECT_EQ(views[0].CameraIDs, view.CameraIDs);
    EXPECT_EQ(views[0].CustomSplit.ID, kEmpty);
    EXPECT_EQ(ViewSession::QueryMaxID(), 1);
}

TEST_F(ViewSessionTest, CameraListOfAnotherLengthIsStoredAsSixtyFourSlots)
{
    ViewStruct shortList = MakeView(1);
    shortList.CameraIDs = {3};
    ViewSession::Insert(shortList);
    EXPECT_EQ(StoredText("SELECT CameraIDs FROM ViewInfo WHERE ID = 1"), "3" + EmptySlots(63));

    LogCapture log;
    std::vector<unsigned int> longList(70, 5);
    ViewSession::UpdateCameraIDs(longList, 1);
    EXPECT_EQ(QueryViews().at(0).CameraIDs, std::vector<std::uint32_t>(64, 5));
    EXPECT_TRUE(log.Contains("70 camera slots")) << log.Text();
}

struct StoredCameraIDsCase
{
    const char* stored;
    std::vector<std::uint32_t> read;
    bool logsError;
};

TEST_F(ViewSessionTest, StoredCameraListsReadSafely)
{
    const std::string seventy = "1" + std::string(",2") + EmptySlots(68);
    const StoredCameraIDsCase cases[] = {
        {"", {}, false},
        {"3,,5,", {3, 5}, false},
        {"4294967295,-1,0", {kEmpty, kEmpty, 0}, false},
        {" 8 ,9", {8, 9}, false},
        {"x,6", {6}, true},                                // not a number: skipped
        {"12abc,6", {6}, true},                            // trailing junk: skipped
        {"7,-,8", {7, 8}, true},                           // a lone sign is no number
        {"99999999999999999999999,2", {kEmpty, 2}, true},  // beyond any range: an empty slot
        {"4294967296,-2147483649", {kEmpty, kEmpty}, true},
    };
    for (const StoredCameraIDsCase& testCase : cases) {
        SCOPED_TRACE(testCase.stored);
        EntityDB().Execute("DELETE FROM ViewInfo");
        EntityDB().Execute("INSERT INTO ViewInfo (ID, Name, CameraIDs) VALUES (1, 'v', ?)", {testCase.stored});
        LogCapture log;

        const auto views = QueryViews();

        ASSERT_EQ(views.size(), 1u);
        EXPECT_EQ(views[0].CameraIDs, testCase.read);
        EXPECT_EQ(log.Contains("ERROR"), testCase.logsError) << log.Text();
    }
}

TEST_F(ViewSessionTest, StoredListOfMoreThanSixtyFourSlotsKeepsTheFirstSixtyFour)
{
    std::string stored = "1";
    for (int slot = 2; slot <= 70; ++slot)
        stored += "," + std::to_string(slot);
    EntityDB().Execute("INSERT INTO ViewInfo (ID, Name, CameraIDs) VALUES (1, 'v', ?)", {stored});
    LogCapture log;

    const auto cameraIds = QueryViews().at(0).CameraIDs;

    ASSERT_EQ(cameraIds.size(), 64u);
    EXPECT_EQ(cameraIds.front(), 1u);
    EXPECT_EQ(cameraIds.back(), 64u);
    EXPECT_TRUE(log.Contains("more than 64 slots")) << log.Text();
}

TEST_F(ViewSessionTest, LayoutIsReadOnlyForTheCustomSplitType)
{
    CustomSplitStruct split;
    split.ID = 9;
    split.GridNum = 2;
    split.GridPositions = {{0, 0, 1, 1}, {1, 0, 1, 1}};
    CustomSplitSession::Insert(split);

    ViewStruct fixed = MakeView(1);
    fixed.SplitType = View::SplitType(4);
    fixed.CustomSplit.ID = 9;  // stale: split type 4 has no layout
    ViewSession::Insert(fixed);
    ViewStruct custom = MakeView(2);
    custom.SplitType = View::SplitCustom;
    custom.CustomSplit.ID = 9;
    ViewSession::Insert(custom);
    ViewStruct missing = MakeView(3);
    missing.SplitType = View::SplitCustom;
    missing.CustomSplit.ID = 10;  // no such row
    ViewSession::Insert(missing);

    const auto views = QueryViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0].CustomSplit.ID, kEmpty);
    EXPECT_TRUE(views[0].CustomSplit.GridPositions.empty());
    EXPECT_EQ(views[1].CustomSplit.ID, 9u);
    EXPECT_EQ(views[1].CustomSplit.GridNum, 2);
    EXPECT_EQ(views[1].CustomSplit.GridPositions, split.GridPositions);
    EXPECT_EQ(views[2].CustomSplit.ID, kEmpty);
    EXPECT_EQ(views[2].CustomSplit.GridNum, 0);
}

TEST_F(ViewSessionTest, RemoveLeavesTheLayoutRow)
{
    CustomSplitStruct split;
    split.ID = 1;
    CustomSplitSession::Insert(split);
    ViewStruct view = MakeView(1);
    view.SplitType = View::SplitCustom;
    view.CustomSplit.ID = 1;
    ViewSession::Insert(view);
    ViewSession::Insert(MakeView(2));

    ViewSession::Remove(1);
    ViewSession::Remove(50);

    const auto views = QueryViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].ID, 2u);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 1);
}

}  // namespace view_session_test
}  // namespace corvane::test
