#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "DatabaseTest.h"
#include "Entity/DatabaseSession/EntityRows.h"
#include "RunningLoops.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/ViewManager.h"

namespace corvane::test {
namespace view_manager_test {

constexpr std::uint32_t kEmpty = View::kEmptySlot;
const View::SplitType kFour = View::SplitType(1);
const View::SplitType kSixteen = View::SplitType(6);

using IDs = std::vector<std::uint32_t>;
using Change = std::pair<IViewManagerObserver::ChangeKind, std::uint32_t>;
using Changes = std::vector<Change>;

IDs Cameras(std::uint32_t count)
{
    IDs ids;
    for (std::uint32_t id = 1; id <= count; ++id)
        ids.push_back(id);
    return ids;
}

IDs Slots(IDs ids)
{
    ids.resize(View::kCameraSlotCount, kEmpty);
    return ids;
}

CustomSplitStruct Layout(std::int32_t gridNum)
{
    CustomSplitStruct layout;
    layout.GridNum = gridNum;
    layout.RowStretch = 1;
    layout.ColumnStretch = 2;
    for (std::int32_t cell = 0; cell < gridNum; ++cell)
        layout.GridPositions.push_back({cell, 0, 1, 2});
    return layout;
}

IDs IDsOf(const CViewManager::ViewList& views)
{
    IDs ids;
    for (const auto& view : views)
        ids.push_back(view->GetID());
    return ids;
}

class CRecordingManagerObserver : public IViewManagerObserver
{
public:
    void UpdateViewManagerState(const Param& param) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.emplace_back(param.kind, param.viewID);
    }
    Changes Take()
    {
        WaitForLoop(*CRunningLoops::Notify());
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_changes, {});
    }

private:
    std::mutex m_mutex;
    Changes m_changes;
};

class CRecordingViewObserver : public IViewObserver
{
public:
    void UpdateViewState(const Param&) override { m_nChanges.fetch_add(1); }
    int Take()
    {
        WaitForLoop(*CRunningLoops::Notify());
        return m_nChanges.exchange(0);
    }

private:
    std::atomic<int> m_nChanges{0};
};

class ViewManagerTest : public DatabaseTest
{
protected:
    // Declared first so that they outlive every view and manager that may
    // still notify them.
    CRecordingManagerObserver m_observer;
    CRecordingViewObserver m_viewObserver;
    CRunningLoops m_loops;
    CViewManager m_manager;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        m_manager.RegisterObserver(&m_observer);
    }

    // The views go with the fixture, on this thread: nothing may still be
    // queued for them then.
    void TearDown() override
    {
        WaitForLoop(*CRunningLoops::Notify());
        DatabaseTest::TearDown();
    }

    // A custom view stored as another client would have left it.
    static void StoreView(std::uint32_t id, View::SplitType splitType, const IDs& cameraIDs,
                          std::uint32_t customSplitID = View::kNoCustomSplit)
    {
        ViewStruct record;
        record.ID = id;
        record.Name = "Stored " + std::to_string(id);
        record.ViewType = View::CustomView;
        record.SplitType = splitType;
        record.CameraIDs = cameraIDs;
        record.CustomSplit.ID = customSplitID;
        ViewSession::Insert(record);
    }

    // The custom views 5 to 9 after the default views.
    void MakeFiveCustomViews()
    {
        m_manager.InitManager();
        for (int view = 0; view < 5; ++view)
            ASSERT_TRUE(m_manager.CreateView("Custom", kFour, {}));
        m_observer.Take();
    }

    IDs AllIDs() const
    {
        CViewManager::ViewList views;
        m_manager.GetAllViews(views);
        return IDsOf(views);
    }
};

