#include "logical/Entity/ViewManager.h"

#include <algorithm>
#include <iterator>
#include <mutex>

#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/DestroyEntityTask.h"

namespace corvane {

namespace {

using ReadViewManagerLock = std::shared_lock<std::shared_mutex>;
using WriteViewManagerLock = std::unique_lock<std::shared_mutex>;

// The layouts of the default views, in the order they are created.
constexpr View::SplitType kDefaultSplitTypes[] = {View::SplitType(0), View::SplitType(1), View::SplitType(4),
                                                  View::SplitType(6)};

// An empty list leaves every window empty.
bool FitsWindows(const std::vector<std::uint32_t>& cameraIDs, std::size_t windowCount)
{
    return cameraIDs.empty() || cameraIDs.size() == windowCount;
}

std::uint32_t NextRowID(std::int32_t tableMaxID)
{
    return static_cast<std::uint32_t>(std::max(tableMaxID, 0)) + 1;
}

}  // namespace

CViewManager::CViewManager() = default;

CViewManager::~CViewManager() = default;

void CViewManager::InitManager()
{
    std::vector<ViewStruct> records;
    ViewSession::Query(records);
    WriteViewManagerLock lock(m_lock);
    for (ViewStruct& record : records) {
        // Another client may have stored fewer slots; every operation expects
        // the full list.
        record.CameraIDs.resize(View::kCameraSlotCount, View::kEmptySlot);
        // Should two rows read as the same ID, the first stays.
        const Foundry::CScopedRefptr<CView> view(
            new CView(record.ID, record.Name, record.ViewType, record.SplitType, record.CameraIDs, record.CustomSplit));
        m_mapViews.emplace(record.ID, view);
    }
    if (!m_mapViews.empty())
        return;
    for (View::SplitType splitType : kDefaultSplitTypes)
        CreateViewWithoutLock(std::string(), View::DefaultView, splitType, {});
}

Foundry::CScopedRefptr<CView> CViewManager::CreateView(const std::string& name, View::SplitType splitType,
                                                       const std::vector<std::uint32_t>& cameraIDs)
{
    if (!FitsWindows(cameraIDs, CView::ValidSplitNum(splitType)))
        return nullptr;
    WriteViewManagerLock lock(m_lock);
    return CreateViewWithoutLock(name, View::CustomView, splitType, cameraIDs);
}

Foundry::CScopedRefptr<CView> CViewManager::CreateView(const std::string& name, View::SplitType splitType,
                                                       const std::vector<std::uint32_t>& cameraIDs,
                                                       const CustomSplitStruct& customSplit)
{
    if (customSplit.GridNum < 0 || cameraIDs.size() > View::kCameraSlotCount)
        return nullptr;
    const std::size_t windowCount = splitType == View::SplitCustom ? static_cast<std::size_t>(customSplit.GridNum)
                                                                   : CView::ValidSplitNum(splitType);
    if (!FitsWindows(cameraIDs, windowCount))
        return nullptr;
    WriteViewManagerLock lock(m_lock);
    return CreateViewWithoutLock(name, View::CustomView, splitType, cameraIDs, customSplit);
}

Foundry::CScopedRefptr<CView> CViewManager::CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                                  View::SplitType splitType,
                                                                  const std::vector<std::uint32_t>& cameraIDs)
{
    ViewStruct record;
    record.Name = name;
    record.ViewType = viewType;
    record.SplitType = splitType;
    record.CameraIDs = cameraIDs;
    return AddViewNTS(std::move(record));
}

Foundry::CScopedRefptr<CView> CViewManager::CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                                  View::SplitType splitType,
                                                                  const std::vector<std::uint32_t>& cameraIDs,
                                                                  const CustomSplitStruct& customSplit)
{
    ViewStruct record;
    record.Name = name;
    record.ViewType = viewType;
    record.SplitType = splitType;
    record.CameraIDs = cameraIDs;
    record.CustomSplit = customSplit;
    // Only a free grid keeps its own row; any other split type just carries
    // the counts and cells.
    record.CustomSplit.ID = View::kNoCustomSplit;
    if (splitType == View::SplitCustom) {
        record.CustomSplit.ID = NextRowID(CustomSplitSession::QueryMaxID());
        CustomSplitSession::Insert(record.CustomSplit);
    }
    return AddViewNTS(std::move(record));
}

