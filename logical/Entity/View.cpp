#include "logical/Entity/View.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "libFoundry/Singleton.h"
#include "logical/Entity/DatabaseSession/CustomSplitSession.h"
#include "logical/Entity/DatabaseSession/ViewSession.h"
#include "logical/Entity/GroupManager.h"

namespace corvane {

namespace {

using ReadViewLock = std::shared_lock<std::shared_mutex>;
using WriteViewLock = std::unique_lock<std::shared_mutex>;

// The fixed split types and their window counts.
constexpr std::pair<std::int32_t, std::size_t> kFixedSplitWindows[] = {
    {0, 1},   {1, 4},   {2, 6},   {3, 8},   {4, 9},   {5, 13},   {6, 16},   {7, 25},   {8, 32},   {9, 36},
    {10, 64}, {100, 4}, {101, 6}, {102, 7}, {103, 9}, {104, 12}, {105, 16}, {106, 24}, {107, 36}, {108, 48},
};

// Appends the ID of every camera of every group, groups and cameras in
// display order.
void AppendAllCameraIDs(std::vector<std::uint32_t>& cameraIDs)
{
    CGroupManager::GroupList groups;
    Foundry::CSingleton<CGroupManager>::Instance()->GetAllGroups(groups);
    for (const auto& group : groups) {
        CGroupManager::CameraList cameras;
        group->GetAllCameras(cameras);
        for (const auto& camera : cameras)
            cameraIDs.push_back(camera->GetID());
    }
}

}  // namespace

CView::CView(std::uint32_t id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
             const std::vector<std::uint32_t>& cameraIDs)
    : CView(id, name, viewType, splitType, cameraIDs, CustomSplitStruct())
{
}

CView::CView(std::uint32_t id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
             const std::vector<std::uint32_t>& cameraIDs, const CustomSplitStruct& customSplit)
    : CEntity(id), m_strName(name), m_eViewType(viewType), m_eSplitType(splitType), m_vecCameraIDs(cameraIDs),
      m_customSplit(customSplit)
{
}

CView::~CView() = default;

std::size_t CView::ValidSplitNum(View::SplitType splitType)
{
    for (const auto& [split, windows] : kFixedSplitWindows) {
        if (split == splitType)
            return windows;
    }
    return 0;
}

bool CView::CompairCustomSplits(const CustomSplitStruct& first, const CustomSplitStruct& second)
{
    return first.GridNum == second.GridNum && first.RowStretch == second.RowStretch &&
           first.ColumnStretch == second.ColumnStretch && first.GridPositions == second.GridPositions;
}

std::string CView::GetName() const
{
    ReadViewLock lock(m_lock);
    return m_strName;
}

View::SplitType CView::GetSplitType() const
{
    ReadViewLock lock(m_lock);
    return m_eSplitType;
}

CustomSplitStruct CView::GetCustomSplit() const
{
    ReadViewLock lock(m_lock);
    return m_customSplit;
}

ViewStruct CView::ToStruct() const
{
    ViewStruct record;
    record.ID = GetID();
    record.ViewType = m_eViewType;
    ReadViewLock lock(m_lock);
    record.Name = m_strName;
    record.SplitType = m_eSplitType;
    record.CameraIDs = m_vecCameraIDs;
    record.CustomSplit = m_customSplit;
    return record;
}

bool CView::GetCameraIDs(std::vector<std::uint32_t>& cameraIDs) const
{
    std::size_t windowCount = 0;
    {
        ReadViewLock lock(m_lock);
        windowCount = WindowCountNTS();
        if (!IsDefaultView()) {
            cameraIDs = ShownSlotsNTS(windowCount);
            return true;
        }
    }
    // The group model is asked without the view's lock held.
    cameraIDs.reserve(cameraIDs.size() + windowCount);
    if (windowCount != 0) {
        AppendAllCameraIDs(cameraIDs);
        cameraIDs.insert(cameraIDs.end(), windowCount, View::kEmptySlot);
    }
    return true;
}

bool CView::IsCameraIn(std::uint32_t cameraID) const
{
    // An empty window holds no camera.
    if (!IsValid() || cameraID == View::kEmptySlot)
        return false;
    ReadViewLock lock(m_lock);
    return std::find(m_vecCameraIDs.begin(), m_vecCameraIDs.end(), cameraID) != m_vecCameraIDs.end();
}

bool CView::SetName(const std::string& name)
{
    if (!IsChangeable())
        return false;
    WriteViewLock lock(m_lock);
    if (m_strName == name)
        return true;
    m_strName = name;
    ViewSession::UpdateName(name, GetID());
    NotifyChangeNTS(IViewObserver::kNameChanged, CustomSplitStruct());
    return true;
}

bool CView::SetSplitType(View::SplitType splitType)
{
    if (!IsChangeable())
        return false;
    WriteViewLock lock(m_lock);
    if (m_eSplitType == splitType)
        return true;
    m_eSplitType = splitType;
    ViewSession::UpdateSplitType(splitType, GetID());
    NotifyChangeNTS(IViewObserver::kSplitChanged, m_customSplit);
    return true;
}

bool CView::SetCameraIDs(const std::vector<std::uint32_t>& cameraIDs)
{
    if (!IsChangeable())
        return false;
    WriteViewLock lock(m_lock);
    // The stored list has room for kCameraSlotCount windows only.
    if (cameraIDs.size() != WindowCountNTS() || cameraIDs.size() > View::kCameraSlotCount)
        return false;
    std::vector<std::uint32_t> newSlots = cameraIDs;
    newSlots.resize(std::max(newSlots.size(), m_vecCameraIDs.size()), View::kEmptySlot);
    if (newSlots == m_vecCameraIDs)
        return true;
    m_vecCameraIDs = std::move(newSlots);
    ViewSession::UpdateCameraIDs(m_vecCameraIDs, GetID());
    NotifyChangeNTS(IViewObserver::kCameraIDsChanged, CustomSplitStruct());
    return true;
}

bool CView::SetCameraID(std::size_t window, std::uint32_t cameraID)
{
    if (!IsChangeable() || window >= View::kCameraSlotCount)
        return false;
    WriteViewLock lock(m_lock);
    if (window < m_vecCameraIDs.size() && m_vecCameraIDs[window] == cameraID)
        return true;
    // A view made over a shorter list takes the full one its record keeps.
    m_vecCameraIDs.resize(std::max(m_vecCameraIDs.size(), View::kCameraSlotCount), View::kEmptySlot);
    m_vecCameraIDs[window] = cameraID;
    ViewSession::UpdateCameraIDs(m_vecCameraIDs, GetID());
    NotifyChangeNTS(IViewObserver::kCameraIDsChanged, CustomSplitStruct());
    return true;
}

bool CView::SetCustomSplit(const CustomSplitStruct& customSplit)
{
    // A negative cell count would be held in memory but never stored.
    if (!IsChangeable() || customSplit.GridNum < 0)
        return false;
    WriteViewLock lock(m_lock);
    if (CompairCustomSplits(customSplit, m_customSplit))
        return true;
    const std::uint32_t customSplitID = StoreCustomSplitNTS(customSplit);
    m_customSplit = customSplit;
    m_customSplit.ID = customSplitID;
    NotifyChangeNTS(IViewObserver::kSplitChanged, customSplit);
    return true;
}

std::uint32_t CView::StoreCustomSplitNTS(const CustomSplitStruct& customSplit)
{
    const std::uint32_t oldID = m_customSplit.ID;
    const bool hasCells = customSplit.GridNum > 0;
    CustomSplitStruct row = customSplit;
    if (oldID == View::kNoCustomSplit && hasCells) {
        row.ID = static_cast<std::uint32_t>(std::max(CustomSplitSession::QueryMaxID(), 0)) + 1;
        CustomSplitSession::Insert(row);
        ViewSession::UpdateCustomSplitID(row.ID, GetID());
        return row.ID;
    }
    if (oldID != View::kNoCustomSplit && !hasCells) {
        CustomSplitSession::Remove(oldID);
        ViewSession::UpdateCustomSplitID(View::kNoCustomSplit, GetID());
        return View::kNoCustomSplit;
    }
    if (oldID != View::kNoCustomSplit) {
        row.ID = oldID;
        CustomSplitSession::Update(row);
    }
    return oldID;
}

void CView::RemoveCameraID(std::uint32_t cameraID)
{
    if (!IsValid() || cameraID == View::kEmptySlot)
        return;
    WriteViewLock lock(m_lock);
    const auto found = std::find(m_vecCameraIDs.begin(), m_vecCameraIDs.end(), cameraID);
    if (found == m_vecCameraIDs.end())
        return;
    *found = View::kEmptySlot;
    ViewSession::UpdateCameraIDs(m_vecCameraIDs, GetID());
    NotifyChangeNTS(IViewObserver::kCameraIDsChanged, CustomSplitStruct());
}

std::size_t CView::WindowCountNTS() const
{
    if (m_eSplitType == View::SplitCustom)
        return static_cast<std::size_t>(std::max(m_customSplit.GridNum, 0));
    return ValidSplitNum(m_eSplitType);
}

std::vector<std::uint32_t> CView::ShownSlotsNTS(std::size_t count) const
{
    std::vector<std::uint32_t> shown(count, View::kEmptySlot);
    std::copy_n(m_vecCameraIDs.begin(), std::min(count, m_vecCameraIDs.size()), shown.begin());
    return shown;
}

void CView::NotifyChangeNTS(IViewObserver::ChangeKind kind, const CustomSplitStruct& customSplit)
{
    // Posted under the write lock, so that observers hear of the changes in
    // the order they were stored.
    IViewObserver::Param param;
    param.viewID = GetID();
    param.kind = kind;
    param.name = m_strName;
    param.splitType = m_eSplitType;
    param.cameraIDs = ShownSlotsNTS(WindowCountNTS());
    param.customSplit = customSplit;
    AddToNotifyQueue(param);
}

}  // namespace corvane