TEST_F(ViewManagerTest, FirstStartCreatesAndStoresTheFourDefaultViews)
{
    m_manager.InitManager();

    const View::SplitType splits[] = {View::SplitType(0), View::SplitType(1), View::SplitType(4), kSixteen};
    CViewManager::ViewList views;
    ASSERT_TRUE(m_manager.GetAllViews(views));
    ASSERT_EQ(IDsOf(views), (IDs{1, 2, 3, 4}));
    for (std::size_t i = 0; i < views.size(); ++i) {
        const ViewStruct record = views[i]->ToStruct();
        EXPECT_TRUE(views[i]->IsDefaultView());
        EXPECT_EQ(record.Name, "");
        EXPECT_EQ(record.SplitType, splits[i]);
        EXPECT_EQ(record.CameraIDs, IDs(64, kEmpty));
        EXPECT_EQ(record.CustomSplit.ID, View::kNoCustomSplit);
    }
    EXPECT_EQ(StoredRows("ViewInfo", 6).size(), 4u);
    EXPECT_EQ(StoredText("SELECT GROUP_CONCAT(SplitType) FROM (SELECT SplitType FROM ViewInfo ORDER BY ID)"),
              "0,1,4,6");
    const auto created = IViewManagerObserver::kViewCreated;
    EXPECT_EQ(m_observer.Take(), (Changes{{created, 1}, {created, 2}, {created, 3}, {created, 4}}));

    // The next start loads them as stored, quietly.
    CViewManager next;
    next.RegisterObserver(&m_observer);
    next.InitManager();
    CViewManager::ViewList loaded;
    next.GetAllDefaultViews(loaded);
    ASSERT_EQ(IDsOf(loaded), (IDs{1, 2, 3, 4}));
    EXPECT_EQ(loaded[3]->ToStruct().CameraIDs, IDs(64, kEmpty));
    EXPECT_EQ(loaded[3]->GetSplitType(), kSixteen);
    EXPECT_EQ(StoredRows("ViewInfo", 6).size(), 4u);
    EXPECT_TRUE(m_observer.Take().empty());
}

TEST_F(ViewManagerTest, StoredCustomViewsAreLoadedWithoutDefaults)
{
    StoreView(3, kFour, {5, 6});
    StoreView(8, View::SplitCustom, Cameras(3), 2);
    StoreView(9, kSixteen, {}, 2);
    CustomSplitStruct grid = Layout(3);
    grid.ID = 2;
    CustomSplitSession::Insert(grid);
    EntityDB().Execute("UPDATE ViewInfo SET CameraIDs = '11,12' WHERE ID = 3");

    m_manager.InitManager();

    EXPECT_EQ(AllIDs(), (IDs{3, 8, 9}));
    CViewManager::ViewList defaults;
    m_manager.GetAllDefaultViews(defaults);
    EXPECT_TRUE(defaults.empty());
    EXPECT_TRUE(m_observer.Take().empty());
    const ViewStruct shortList = m_manager.FindViewByID(3)->ToStruct();
    EXPECT_EQ(shortList.Name, "Stored 3");
    EXPECT_EQ(shortList.CameraIDs, Slots({11, 12})) << "a short stored list gets empty slots";
    const ViewStruct withGrid = m_manager.FindViewByID(8)->ToStruct();
    EXPECT_EQ(withGrid.CustomSplit.ID, 2u);
    EXPECT_TRUE(CView::CompairCustomSplits(withGrid.CustomSplit, grid));
    IDs shown;
    m_manager.FindViewByID(8)->GetCameraIDs(shown);
    EXPECT_EQ(shown, Cameras(3));
    EXPECT_EQ(m_manager.FindViewByID(9)->GetCustomSplit().ID, View::kNoCustomSplit)
        << "only a free grid reads its layout row";
}

