#include "logical/PublicInterface/ViewManagerDelegate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DatabaseTest.h"
#include "RunningLoops.h"
#include "libFoundry/Singleton.h"
#include "logical/Entity/ViewManager.h"
#include "logical/PublicInterface/IView.h"

namespace corvane::test {
namespace view_manager_delegate_test {

using IDs = std::vector<std::uint32_t>;
using Change = std::pair<std::int32_t, std::uint32_t>;  // kind, view ID
using Changes = std::vector<Change>;

constexpr std::uint32_t kNoView = IViewManager::kNoView;
const View::SplitType kFour = View::SplitType(1);
const View::SplitType kNine = View::SplitType(4);

CViewManager& Views()
{
    return *Foundry::CSingleton<CViewManager>::Instance();
}

CustomSplitStruct Layout(std::int32_t gridNum)
{
    CustomSplitStruct layout;
    layout.GridNum = gridNum;
    layout.RowStretch = 2;
    layout.ColumnStretch = 3;
    for (std::int32_t cell = 0; cell < gridNum; ++cell)
        layout.GridPositions.push_back({cell, 1, 1, 2});
    return layout;
}

// The record a view answers, reduced to what a comparison needs.
auto Key(const ViewStruct& view)
{
    return std::make_tuple(view.ID, view.Name, view.ViewType, view.SplitType, view.CameraIDs, view.CustomSplit.ID,
                           view.CustomSplit.GridNum, view.CustomSplit.GridPositions);
}

template <class Views>
IDs IDsOf(const Views& views)
{
    IDs ids;
    for (const auto& view : views)
        ids.push_back(view->GetID());
    return ids;
}

IDs RecordIDs(const std::vector<ViewStruct>& records)
{
    IDs ids;
    for (const ViewStruct& record : records)
        ids.push_back(record.ID);
    return ids;
}

template <class Observer>
class CRecorder : public Observer
{
public:
    Changes Take()
    {
        WaitForLoop(*CRunningLoops::Notify());
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::exchange(m_changes, {});
    }

protected:
    void Record(std::int32_t kind, std::uint32_t viewID)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_changes.emplace_back(kind, viewID);
    }

private:
    std::mutex m_mutex;
    Changes m_changes;
};

class CManagerRecorder : public CRecorder<IViewManagerObserver>
{
public:
    void UpdateViewManagerState(const Param& param) override { Record(param.kind, param.viewID); }
};

class CViewRecorder : public CRecorder<IViewObserver>
{
public:
    void UpdateViewState(const Param& param) override { Record(param.kind, param.viewID); }
};

// The process-wide view manager over a fresh database. The manager outlives
// the test, so each test starts from the default views alone.
class ViewManagerDelegateTest : public DatabaseTest
{
protected:
    // Declared first so that they outlive every notification still queued.
    CManagerRecorder m_managerRecorder;
    CViewRecorder m_viewRecorder;
    CRunningLoops m_loops;
    CViewManagerDelegate m_delegate;

    void SetUp() override
    {
        DatabaseTest::SetUp();
        RemoveCustomViews();
        CViewManager::ViewList defaults;
        Views().GetAllDefaultViews(defaults);
        if (defaults.empty())
            Views().InitManager();
        // What the set-up told must be out before a test registers its observers.
        WaitForLoop(*CRunningLoops::Notify());
    }

    // Deleted views are destroyed on the notify loop, which must catch up
    // before the loop stops.
    void TearDown() override
    {
        Views().SyncUnregisterObserver(&m_managerRecorder);
        RemoveCustomViews();
        WaitForLoop(*CRunningLoops::Notify());
        DatabaseTest::TearDown();
    }

    static void RemoveCustomViews()
    {
        CViewManager::ViewList views;
        Views().GetAllCustomViews(views);
        for (const auto& view : views)
            Views().DeleteView(view->GetID());
    }

