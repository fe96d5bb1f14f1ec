#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/DatabaseSession/EntityRows.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/GroupSession.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Entity/View.h"
#include "logical/Entity/ViewManager.h"

namespace corvane::test {
namespace view_test {

constexpr std::uint32_t kEmpty = View::kEmptySlot;
const View::SplitType kOne = View::SplitType(0);
const View::SplitType kFour = View::SplitType(1);
const View::SplitType kSixteen = View::SplitType(6);

using IDs = std::vector<std::uint32_t>;

// 1..count, distinct from empty slots.
IDs Cameras(std::uint32_t count, std::uint32_t first = 1)
{
    IDs ids;
    for (std::uint32_t id = first; id < first + count; ++id)
        ids.push_back(id);
    return ids;
}

// The list followed by empty slots up to the full slot count.
IDs Slots(IDs ids)
{
    ids.resize(View::kCameraSlotCount, kEmpty);
    return ids;
}

CustomSplitStruct Layout(std::int32_t gridNum, std::int32_t firstRow = 0)
{
    CustomSplitStruct layout;
    layout.GridNum = gridNum;
    layout.RowStretch = 2;
    layout.ColumnStretch = 3;
    for (std::int32_t cell = 0; cell < gridNum; ++cell)
        layout.GridPositions.push_back({firstRow + cell / 2, cell % 2, 1, 1});
    return layout;
}

class CRecordingViewObserver : public IViewObserver
{
public:
    void UpdateViewState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.push_back(param);
    }
    std::vector<Param> Take()
    {
        WaitForLoop(*CRunningLoops::Notify());
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_changes, {});
    }

private:
    std::mutex m_mutex;
    std::vector<Param> m_changes;
};

class ViewTest : public DatabaseTest
{
protected:
    // Declared first so that it outlives every view that may still notify it.
    CRecordingViewObserver m_observer;
    CRunningLoops m_loops;
    CViewManager m_manager;

    // The views go with the fixture, on this thread: nothing may still be
    // queued for them then.
    void TearDown() override
    {
        WaitForLoop(*CRunningLoops::Notify());
        DatabaseTest::TearDown();
    }

    Foundry::CScopedRefptr<CView> MakeView(View::SplitType splitType, const IDs& cameraIDs = {})
    {
        Foundry::CScopedRefptr<CView> view = m_manager.CreateView("Lobby", splitType, cameraIDs);
        EXPECT_TRUE(view);
        if (view)
            view->RegisterObserver(&m_observer);
        return view;
    }

    Foundry::CScopedRefptr<CView> MakeDefaultView()
    {
        m_manager.InitManager();
        CViewManager::ViewList views;
        m_manager.GetAllDefaultViews(views);
        EXPECT_FALSE(views.empty());
        views.at(0)->RegisterObserver(&m_observer);
        return views.at(0);
    }

    // The view as a fresh manager loads it from the database.
    static ViewStruct Reloaded(std::uint32_t viewID)
    {
        CViewManager reloaded;
        reloaded.InitManager();
        const Foundry::CScopedRefptr<CView> view = reloaded.FindViewByID(viewID);
        EXPECT_TRUE(view) << "view " << viewID << " was not stored";
        return view ? view->ToStruct() : ViewStruct();
    }

    static IDs ShownCameras(const CView& view)
    {
        IDs ids;
        view.GetCameraIDs(ids);
        return ids;
    }
};

void ExpectChange(const IViewObserver::Param& change, const CView& view, IViewObserver::ChangeKind kind,
                  const IDs& cameraIDs, const CustomSplitStruct& layout)
{
    EXPECT_EQ(change.viewID, view.GetID());
    EXPECT_EQ(change.kind, kind);
    EXPECT_EQ(change.name, view.GetName());
    EXPECT_EQ(change.splitType, view.GetSplitType());
    EXPECT_EQ(change.cameraIDs, cameraIDs);
    EXPECT_EQ(change.customSplit.ID, layout.ID);
    EXPECT_TRUE(CView::CompairCustomSplits(change.customSplit, layout));
}

