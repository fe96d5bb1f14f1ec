#pragma once

#include <cstddef>
#include <cstdint>
#include <shared_mutex>
#include <string>
#include <vector>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/IViewObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/ViewStruct.h"

namespace corvane {

// A saved live-view layout: a name, a window arrangement (a fixed split type
// or, for View::SplitCustom, a free grid layout) and one camera slot per
// window. Default views are fixed and show every camera of every group;
// custom views are the operator's own. Each change is written to ViewInfo
// (and CustomSplit) before its observers hear of it on the notify loop.
//
// Views are read from several threads while the GUI thread changes them, so
// the stored data is guarded by the view's reader/writer lock.
class CView : public CEntity, public Foundry::CNonThreadSafe
{
public:
    // Both take the slot list exactly as given.
    CView(std::uint32_t id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
          const std::vector<std::uint32_t>& cameraIDs);
    CView(std::uint32_t id, const std::string& name, View::ViewType viewType, View::SplitType splitType,
          const std::vector<std::uint32_t>& cameraIDs, const CustomSplitStruct& customSplit);
    ~CView() override;

    // The windows of a fixed split type; 0 for any other value, SplitCustom
    // included.
    static std::size_t ValidSplitNum(View::SplitType splitType);
    // Equal counts and cells, in order; the IDs are not compared.
    static bool CompairCustomSplits(const CustomSplitStruct& first, const CustomSplitStruct& second);

    // Reads answer on a deleted view too.
    std::string GetName() const;
    View::SplitType GetSplitType() const;
    bool IsDefaultView() const { return m_eViewType == View::DefaultView; }
    CustomSplitStruct GetCustomSplit() const;
    // Every stored slot, with the layout.
    ViewStruct ToStruct() const;
    // One entry per window. A custom view replaces the list's content with its
    // slots; a default view appends the cameras of all groups in display
    // order, then one empty slot per window. Always true.
    bool GetCameraIDs(std::vector<std::uint32_t>& cameraIDs) const;
    // Whether any stored slot, also past the window count, holds the camera;
    // false on a deleted view.
    bool IsCameraIn(std::uint32_t cameraID) const;

    // The setters refuse (false) on a deleted or default view, and answer true
    // without writing when nothing changes.
    bool SetName(const std::string& name);
    // Slots and layout stay as they are.
    bool SetSplitType(View::SplitType splitType);
    // Exactly one ID per window; the slots after them are emptied.
    bool SetCameraIDs(const std::vector<std::uint32_t>& cameraIDs);
    // One slot, shown or not, below View::kCameraSlotCount (false beyond);
    // the other slots stay.
    bool SetCameraID(std::size_t window, std::uint32_t cameraID);
    // Keeps the CustomSplit row in step: inserted for a first layout with
    // cells, rewritten, or deleted for a layout without cells. A negative
    // cell count is refused.
    bool SetCustomSplit(const CustomSplitStruct& customSplit);
    // Empties the first slot holding the camera, if any; nothing on a deleted view.
    void RemoveCameraID(std::uint32_t cameraID);
    // A view has nothing to detach before its deferred destruction.
    void Invalid() {}

    bool RegisterObserver(IViewObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(IViewObserver* observer) { return m_observers.AsyncUnregisterObserver(observer); }
    bool SyncUnregisterObserver(IViewObserver* observer) { return m_observers.SyncUnregisterObserver(observer); }
    void AddToNotifyQueue(const IViewObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const IViewObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    bool IsChangeable() const { return IsValid() && !IsDefaultView(); }
    std::size_t WindowCountNTS() const;
    // The first count slots; windows past the stored slots show none.
    std::vector<std::uint32_t> ShownSlotsNTS(std::size_t count) const;
    // Announces the view's current state with the given layout.
    void NotifyChangeNTS(IViewObserver::ChangeKind kind, const CustomSplitStruct& customSplit);
    // Writes the CustomSplit row for the new layout and returns the ID the
    // view's layout takes.
    std::uint32_t StoreCustomSplitNTS(const CustomSplitStruct& customSplit);

    mutable std::shared_mutex m_lock;
    std::string m_strName;
    const View::ViewType m_eViewType;
    View::SplitType m_eSplitType;
    std::vector<std::uint32_t> m_vecCameraIDs;
    CustomSplitStruct m_customSplit;
    CObserverableWrap<CView, IViewObserver> m_observers{this, &IViewObserver::UpdateViewState};
};

}  // namespace corvane