TEST_F(ViewManagerTest, CreateAcceptsAnEmptyListOrOneCameraPerWindow)
{
    struct Case
    {
        const char* name;
        View::SplitType split;
        std::uint32_t cameras;
        bool created;
        std::size_t windows;
    };
    const Case cases[] = {
        {"16 windows, no camera", kSixteen, 0, true, 16},
        {"16 windows, 15 cameras", kSixteen, 15, false, 0},
        {"16 windows, 16 cameras", kSixteen, 16, true, 16},
        {"16 windows, 17 cameras", kSixteen, 17, false, 0},
        {"free grid, no camera", View::SplitCustom, 0, true, 0},
        {"free grid, 4 cameras", View::SplitCustom, 4, false, 0},
        {"unknown split, no camera", View::SplitType(11), 0, true, 0},
        {"unknown split, 1 camera", View::SplitType(11), 1, false, 0},
    };
    for (const Case& c : cases) {
        const std::size_t rowsBefore = StoredRows("ViewInfo", 6).size();
        const auto view = m_manager.CreateView("Wall", c.split, Cameras(c.cameras));
        ASSERT_EQ(static_cast<bool>(view), c.created) << c.name;
        if (!view) {
            EXPECT_EQ(StoredRows("ViewInfo", 6).size(), rowsBefore) << c.name;
            EXPECT_TRUE(m_observer.Take().empty()) << c.name;
            continue;
        }
        const ViewStruct record = view->ToStruct();
        EXPECT_FALSE(view->IsDefaultView()) << c.name;
        EXPECT_EQ(record.CameraIDs, Slots(Cameras(c.cameras))) << c.name;
        EXPECT_EQ(record.CustomSplit.ID, View::kNoCustomSplit) << c.name;
        IDs shown;
        view->GetCameraIDs(shown);
        EXPECT_EQ(shown.size(), c.windows) << c.name;
        CViewManager reloaded;
        reloaded.InitManager();
        ASSERT_TRUE(reloaded.FindViewByID(view->GetID())) << c.name;
        EXPECT_EQ(reloaded.FindViewByID(view->GetID())->ToStruct().CameraIDs, record.CameraIDs) << c.name;
        EXPECT_EQ(reloaded.FindViewByID(view->GetID())->GetSplitType(), c.split) << c.name;
        EXPECT_EQ(m_observer.Take(), (Changes{{IViewManagerObserver::kViewCreated, view->GetID()}})) << c.name;
    }
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 0);
}

TEST_F(ViewManagerTest, CreateWithALayoutStoresItsRowOnlyForAFreeGrid)
{
    StoreView(1, kFour, {});
    CustomSplitStruct existing = Layout(1);
    existing.ID = 6;
    CustomSplitSession::Insert(existing);
    m_manager.InitManager();

    EXPECT_FALSE(m_manager.CreateView("Grid", View::SplitCustom, Cameras(3), Layout(4)));
    const auto grid = m_manager.CreateView("Grid", View::SplitCustom, Cameras(4), Layout(4));
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetCustomSplit().ID, 7u);
    EXPECT_EQ(StoredInt("SELECT CustomSplitID FROM ViewInfo WHERE ID = 2"), 7);
    IDs shown;
    grid->GetCameraIDs(shown);
    EXPECT_EQ(shown, Cameras(4));
    CViewManager reloaded;
    reloaded.InitManager();
    EXPECT_TRUE(CView::CompairCustomSplits(reloaded.FindViewByID(2)->GetCustomSplit(), Layout(4)));
    EXPECT_EQ(reloaded.FindViewByID(2)->ToStruct().CameraIDs, Slots(Cameras(4)));

    // A fixed split counts its own windows and keeps the layout in memory only.
    EXPECT_FALSE(m_manager.CreateView("Fixed", kSixteen, Cameras(4), Layout(4)));
    const auto fixed = m_manager.CreateView("Fixed", kSixteen, Cameras(16), Layout(4));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->GetCustomSplit().ID, View::kNoCustomSplit);
    EXPECT_EQ(fixed->GetCustomSplit().GridNum, 4);
    EXPECT_EQ(StoredInt("SELECT CustomSplitID FROM ViewInfo WHERE ID = 3"), -1);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 2);
}

TEST_F(ViewManagerTest, LayoutsBeyondTheSlotsOrWithNegativeCountsAreHandledSafely)
{
    EXPECT_FALSE(m_manager.CreateView("Bad", View::SplitCustom, {}, Layout(-2)));
    std::vector<std::uint32_t> tooMany(70, 3);
    EXPECT_FALSE(m_manager.CreateView("Big", View::SplitCustom, tooMany, Layout(70)))
        << "a view stores 64 camera slots only";

    const auto big = m_manager.CreateView("Big", View::SplitCustom, {}, Layout(70));
    ASSERT_TRUE(big);
    IDs shown;
    big->GetCameraIDs(shown);
    EXPECT_EQ(shown, IDs(70, kEmpty)) << "one entry per window, empty past the stored slots";
    EXPECT_FALSE(big->SetCameraIDs(tooMany));
    EXPECT_EQ(StoredRows("ViewInfo", 6).size(), 1u);
}