TEST(ViewSplitTest, ValidSplitNumCountsTheWindowsOfFixedSplitsOnly)
{
    const std::pair<std::int32_t, std::size_t> cases[] = {
        {0, 1},    {1, 4},    {2, 6},   {3, 8},   {4, 9},   {5, 13},  {6, 16},   {7, 25},   {8, 32},
        {9, 36},   {10, 64},  {100, 4}, {101, 6}, {102, 7}, {103, 9}, {104, 12}, {105, 16}, {106, 24},
        {107, 36}, {108, 48}, {200, 0}, {11, 0},  {99, 0},  {109, 0}, {-1, 0},
    };
    for (const auto& [split, windows] : cases)
        EXPECT_EQ(CView::ValidSplitNum(View::SplitType(split)), windows) << "split " << split;
}

TEST(ViewSplitTest, LayoutsCompareByCountsAndCellsButNotByID)
{
    const CustomSplitStruct base = Layout(4);
    struct Case
    {
        const char* name;
        std::function<void(CustomSplitStruct&)> change;
        bool equal;
    };
    const Case cases[] = {
        {"same", [](CustomSplitStruct&) {}, true},
        {"other ID", [](CustomSplitStruct& l) { l.ID = 9; }, true},
        {"grid count", [](CustomSplitStruct& l) { l.GridNum = 5; }, false},
        {"row stretch", [](CustomSplitStruct& l) { l.RowStretch = 7; }, false},
        {"column stretch", [](CustomSplitStruct& l) { l.ColumnStretch = 7; }, false},
        {"cell row", [](CustomSplitStruct& l) { l.GridPositions[3].Row = 9; }, false},
        {"cell column", [](CustomSplitStruct& l) { l.GridPositions[3].Column = 9; }, false},
        {"cell row span", [](CustomSplitStruct& l) { l.GridPositions[3].RowSpan = 9; }, false},
        {"cell column span", [](CustomSplitStruct& l) { l.GridPositions[3].ColumnSpan = 9; }, false},
        {"extra cell", [](CustomSplitStruct& l) { l.GridPositions.push_back({}); }, false},
    };
    for (const Case& c : cases) {
        CustomSplitStruct other = base;
        c.change(other);
        EXPECT_EQ(CView::CompairCustomSplits(base, other), c.equal) << c.name;
        EXPECT_EQ(CView::CompairCustomSplits(other, base), c.equal) << c.name;
    }
}

TEST_F(ViewTest, RenameIsStoredAndAnnouncedWithTheShownCameras)
{
    const auto view = MakeView(kFour, Cameras(4));

    ASSERT_TRUE(view->SetName("Car park"));
    EXPECT_EQ(view->GetName(), "Car park");
    EXPECT_EQ(Reloaded(view->GetID()).Name, "Car park");
    const auto changes = m_observer.Take();
    ASSERT_EQ(changes.size(), 1u);
    ExpectChange(changes[0], *view, IViewObserver::kNameChanged, Cameras(4), CustomSplitStruct());
}

// Each setter given the value the view already holds: true, no write, no notice.
TEST_F(ViewTest, SettersGivenTheCurrentValueWriteNothing)
{
    const auto view = MakeView(kFour, Cameras(4));
    ASSERT_TRUE(view->SetCustomSplit(Layout(2)));
    m_observer.Take();
    // Tampered rows show whether anything was written again.
    EntityDB().Execute("UPDATE ViewInfo SET Name = 'x', SplitType = 9, CameraIDs = '7' WHERE ID = ?",
                       {static_cast<std::int64_t>(view->GetID())});
    EntityDB().Execute("UPDATE CustomSplit SET GridNum = 9");

    CustomSplitStruct sameCellsOtherID = Layout(2);
    sameCellsOtherID.ID = 77;
    EXPECT_TRUE(view->SetName("Lobby"));
    EXPECT_TRUE(view->SetSplitType(kFour));
    EXPECT_TRUE(view->SetCameraIDs(Cameras(4)));
    EXPECT_TRUE(view->SetCameraID(2, 3));
    EXPECT_TRUE(view->SetCameraID(20, kEmpty));
    EXPECT_TRUE(view->SetCustomSplit(sameCellsOtherID));

    EXPECT_TRUE(m_observer.Take().empty());
    EXPECT_EQ(StoredText("SELECT Name || SplitType || CameraIDs FROM ViewInfo"), "x97");
    EXPECT_EQ(StoredInt("SELECT GridNum FROM CustomSplit"), 9);
    EXPECT_EQ(view->GetCustomSplit().ID, 1u);
}