    static IDs DefaultIDs()
    {
        CViewManager::ViewList views;
        Views().GetAllDefaultViews(views);
        return IDsOf(views);
    }

    std::uint32_t NewView(const std::string& name, const IDs& cameraIDs = {1, 2, 3, 4})
    {
        const std::uint32_t id = m_delegate.CreateView(name, kFour, cameraIDs);
        EXPECT_NE(id, kNoView);
        return id;
    }

    void DestroyAll(std::vector<IView*>& copies)
    {
        for (IView* copy : copies)
            EXPECT_TRUE(m_delegate.DestroyViewCopy(copy));
        copies.clear();
    }
};

struct CreateCase
{
    const char* what;
    View::SplitType splitType;
    IDs cameraIDs;
    bool withLayout;
    std::int32_t gridNum;
    bool created;
};

const CreateCase kCreateCases[] = {
    {"one camera per window", kFour, {5, 6, 7, 8}, false, 0, true},
    {"no camera at all", kNine, {}, false, 0, true},
    {"fewer cameras than windows", kFour, {5, 6, 7}, false, 0, false},
    {"more cameras than windows", kFour, {1, 2, 3, 4, 5}, false, 0, false},
    {"free grid with one camera per cell", View::SplitCustom, {5, 6, 7}, true, 3, true},
    {"free grid with a camera short", View::SplitCustom, {5, 6}, true, 3, false},
    {"fixed split carrying a layout", kFour, {5, 6, 7, 8}, true, 2, true},
    {"negative cell count", View::SplitCustom, {}, true, -1, false},
};

TEST_F(ViewManagerDelegateTest, CreateViewAnswersTheNewIDOrAllBitsAndCreatesNothingOnRefusal)
{
    for (const CreateCase& c : kCreateCases) {
        SCOPED_TRACE(c.what);
        const std::uint32_t id = c.withLayout
                                     ? m_delegate.CreateView("Lobby", c.splitType, c.cameraIDs, Layout(c.gridNum))
                                     : m_delegate.CreateView("Lobby", c.splitType, c.cameraIDs);
        CViewManager::ViewList custom;
        Views().GetAllCustomViews(custom);
        if (!c.created) {
            EXPECT_EQ(id, kNoView);
            EXPECT_TRUE(custom.empty());
            continue;
        }
        ASSERT_EQ(IDsOf(custom), IDs{id});
        EXPECT_EQ(custom[0]->GetName(), "Lobby");
        EXPECT_EQ(custom[0]->GetSplitType(), c.splitType);
        EXPECT_EQ(custom[0]->GetCustomSplit().GridNum, c.withLayout ? c.gridNum : 0);
        EXPECT_EQ(custom[0]->GetRefCount(), 2) << "the delegate kept no reference";
        RemoveCustomViews();
    }
}

TEST_F(ViewManagerDelegateTest, ListsReplaceTheCallersRecordsWithTheManagersInIDOrder)
{
    const std::uint32_t first = NewView("First");
    const std::uint32_t second = m_delegate.CreateView("Second", View::SplitCustom, {9, 8}, Layout(2));
    ASSERT_NE(second, kNoView);
    const IDs defaults = DefaultIDs();
    ASSERT_EQ(defaults.size(), 4u);
    IDs all = defaults;
    all.insert(all.end(), {first, second});

    using Lister = bool (*)(CViewManagerDelegate&, std::vector<ViewStruct>&);
    const std::pair<Lister, IDs> lists[] = {
        {[](CViewManagerDelegate& d, std::vector<ViewStruct>& v) { return d.GetAllViews(v); }, all},
        {[](CViewManagerDelegate& d, std::vector<ViewStruct>& v) { return d.GetAllDefaultViews(v); }, defaults},
        {[](CViewManagerDelegate& d, std::vector<ViewStruct>& v) { return d.GetAllCustomViews(v); }, {first, second}},
    };
    for (const auto& [list, expected] : lists) {
        std::vector<ViewStruct> records(3);
        records[0].Name = "stale";
        ASSERT_TRUE(list(m_delegate, records));
        ASSERT_EQ(RecordIDs(records), expected);
        for (const ViewStruct& record : records)
            EXPECT_EQ(Key(record), Key(Views().FindViewByID(record.ID)->ToStruct()));
    }
}

TEST_F(ViewManagerDelegateTest, ACopyAnswersAsItsViewAndHoldsOneReferenceUntilDestroyed)
{
    const std::uint32_t id = m_delegate.CreateView("Gate", View::SplitCustom, {3, 4, 5}, Layout(3));
    const Foundry::CScopedRefptr<CView> view = Views().FindViewByID(id);
    ASSERT_TRUE(view);
    const std::int32_t held = view->GetRefCount();

    IView* copy = m_delegate.CreateViewCopy(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(view->GetRefCount(), held + 1);
    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "Gate");
    EXPECT_FALSE(copy->IsDefaultView());
    EXPECT_EQ(copy->GetSplitType(), View::SplitCustom);
    EXPECT_EQ(copy->GetCustomSplit().GridPositions, Layout(3).GridPositions);
    EXPECT_EQ(Key(copy->ToStruct()), Key(view->ToStruct()));
    IDs shown{77};
    EXPECT_TRUE(copy->GetCameraIDs(shown));
    EXPECT_EQ(shown, (IDs{3, 4, 5}));
    EXPECT_TRUE(copy->IsCameraIn(4));
    EXPECT_FALSE(copy->IsCameraIn(6));

    EXPECT_TRUE(m_delegate.DestroyViewCopy(copy));
    EXPECT_EQ(view->GetRefCount(), held);
}

TEST_F(ViewManagerDelegateTest, ChangesThroughACopyAreStoredAndAnnouncedOnlyForACustomView)
{
    const std::uint32_t id = NewView("Hall");
    IView* custom = m_delegate.CreateViewCopy(id);
    IView* fixed = m_delegate.CreateViewCopy(DefaultIDs().front());
    ASSERT_NE(custom, nullptr);
    ASSERT_NE(fixed, nullptr);
    ASSERT_TRUE(custom->RegisterObserver(&m_viewRecorder));
    ASSERT_TRUE(fixed->RegisterObserver(&m_viewRecorder));

    EXPECT_TRUE(custom->SetName("Hall east"));
    EXPECT_TRUE(custom->SetSplitType(kNine));
    EXPECT_FALSE(custom->SetCameraIDs({1, 2, 3, 4})) << "nine windows take nine IDs";
    EXPECT_TRUE(custom->SetCameraIDs({9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_TRUE(custom->SetCameraID(20, 42)) << "a slot past the nine windows";
    EXPECT_TRUE(custom->SetCustomSplit(Layout(2)));
    EXPECT_FALSE(fixed->SetName("Renamed"));
    EXPECT_FALSE(fixed->SetCameraID(0, 42));
    EXPECT_FALSE(fixed->SetSplitType(kNine));
    EXPECT_FALSE(fixed->SetCustomSplit(Layout(2)));

    const ViewStruct stored = Views().FindViewByID(id)->ToStruct();
    EXPECT_EQ(stored.Name, "Hall east");
    EXPECT_EQ(stored.SplitType, kNine);
    EXPECT_EQ(IDs(stored.CameraIDs.begin(), stored.CameraIDs.begin() + 9), (IDs{9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(stored.CameraIDs[20], 42u);
    EXPECT_EQ(stored.CustomSplit.GridNum, 2);
    EXPECT_EQ(m_viewRecorder.Take(), (Changes{{IViewObserver::kNameChanged, id},
                                              {IViewObserver::kSplitChanged, id},
                                              {IViewObserver::kCameraIDsChanged, id},
                                              {IViewObserver::kCameraIDsChanged, id},
                                              {IViewObserver::kSplitChanged, id}}));

    EXPECT_TRUE(custom->SyncUnregisterObserver(&m_viewRecorder));
    EXPECT_TRUE(fixed->SyncUnregisterObserver(&m_viewRecorder));
    EXPECT_TRUE(custom->SetName("Hall west"));
    EXPECT_TRUE(m_viewRecorder.Take().empty());
    m_delegate.DestroyViewCopy(custom);
    m_delegate.DestroyViewCopy(fixed);
}

TEST_F(ViewManagerDelegateTest, ACopyOfADeletedViewKeepsItsIDAndRefusesChanges)
{
    const std::uint32_t id = NewView("Dock");
    IView* copy = m_delegate.CreateViewCopy(id);
    ASSERT_NE(copy, nullptr);

    EXPECT_TRUE(m_delegate.DeleteView(id));
    EXPECT_FALSE(m_delegate.DeleteView(id));
    EXPECT_FALSE(m_delegate.DeleteView(DefaultIDs().front())) << "default views stay";
    EXPECT_EQ(m_delegate.CreateViewCopy(id), nullptr);
    // The destroy task polls on the notify loop; the copy's reference keeps
    // the view from it.
    WaitForLoop(*CRunningLoops::Notify());

    EXPECT_EQ(copy->GetID(), id);
    EXPECT_EQ(copy->GetName(), "Dock");
    EXPECT_FALSE(copy->SetName("Quay"));
    EXPECT_FALSE(copy->SetCameraIDs({4, 3, 2, 1}));
    EXPECT_FALSE(copy->SetCameraID(0, 4));
    EXPECT_FALSE(copy->IsCameraIn(1));
    EXPECT_TRUE(m_delegate.DestroyViewCopy(copy));
}

TEST_F(ViewManagerDelegateTest, CopyListsLeaveEarlierCopiesToTheCallerAndHoldOnlyNewOnes)
{
    const std::uint32_t first = NewView("North");
    const std::uint32_t second = NewView("South");
    const IDs defaults = DefaultIDs();
    IDs all = defaults;
    all.insert(all.end(), {first, second});

    using Lister = bool (*)(CViewManagerDelegate&, std::vector<IView*>&);
    const std::pair<Lister, IDs> lists[] = {
        {[](CViewManagerDelegate& d, std::vector<IView*>& v) { return d.CreateAllViewCopys(v); }, all},
        {[](CViewManagerDelegate& d, std::vector<IView*>& v) { return d.CreateAllDefaultViewCopys(v); }, defaults},
        {[](CViewManagerDelegate& d, std::vector<IView*>& v) { return d.CreateAllCustomViewCopys(v); },
         {first, second}},
    };
    for (const auto& [list, expected] : lists) {
        std::vector<IView*> earlier{m_delegate.CreateViewCopy(first), m_delegate.CreateViewCopy(second)};
        std::vector<IView*> copies = earlier;
        ASSERT_TRUE(list(m_delegate, copies));
        EXPECT_EQ(IDsOf(copies), expected);
        // The earlier copies are still alive and still the caller's.
        EXPECT_EQ(IDsOf(earlier), (IDs{first, second}));
        DestroyAll(earlier);
        DestroyAll(copies);
    }
    EXPECT_EQ(Views().FindViewByID(first)->GetRefCount(), 2) << "every copy gave its reference back";
}

TEST_F(ViewManagerDelegateTest, NothingToCopyOrToDestroyIsNoFault)
{
    EXPECT_EQ(m_delegate.CreateViewCopy(kNoView), nullptr);
    EXPECT_EQ(m_delegate.CreateViewCopy(12345), nullptr);
    EXPECT_TRUE(m_delegate.DestroyViewCopy(nullptr));
}

TEST_F(ViewManagerDelegateTest, RemoveCameraIDEmptiesTheCamerasWindowInEveryView)
{
    const std::uint32_t first = NewView("Yard", {1, 2, 3, 4});
    const std::uint32_t second = NewView("Gate", {4, 5, 6, 7});
    EXPECT_TRUE(m_delegate.RemoveCameraID(4));
    for (std::uint32_t id : {first, second}) {
        EXPECT_FALSE(Views().FindViewByID(id)->IsCameraIn(4));
        EXPECT_EQ(Views().FindViewByID(id)->ToStruct().CameraIDs.size(), View::kCameraSlotCount);
    }
    EXPECT_TRUE(Views().FindViewByID(second)->IsCameraIn(5));
}

TEST_F(ViewManagerDelegateTest, ObserversOfTheManagerFollowTheObserverContract)
{
    EXPECT_FALSE(m_delegate.RegisterObserver(nullptr));
    EXPECT_FALSE(m_delegate.AsyncUnregisterObserver(nullptr));
    EXPECT_TRUE(m_delegate.SyncUnregisterObserver(nullptr));

    // Two delegates act on one manager: one registers, the other creates.
    CViewManagerDelegate other;
    ASSERT_TRUE(m_delegate.RegisterObserver(&m_managerRecorder));
    const std::uint32_t id = other.CreateView("Roof", kFour, {});
    ASSERT_TRUE(other.DeleteView(id));
    EXPECT_EQ(m_managerRecorder.Take(),
              (Changes{{IViewManagerObserver::kViewCreated, id}, {IViewManagerObserver::kViewDeleted, id}}));

    EXPECT_TRUE(m_delegate.AsyncUnregisterObserver(&m_managerRecorder));
    other.CreateView("Attic", kFour, {});
    EXPECT_TRUE(m_managerRecorder.Take().empty());
}

// A delegate over a manager of its own, as a test loads one from the
// database, reaches that manager and leaves the process-wide one alone.
TEST_F(ViewManagerDelegateTest, ADelegateOverAGivenManagerActsOnThatManager)
{
    CViewManager loaded;
    loaded.InitManager();
    CViewManagerDelegate delegate(loaded);
    const std::uint32_t id = delegate.CreateView("Annex", kFour, {});
    ASSERT_NE(id, kNoView);

    EXPECT_TRUE(loaded.FindViewByID(id));
    EXPECT_FALSE(Views().FindViewByID(id)) << "the process-wide manager knows nothing of it";
    IView* copy = delegate.CreateViewCopy(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->SetCameraID(7, 3));
    EXPECT_TRUE(loaded.FindViewByID(id)->IsCameraIn(3));
    std::vector<ViewStruct> custom;
    ASSERT_TRUE(delegate.GetAllCustomViews(custom));
    EXPECT_EQ(RecordIDs(custom), IDs{id});
    delegate.DestroyViewCopy(copy);
    WaitForLoop(*CRunningLoops::Notify());
}

// Unregisters itself from inside its first notification.
class CLeavingRecorder : public CManagerRecorder
{
public:
    explicit CLeavingRecorder(IViewManager& manager) : m_manager(manager) {}
    void UpdateViewManagerState(const Param& param) override
    {
        CManagerRecorder::UpdateViewManagerState(param);
        m_bLeft = m_manager.AsyncUnregisterObserver(this);
    }
    bool m_bLeft = false;

private:
    IViewManager& m_manager;
};

TEST_F(ViewManagerDelegateTest, AnObserverLeavingInsideItsNotificationHearsNothingMore)
{
    CLeavingRecorder leaving(m_delegate);
    ASSERT_TRUE(m_delegate.RegisterObserver(&leaving));
    const std::uint32_t first = NewView("One");
    NewView("Two");
    EXPECT_EQ(leaving.Take(), (Changes{{IViewManagerObserver::kViewCreated, first}}));
    EXPECT_TRUE(leaving.m_bLeft);
    m_delegate.SyncUnregisterObserver(&leaving);
}

}  // namespace view_manager_delegate_test
}  // namespace corvane::test