TEST_F(ViewManagerTest, NewIDsFollowTheLargestStoredID)
{
    m_manager.InitManager();
    const auto fifth = m_manager.CreateView("A", kFour, {});
    const auto sixth = m_manager.CreateView("B", kFour, {});
    ASSERT_TRUE(fifth && sixth);
    EXPECT_EQ(fifth->GetID(), 5u);
    EXPECT_EQ(sixth->GetID(), 6u);

    ASSERT_TRUE(m_manager.DeleteView(6));
    EXPECT_EQ(m_manager.CreateView("C", kFour, {})->GetID(), 6u);
    ASSERT_TRUE(m_manager.DeleteView(5));
    EXPECT_EQ(m_manager.CreateView("D", kFour, {})->GetID(), 7u);

    // A row lost behind the manager's back never lets two views share an ID.
    EntityDB().Execute("DELETE FROM ViewInfo WHERE ID = 7");
    EXPECT_EQ(m_manager.CreateView("E", kFour, {})->GetID(), 8u);
}

TEST_F(ViewManagerTest, DeleteRemovesACustomViewAndLeavesItsLayoutRow)
{
    m_manager.InitManager();
    const auto view = m_manager.CreateView("Grid", View::SplitCustom, {}, Layout(2));
    ASSERT_TRUE(view);
    view->RegisterObserver(&m_viewObserver);
    m_observer.Take();

    EXPECT_FALSE(m_manager.DeleteView(1)) << "a default view";
    EXPECT_FALSE(m_manager.DeleteView(42)) << "no such view";
    EXPECT_TRUE(m_observer.Take().empty());
    ASSERT_TRUE(m_manager.DeleteView(view->GetID()));

    EXPECT_FALSE(m_manager.FindViewByID(view->GetID()));
    EXPECT_EQ(AllIDs(), (IDs{1, 2, 3, 4}));
    EXPECT_FALSE(view->IsValid());
    EXPECT_FALSE(view->SetName("Gone"));
    EXPECT_EQ(view->GetName(), "Grid");
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM ViewInfo WHERE ID = 5"), 0);
    EXPECT_EQ(StoredInt("SELECT COUNT(*) FROM CustomSplit"), 1);
    EXPECT_EQ(m_observer.Take(), (Changes{{IViewManagerObserver::kViewDeleted, 5}}));
    EXPECT_FALSE(m_manager.DeleteView(view->GetID())) << "deleted once only";
    EXPECT_EQ(m_viewObserver.Take(), 0);
}