TEST_F(ViewTest, DefaultAndDeletedViewsRefuseEverySetter)
{
    struct Setter
    {
        const char* name;
        std::function<bool(CView&)> call;
    };
    const Setter setters[] = {
        {"SetName", [](CView& v) { return v.SetName("Renamed"); }},
        {"SetSplitType", [](CView& v) { return v.SetSplitType(kSixteen); }},
        {"SetCameraIDs", [](CView& v) { return v.SetCameraIDs(IDs(CView::ValidSplitNum(v.GetSplitType()), 5)); }},
        {"SetCameraID", [](CView& v) { return v.SetCameraID(0, 6); }},
        {"SetCustomSplit", [](CView& v) { return v.SetCustomSplit(Layout(4)); }},
    };
    const auto defaultView = MakeDefaultView();
    const auto deleted = MakeView(kOne, {5});
    ASSERT_TRUE(m_manager.DeleteView(deleted->GetID()));
    const ViewStruct defaultBefore = defaultView->ToStruct();
    const ViewStruct deletedBefore = deleted->ToStruct();

    for (const Setter& setter : setters) {
        EXPECT_FALSE(setter.call(*defaultView)) << setter.name << " on a default view";
        EXPECT_FALSE(setter.call(*deleted)) << setter.name << " on a deleted view";
    }
    EXPECT_TRUE(m_observer.Take().empty());
    deleted->RemoveCameraID(5);
    EXPECT_EQ(deleted->ToStruct().CameraIDs, deletedBefore.CameraIDs);
    EXPECT_TRUE(m_observer.Take().empty());
    EXPECT_FALSE(deleted->IsCameraIn(5)) << "a deleted view holds no camera";
    // Reads still answer, and nothing reached the database.
    EXPECT_EQ(deleted->GetName(), "Lobby");
    EXPECT_EQ(deleted->GetSplitType(), kOne);
    EXPECT_EQ(Reloaded(defaultView->GetID()).SplitType, defaultBefore.SplitType);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 0);
}

TEST_F(ViewTest, NarrowerSplitHidesButKeepsTheSlotsBeyondIt)
{
    const auto view = MakeView(kSixteen, Cameras(16));

    ASSERT_TRUE(view->SetSplitType(kFour));
    EXPECT_EQ(ShownCameras(*view), Cameras(4));
    EXPECT_TRUE(view->IsCameraIn(11)) << "slot 10 is past the windows but still held";
    EXPECT_EQ(Reloaded(view->GetID()).SplitType, kFour);
    auto changes = m_observer.Take();
    ASSERT_EQ(changes.size(), 1u);
    ExpectChange(changes[0], *view, IViewObserver::kSplitChanged, Cameras(4), view->GetCustomSplit());

    ASSERT_TRUE(view->SetSplitType(kSixteen));
    EXPECT_EQ(ShownCameras(*view), Cameras(16));
    EXPECT_EQ(view->ToStruct().CameraIDs, Slots(Cameras(16)));
}

TEST_F(ViewTest, NewCameraListFillsTheWindowsAndEmptiesTheSlotsBeyond)
{
    const auto view = MakeView(kSixteen, Cameras(16));
    ASSERT_TRUE(view->SetSplitType(kFour));
    m_observer.Take();

    EXPECT_FALSE(view->SetCameraIDs(Cameras(3))) << "one short";
    EXPECT_FALSE(view->SetCameraIDs(Cameras(5))) << "one too many";
    // Same shown cameras, but slots beyond them still hold cameras: a change.
    ASSERT_TRUE(view->SetCameraIDs(Cameras(4)));

    EXPECT_EQ(view->ToStruct().CameraIDs, Slots(Cameras(4)));
    EXPECT_FALSE(view->IsCameraIn(11));
    EXPECT_EQ(Reloaded(view->GetID()).CameraIDs, Slots(Cameras(4)));
    const auto changes = m_observer.Take();
    ASSERT_EQ(changes.size(), 1u);
    ExpectChange(changes[0], *view, IViewObserver::kCameraIDsChanged, Cameras(4), CustomSplitStruct());
}