Foundry::CScopedRefptr<CView> CViewManager::AddViewNTS(ViewStruct record)
{
    record.CameraIDs.resize(View::kCameraSlotCount, View::kEmptySlot);
    record.ID = NewViewIDNTS();
    ViewSession::Insert(record);
    Foundry::CScopedRefptr<CView> view(
        new CView(record.ID, record.Name, record.ViewType, record.SplitType, record.CameraIDs, record.CustomSplit));
    m_mapViews.emplace(record.ID, view);
    AddToNotifyQueue({IViewManagerObserver::kViewCreated, record.ID});
    return view;
}

// The table's next ID, or past the views in memory should an earlier insert
// have failed: a view must never take another's ID.
std::uint32_t CViewManager::NewViewIDNTS() const
{
    const std::uint32_t nextID = NextRowID(ViewSession::QueryMaxID());
    return m_mapViews.empty() ? nextID : std::max(nextID, m_mapViews.rbegin()->first + 1);
}

bool CViewManager::DeleteView(std::uint32_t viewID)
{
    WriteViewManagerLock lock(m_lock);
    const auto found = m_mapViews.find(viewID);
    if (found == m_mapViews.end() || found->second->IsDefaultView())
        return false;
    const Foundry::CScopedRefptr<CView> view = found->second;
    m_mapViews.erase(found);
    view->Invalid();
    DestroyEntityLater(view.get());
    ViewSession::Remove(viewID);
    AddToNotifyQueue({IViewManagerObserver::kViewDeleted, viewID});
    return true;
}

void CViewManager::CollectViews(ViewList& views, bool (*wanted)(const CView&)) const
{
    views.clear();
    ReadViewManagerLock lock(m_lock);
    for (const auto& entry : m_mapViews) {
        if (wanted(*entry.second))
            views.push_back(entry.second);
    }
}

bool CViewManager::GetAllViews(ViewList& views) const
{
    CollectViews(views, [](const CView&) { return true; });
    return true;
}

bool CViewManager::GetAllDefaultViews(ViewList& views) const
{
    CollectViews(views, [](const CView& view) { return view.IsDefaultView(); });
    return true;
}

bool CViewManager::GetAllCustomViews(ViewList& views) const
{
    CollectViews(views, [](const CView& view) { return !view.IsDefaultView(); });
    return true;
}

bool CViewManager::RemoveCameraID(std::uint32_t cameraID)
{
    // A view deleted meanwhile ignores the call.
    ViewList views;
    GetAllViews(views);
    for (const auto& view : views)
        view->RemoveCameraID(cameraID);
    return true;
}

Foundry::CScopedRefptr<CView> CViewManager::FindViewByID(std::uint32_t viewID) const
{
    ReadViewManagerLock lock(m_lock);
    const auto found = m_mapViews.find(viewID);
    return found == m_mapViews.end() ? nullptr : found->second;
}

Foundry::CScopedRefptr<CView> CViewManager::FindViewOffset(std::uint32_t viewID, std::int32_t offset) const
{
    ReadViewManagerLock lock(m_lock);
    const auto found = m_mapViews.find(viewID);
    if (found == m_mapViews.end())
        return nullptr;
    const auto count = static_cast<std::int32_t>(m_mapViews.size());
    const auto index = static_cast<std::int32_t>(std::distance(m_mapViews.begin(), found));
    // The remainder keeps the offset's sign, so adding count keeps the sum
    // non-negative.
    return std::next(m_mapViews.begin(), (index + count + offset % count) % count)->second;
}

}  // namespace corvane
