#pragma once

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/IViewManagerObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/View.h"

namespace corvane {

// Owns every view, in ascending ID order: loads them at logical start,
// creating the four default views on the first start, and creates and deletes
// custom views. The process-wide manager is
// Foundry::CSingleton<CViewManager>::Instance(); tests make their own.
//
// The map is guarded by a reader/writer lock, taken before any view's lock.
// Creations and deletions hold it for writing across their database writes,
// so that two of them never pick the same new ID.
class CViewManager
{
public:
    using ViewList = std::vector<Foundry::CScopedRefptr<CView>>;

    CViewManager();
    // Observers are forgotten, queued notifications disarmed, then the views
    // released.
    ~CViewManager();

    // Loads the views from ViewInfo; without any, creates the default views.
    // Loaded views are not announced.
    void InitManager();
    // The views stay in memory until exit.
    void UninitManager() {}

    // A custom view. The camera list is empty or holds one ID per window of
    // the split type; otherwise null.
    Foundry::CScopedRefptr<CView> CreateView(const std::string& name, View::SplitType splitType,
                                             const std::vector<std::uint32_t>& cameraIDs);
    // The same with a layout, whose cells are the windows of SplitCustom (then
    // a CustomSplit row is written too). Null for a negative cell count or
    // more cameras than a view has slots.
    Foundry::CScopedRefptr<CView> CreateView(const std::string& name, View::SplitType splitType,
                                             const std::vector<std::uint32_t>& cameraIDs,
                                             const CustomSplitStruct& customSplit);
    // False for a default view or an unknown ID. The view's CustomSplit row
    // stays; the view itself lives on, invalid, while others hold it.
    bool DeleteView(std::uint32_t viewID);

    // Each replaces the list's content, in ascending ID order; always true.
    bool GetAllViews(ViewList& views) const;
    bool GetAllDefaultViews(ViewList& views) const;
    bool GetAllCustomViews(ViewList& views) const;
    // Empties the first slot holding the camera in every view; always true.
    bool RemoveCameraID(std::uint32_t cameraID);
    // Null when no view has the ID.
    Foundry::CScopedRefptr<CView> FindViewByID(std::uint32_t viewID) const;
    // The view offset places after the given one in ID order, wrapping around
    // both ends; null when no view has the ID.
    Foundry::CScopedRefptr<CView> FindViewOffset(std::uint32_t viewID, std::int32_t offset) const;

    bool RegisterObserver(IViewManagerObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(IViewManagerObserver* observer)
    {
        return m_observers.AsyncUnregisterObserver(observer);
    }
    bool SyncUnregisterObserver(IViewManagerObserver* observer)
    {
        return m_observers.SyncUnregisterObserver(observer);
    }
    void AddToNotifyQueue(const IViewManagerObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const IViewManagerObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    // The caller holds the lock for writing. Either view type; the list is
    // extended with empty slots to View::kCameraSlotCount.
    Foundry::CScopedRefptr<CView> CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                        View::SplitType splitType,
                                                        const std::vector<std::uint32_t>& cameraIDs);
    Foundry::CScopedRefptr<CView> CreateViewWithoutLock(const std::string& name, View::ViewType viewType,
                                                        View::SplitType splitType,
                                                        const std::vector<std::uint32_t>& cameraIDs,
                                                        const CustomSplitStruct& customSplit);
    // Stores the record under a new ID, adds its view and announces it.
    Foundry::CScopedRefptr<CView> AddViewNTS(ViewStruct record);
    std::uint32_t NewViewIDNTS() const;
    void CollectViews(ViewList& views, bool (*wanted)(const CView&)) const;

    std::map<std::uint32_t, Foundry::CScopedRefptr<CView>> m_mapViews;
    mutable std::shared_mutex m_lock;
    CObserverableWrap<CViewManager, IViewManagerObserver> m_observers{this,
                                                                      &IViewManagerObserver::UpdateViewManagerState};
};

}  // namespace corvane