// A view whose split shows four windows has one camera set at a time; a
// wider split then shows what the slots hold.
TEST_F(ViewTest, OneCameraIsSetInItsSlotShownOrNotAndTheOtherSlotsStay)
{
    struct Case
    {
        const char* what;
        std::size_t window;
        std::uint32_t cameraID;
        bool accepted;
    };
    const Case cases[] = {
        {"a shown window", 2, 55, true},
        {"a window past the split", 10, 77, true},
        {"the last slot", View::kCameraSlotCount - 1, 78, true},
        {"a shown window emptied", 0, kEmpty, true},
        {"past the slots", View::kCameraSlotCount, 79, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto view = MakeView(kFour, Cameras(4));
        m_observer.Take();
        IDs expected = Slots(Cameras(4));
        if (c.accepted)
            expected[c.window] = c.cameraID;

        EXPECT_EQ(view->SetCameraID(c.window, c.cameraID), c.accepted);
        EXPECT_EQ(view->ToStruct().CameraIDs, expected);
        EXPECT_EQ(Reloaded(view->GetID()).CameraIDs, expected);
        const auto changes = m_observer.Take();
        ASSERT_EQ(changes.size(), c.accepted ? 1u : 0u);
        if (c.accepted)
            ExpectChange(changes[0], *view, IViewObserver::kCameraIDsChanged,
                         IDs(expected.begin(), expected.begin() + 4), CustomSplitStruct());

        ASSERT_TRUE(view->SetSplitType(kSixteen));
        EXPECT_EQ(ShownCameras(*view), IDs(expected.begin(), expected.begin() + 16));
    }
}

// A view made over fewer slots than a record keeps (as another client may
// have stored) takes the full list on its first change.
TEST_F(ViewTest, OneCameraSetOnAShortSlotListFillsTheRestEmpty)
{
    const auto view = MakeView(kFour);
    CView shortView(view->GetID(), "Lobby", View::CustomView, kFour, {1, 2});
    ASSERT_TRUE(shortView.SetCameraID(5, 9));
    IDs expected = Slots({1, 2});
    expected[5] = 9;
    EXPECT_EQ(shortView.ToStruct().CameraIDs, expected);
    EXPECT_EQ(Reloaded(view->GetID()).CameraIDs, expected);
}

TEST_F(ViewTest, LayoutRowFollowsTheLayoutThroughInsertRewriteAndDelete)
{
    const auto view = MakeView(View::SplitCustom);
    const std::string viewSplitID = "SELECT CustomSplitID FROM ViewInfo WHERE ID = " + std::to_string(view->GetID());
    // Another view's layout row: new rows take IDs past it.
    CustomSplitStruct other = Layout(1);
    other.ID = 4;
    CustomSplitSession::Insert(other);

    CustomSplitStruct given = Layout(4);
    given.ID = 77;
    ASSERT_TRUE(view->SetCustomSplit(given));
    EXPECT_EQ(view->GetCustomSplit().ID, 5u) << "the given ID is never taken over";
    EXPECT_EQ(StoredInt(viewSplitID), 5);
    EXPECT_EQ(ShownCameras(*view), IDs(4, kEmpty));
    ViewStruct stored = Reloaded(view->GetID());
    EXPECT_EQ(stored.CustomSplit.ID, 5u);
    EXPECT_TRUE(CView::CompairCustomSplits(stored.CustomSplit, given));
    auto changes = m_observer.Take();
    ASSERT_EQ(changes.size(), 1u);
    ExpectChange(changes[0], *view, IViewObserver::kSplitChanged, IDs(4, kEmpty), given);

    const CustomSplitStruct moved = Layout(6, 3);
    ASSERT_TRUE(view->SetCustomSplit(moved));
    EXPECT_EQ(view->GetCustomSplit().ID, 5u);
    stored = Reloaded(view->GetID());
    EXPECT_TRUE(CView::CompairCustomSplits(stored.CustomSplit, moved));
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 2);

    ASSERT_TRUE(view->SetCustomSplit(Layout(0)));
    EXPECT_EQ(view->GetCustomSplit().ID, View::kNoCustomSplit);
    EXPECT_EQ(StoredInt(viewSplitID), -1);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit WHERE ID = 5"), 0);
    EXPECT_TRUE(ShownCameras(*view).empty());

    ASSERT_TRUE(view->SetCustomSplit(Layout(4)));
    EXPECT_EQ(view->GetCustomSplit().ID, 5u) << "the deleted row's ID is the largest plus one again";
    EXPECT_EQ(StoredInt(viewSplitID), 5);
    EXPECT_EQ(m_observer.Take().size(), 3u);
}

