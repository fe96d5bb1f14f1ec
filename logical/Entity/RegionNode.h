#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/GuardedName.h"
#include "logical/Entity/IRegionObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractRegionObserver.h"
#include "logical/PublicInterface/RegionStruct.h"

namespace corvane {

class IHostGroup;

// One arming region (zone) of an alarm panel or alarm host inside one group.
// It is built from a live element or, at load time, from its RegionNode row,
// in which case it has no element until the group manager attaches one.
//
// The stored values are read and written without a lock, from the GUI thread,
// but for the name, which the element's thread renames too; the element pointer is guarded by the node's reader/writer lock; the online
// flag is written on the element's thread.
class CRegionNode : public CEntity,
                    public CGroupElement,
                    public CDeviceElement<IAbstractRegion>,
                    public IAbstractRegionObserver,
                    public Foundry::CNonThreadSafe
{
public:
    static constexpr std::uint64_t kNoSequence = 0xFFFFFFFFFFFFFFFFull;

    // A node of a live element (non-null), which it owns from now on: the
    // online state, plug-in ID and GUID are taken from it and the node
    // registers with it. The device-side region ID stays -1.
    CRegionNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractRegion* element,
                std::uint64_t sequence);
    // A node of a stored row, without element.
    CRegionNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::int32_t absRegionID,
                const std::string& pluginID, std::uint64_t sequence, const std::string& guid);
    ~CRegionNode() override;

    // Stored values.
    std::uint32_t GetRegionID() const { return GetID(); }
    std::string GetRegionName() const { return m_name.Get(); }
    std::string GetAbsRegionGUID() const { return m_strGUID; }
    std::int32_t GetAbsRegionID() const { return m_nAbsRegionID; }
    std::string GetPluginID() const override { return m_strPluginID; }
    bool IsOnline() const { return m_bOnline.load(); }
    // kNoSequence on a deleted node.
    std::uint64_t GetSequence() const;

    // Asked of the element; -1 without one.
    std::int32_t GetRegionNo() const;
    // The attached element, null when none; it stays the node's.
    IAbstractRegion* GetAbstractRegion() const;

    // Setters: false on a deleted node, without an error code. The row is
    // written first; its outcome is not looked at.
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();
    // Moves the node to another group; a null group is refused (code 3).
    bool SetGroup(IHostGroup* group);
    // Renaming to the current name is a success that writes and tells nothing.
    // Without element the rename still happens, told with number and type -1.
    bool SetNickName(const std::string& name);
    // Renames the node "<region name>_<device name>" when the element asks
    // for it; false without element or when it does not.
    bool RefreshName();

    // Without element neither the plug-in ID nor the group is reported.
    RegionStruct ToStruct() const;

    // True when the element has the attached one's GUID and region number;
    // false when either is missing.
    bool MatchAbstractRegion(const IAbstractRegion* element) const;
    // False, with code 3, for a null element or when one is attached already;
    // the caller keeps the element then.
    bool AttachAbsRegion(IAbstractRegion* element);
    // The element's client linkage of one event; false without element.
    bool GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action);

    // Forgets the group and gives the element back to its manager. The
    // deletion that calls it clears the valid flag.
    void Invalid();

    bool RegisterObserver(IRegionObserver* observer);
    bool AsyncUnregisterObserver(IRegionObserver* observer);
    bool SyncUnregisterObserver(IRegionObserver* observer);
    void AddToNotifyQueue(const IRegionObserver::Param& param);
    void NotifyObserversEIT(const IRegionObserver::Param& param);

    // Called by the element on its own thread; observers hear of it there.
    void UpdateAbstractRegionState(const IAbstractRegionObserver::Param& param) override;

private:
    IRegionObserver::Param MakeParam(std::int32_t kind) const;
    std::int32_t RegionTypeOnElementThread() const;
    void ReleaseElement();

    CGuardedName m_name;
    std::uint64_t m_nSequence;
    std::atomic<bool> m_bOnline{false};
    std::string m_strPluginID;
    std::int32_t m_nAbsRegionID = -1;
    std::string m_strGUID;
    IAbstractRegion* m_pElement = nullptr;
    mutable ElementLock m_lock;
    CObserverableWrap<CRegionNode, IRegionObserver> m_observers{this, &IRegionObserver::UpdateRegionState};
};

}  // namespace corvane