TEST_F(ViewManagerTest, ListsAreReplacedAndFilteredInIDOrder)
{
    m_manager.InitManager();
    m_manager.CreateView("A", kFour, {});
    m_manager.CreateView("B", kFour, {});
    CViewManager::ViewList views{m_manager.FindViewByID(2)};

    EXPECT_TRUE(m_manager.GetAllViews(views));
    EXPECT_EQ(IDsOf(views), (IDs{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(m_manager.GetAllDefaultViews(views));
    EXPECT_EQ(IDsOf(views), (IDs{1, 2, 3, 4}));
    EXPECT_TRUE(m_manager.GetAllCustomViews(views));
    EXPECT_EQ(IDsOf(views), (IDs{5, 6}));
    EXPECT_EQ(m_manager.FindViewByID(6)->GetName(), "B");
    EXPECT_FALSE(m_manager.FindViewByID(7));
}

TEST_F(ViewManagerTest, FindViewOffsetWrapsAroundBothEnds)
{
    m_manager.InitManager();
    m_manager.CreateView("Fifth", kFour, {});
    ASSERT_EQ(AllIDs(), (IDs{1, 2, 3, 4, 5}));
    struct Case
    {
        std::uint32_t from;
        std::int32_t offset;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {5, 1, 1}, {1, -1, 5}, {1, 7, 3}, {3, 0, 3}, {2, 1, 3}, {4, -2, 2}, {1, -6, 5}, {5, 10, 5},
    };
    for (const Case& c : cases) {
        const auto found = m_manager.FindViewOffset(c.from, c.offset);
        ASSERT_TRUE(found) << c.from << " " << c.offset;
        EXPECT_EQ(found->GetID(), c.expected) << c.from << " " << c.offset;
    }
    EXPECT_FALSE(m_manager.FindViewOffset(6, 1));
}

TEST_F(ViewManagerTest, RemoveCameraClearsItsFirstSlotInEveryViewHoldingIt)
{
    const auto first = m_manager.CreateView("A", kFour, {7, 2, 7, 3});
    const auto second = m_manager.CreateView("B", kFour, {1, 7, 4, 5});
    const auto without = m_manager.CreateView("C", kFour, {1, 2, 3, 4});
    for (const auto& view : {first, second, without})
        view->RegisterObserver(&m_viewObserver);

    EXPECT_TRUE(m_manager.RemoveCameraID(7));

    EXPECT_EQ(first->ToStruct().CameraIDs, Slots({kEmpty, 2, 7, 3}));
    EXPECT_EQ(second->ToStruct().CameraIDs, Slots({1, kEmpty, 4, 5}));
    EXPECT_EQ(without->ToStruct().CameraIDs, Slots({1, 2, 3, 4}));
    EXPECT_EQ(m_viewObserver.Take(), 2) << "a view without the camera announces nothing";
    CViewManager reloaded;
    reloaded.InitManager();
    EXPECT_EQ(reloaded.FindViewByID(first->GetID())->ToStruct().CameraIDs, Slots({kEmpty, 2, 7, 3}));
}

TEST_F(ViewManagerTest, UnregisteredObserverHearsNoMore)
{
    ASSERT_TRUE(m_manager.CreateView("A", kFour, {}));
    EXPECT_EQ(m_observer.Take().size(), 1u);
    EXPECT_FALSE(m_manager.RegisterObserver(nullptr));
    EXPECT_FALSE(m_manager.AsyncUnregisterObserver(nullptr));

    EXPECT_TRUE(m_manager.AsyncUnregisterObserver(&m_observer));
    ASSERT_TRUE(m_manager.CreateView("B", kFour, {}));
    EXPECT_TRUE(m_observer.Take().empty());
}

// Lookups on other threads while the GUI thread creates and deletes views
// (clean under ThreadSanitizer).
TEST_F(ViewManagerTest, LookupsOnOtherThreadsRunWhileViewsComeAndGo)
{
    m_manager.InitManager();
    std::atomic<bool> done{false};
    std::atomic<int> wrong{0};
    auto look = [&] {
        while (!done.load()) {
            CViewManager::ViewList views;
            m_manager.GetAllCustomViews(views);
            for (const auto& view : views) {
                // A view found may be deleted meanwhile, but stays readable.
                if (view->ToStruct().CameraIDs.size() != View::kCameraSlotCount)
                    ++wrong;
            }
            if (!m_manager.FindViewOffset(1, -1) || !m_manager.FindViewByID(4))
                ++wrong;
            m_manager.FindViewByID(5);
        }
    };
    std::vector<std::thread> lookers;
    for (int i = 0; i < 3; ++i)
        lookers.emplace_back(look);

    for (int round = 0; round < 30; ++round) {
        const auto view = m_manager.CreateView("Round", kFour, {1, 2, 3, 4});
        if (!view) {
            ADD_FAILURE() << "round " << round << " made no view";
            break;
        }
        m_manager.RemoveCameraID(2);
        view->SetSplitType(kSixteen);
        EXPECT_TRUE(m_manager.DeleteView(view->GetID()));
    }
    done = true;
    for (std::thread& looker : lookers)
        looker.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(AllIDs(), (IDs{1, 2, 3, 4}));
}

}  // namespace view_manager_test
}  // namespace corvane::test