TEST_F(ViewTest, LayoutWithoutCellsOnAViewWithoutRowWritesNoRow)
{
    const auto view = MakeView(View::SplitCustom);
    CustomSplitStruct stretchOnly = Layout(0);
    stretchOnly.RowStretch = 8;

    ASSERT_TRUE(view->SetCustomSplit(stretchOnly));
    EXPECT_EQ(view->GetCustomSplit().RowStretch, 8);
    EXPECT_EQ(view->GetCustomSplit().ID, View::kNoCustomSplit);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 0);
    EXPECT_EQ(m_observer.Take().size(), 1u);
}

TEST_F(ViewTest, NegativeCellCountIsRefused)
{
    const auto view = MakeView(View::SplitCustom);
    ASSERT_TRUE(view->SetCustomSplit(Layout(2)));

    EXPECT_FALSE(view->SetCustomSplit(Layout(-1)));
    EXPECT_EQ(view->GetCustomSplit().GridNum, 2);
    EXPECT_EQ(Reloaded(view->GetID()).CustomSplit.GridNum, 2);
}

TEST_F(ViewTest, RemoveCameraEmptiesOnlyItsFirstSlot)
{
    const auto view = MakeView(kFour, {7, 3, 7, 4});

    view->RemoveCameraID(7);
    EXPECT_EQ(ShownCameras(*view), (IDs{kEmpty, 3, 7, 4}));
    EXPECT_EQ(Reloaded(view->GetID()).CameraIDs, Slots({kEmpty, 3, 7, 4}));
    const auto changes = m_observer.Take();
    ASSERT_EQ(changes.size(), 1u);
    ExpectChange(changes[0], *view, IViewObserver::kCameraIDsChanged, {kEmpty, 3, 7, 4}, CustomSplitStruct());

    view->RemoveCameraID(9);
    view->RemoveCameraID(kEmpty);
    EXPECT_TRUE(m_observer.Take().empty()) << "no camera, no change";
    EXPECT_EQ(ShownCameras(*view), (IDs{kEmpty, 3, 7, 4}));
}

TEST_F(ViewTest, MembershipLooksAtEveryStoredSlotButNeverAtEmptyOnes)
{
    const auto view = MakeView(kFour, {1, 2, 3, 4});
    ASSERT_TRUE(view->SetSplitType(kOne));

    EXPECT_TRUE(view->IsCameraIn(1));
    EXPECT_TRUE(view->IsCameraIn(4));
    EXPECT_FALSE(view->IsCameraIn(5));
    EXPECT_FALSE(view->IsCameraIn(kEmpty)) << "an empty window is no camera";
}

TEST_F(ViewTest, CustomViewReplacesTheListWithOneEntryPerWindow)
{
    const auto fixed = MakeView(kFour, {4, 3, 2, 1});
    const auto grid = m_manager.CreateView("Grid", View::SplitCustom, {}, Layout(3));
    ASSERT_TRUE(grid);

    IDs ids{99, 98};
    EXPECT_TRUE(fixed->GetCameraIDs(ids));
    EXPECT_EQ(ids, (IDs{4, 3, 2, 1}));
    EXPECT_TRUE(grid->GetCameraIDs(ids));
    EXPECT_EQ(ids, IDs(3, kEmpty));
}

// Gives the tests the process-wide group manager loaded from their database,
// and leaves it unloaded for the next test.
class CLoadedGroups
{
public:
    CLoadedGroups()
    {
        Groups().UninitManager();
        Groups().InitManager();
    }
    ~CLoadedGroups() { Groups().UninitManager(); }

    static void StoreGroup(std::uint32_t id, std::int32_t sequence)
    {
        GroupInfo group;
        group.ID = id;
        group.Name = "Group " + std::to_string(id);
        GroupSession::Insert(group);
        GroupSession::UpdateSequence(static_cast<std::uint64_t>(sequence), id);
    }
    static void StoreCamera(std::uint32_t id, std::uint32_t groupID, std::int32_t sequence)
    {
        CameraInfo camera;
        camera.ID = id;
        camera.GroupID = groupID;
        camera.Name = "Camera " + std::to_string(id);
        camera.Sequence = sequence;
        CameraSession::Insert(camera);
    }

private:
    static CGroupManager& Groups() { return *Foundry::CSingleton<CGroupManager>::Instance(); }
};

TEST_F(ViewTest, DefaultViewListsEveryCameraOfEveryGroupInDisplayOrderThenOneEmptyEntryPerWindow)
{
    // Group 2 is shown before group 1; cameras follow their sequence, not their ID.
    CLoadedGroups::StoreGroup(1, 1);
    CLoadedGroups::StoreGroup(2, 0);
    const std::uint32_t hall[] = {7, 3, 9};
    const std::uint32_t yard[] = {1, 2, 4, 5, 6, 8, 10};
    for (std::int32_t i = 0; i < 3; ++i)
        CLoadedGroups::StoreCamera(hall[i], 2, i);
    for (std::int32_t i = 0; i < 7; ++i)
        CLoadedGroups::StoreCamera(yard[i], 1, 6 - i);
    m_manager.InitManager();
    const auto fourWindows = m_manager.FindViewByID(2);
    ASSERT_EQ(fourWindows->GetSplitType(), kFour);

    IDs withoutGroups{42};
    fourWindows->GetCameraIDs(withoutGroups);
    EXPECT_EQ(withoutGroups, (IDs{42, kEmpty, kEmpty, kEmpty, kEmpty})) << "the entries held stay in front";

    CLoadedGroups groups;
    IDs ids{42};
    EXPECT_TRUE(fourWindows->GetCameraIDs(ids));
    EXPECT_EQ(ids, (IDs{42, 7, 3, 9, 10, 8, 6, 5, 4, 2, 1, kEmpty, kEmpty, kEmpty, kEmpty}));
    EXPECT_FALSE(fourWindows->IsCameraIn(7)) << "a default view holds no camera itself";
}

TEST_F(ViewTest, UnregisteredObserverHearsNoMore)
{
    const auto view = MakeView(kOne);
    ASSERT_TRUE(view->SetName("First"));
    EXPECT_EQ(m_observer.Take().size(), 1u);

    EXPECT_TRUE(view->SyncUnregisterObserver(&m_observer));
    ASSERT_TRUE(view->SetName("Second"));
    EXPECT_TRUE(m_observer.Take().empty());
}

// Readers on other threads while the GUI thread changes the view: each read
// sees one whole state (and ThreadSanitizer finds no race).
TEST_F(ViewTest, ReadersOnOtherThreadsSeeWholeStatesWhileTheViewChanges)
{
    const auto view = MakeView(kFour, IDs(4, 1));
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    auto read = [&] {
        while (!done.load()) {
            // The writer always puts one camera in every window.
            const ViewStruct record = view->ToStruct();
            const std::uint32_t camera = record.CameraIDs[0];
            for (std::uint32_t slot : record.CameraIDs) {
                if (slot != camera && slot != kEmpty)
                    ++torn;
            }
            IDs shown;
            view->GetCameraIDs(shown);
            if (shown.size() != 1 && shown.size() != 4)
                ++torn;
            view->IsCameraIn(camera);
            view->GetName();
            view->GetCustomSplit();
        }
    };
    std::vector<std::thread> readers;
    for (int i = 0; i < 3; ++i)
        readers.emplace_back(read);

    for (std::uint32_t round = 2; round < 50; ++round) {
        const View::SplitType split = round % 2 ? kOne : kFour;
        view->SetSplitType(split);
        view->SetCameraIDs(IDs(CView::ValidSplitNum(split), round));
        view->SetName("View " + std::to_string(round));
        view->SetCustomSplit(Layout(static_cast<std::int32_t>(round % 3)));
    }
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(Reloaded(view->GetID()).CameraIDs, Slots({49}));
}

}  // namespace view_test
}  // namespace corvane::test
