#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/GuardedName.h"
#include "logical/Entity/IAlarmInputObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/AlarmInputStruct.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractAlarmInputObserver.h"

namespace corvane {

class IHostGroup;

// One alarm input of one device inside one group. It is built from a live
// element or, at load time, from its AlarmInputNode row, in which case it has
// no element until the group manager attaches one.
//
// The stored values are read and written without a lock, from the GUI thread,
// but for the name, which the element's thread renames too; the element pointer is guarded by the node's reader/writer lock; the online
// flag is written on the element's thread.
class CAlarmInputNode : public CEntity,
                        public CGroupElement,
                        public CDeviceElement<IAbstractAlarmInput>,
                        public IAbstractAlarmInputObserver,
                        public Foundry::CNonThreadSafe
{
public:
    static constexpr std::uint64_t kNoSequence = 0xFFFFFFFFFFFFFFFFull;

    // A node of a live element (non-null), which it owns from now on: the
    // input's GUID, device-side ID and plug-in ID are taken from it and the
    // node registers with it.
    CAlarmInputNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, IAbstractAlarmInput* element,
                    std::uint64_t sequence);
    // A node of a stored row, without element.
    CAlarmInputNode(std::uint32_t id, const std::string& name, IHostGroup* hostGroup, std::int32_t absAlarmInputID,
                    const std::string& pluginID, std::uint64_t sequence, const std::string& guid);
    ~CAlarmInputNode() override;

    // Stored values.
    std::string GetPluginID() const override { return m_strPluginID; }
    std::string GetAlarmInputName() const { return m_name.Get(); }
    std::string GetAbsAlarmInputGUID() const { return m_strGUID; }
    std::int32_t GetAbstractAlarmInputID() const { return m_nAbsAlarmInputID; }
    bool IsOnline() const { return m_bOnline.load(); }
    // kNoSequence on a deleted node.
    std::uint64_t GetSequence() const;

    // Asked of the element; -1, 0 and -1 without one.
    std::int32_t GetAlarmInputNo() const;
    std::int32_t GetAlarmInputType() const;
    std::int32_t GetRelatedChannelNo() const;

    // Setters: false on a deleted node, without an error code. The row is
    // written first; its outcome is not looked at.
    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence);
    void SaveSequence();
    // Moves the node to another group; a null group is refused (code 3).
    bool SetGroup(IHostGroup* group);
    // Renaming to the current name is a success that writes and tells nothing.
    bool SetNickName(const std::string& name);
    // Renames the node "<input name>_<device name>" when the element asks for
    // it; false without element or when it does not.
    bool RefreshName();

    AlarmInputStruct ToStruct() const;

    // True when the element stands for the same input of the same plug-in as
    // the attached one; false when either is missing.
    bool MatchAbstractAlarmInput(const IAbstractAlarmInput* element) const;
    // False, with code 3, for a null element or when one is attached already;
    // the caller keeps the element then.
    bool AttachAbsAlarmInput(IAbstractAlarmInput* element);
    // The element's client linkage of one event; false without element.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const;
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action);

    // Forgets the group and gives the element back to its manager. The
    // deletion that calls it clears the valid flag.
    void Invalid();

    bool RegisterObserver(IAlarmInputObserver* observer);
    bool AsyncUnregisterObserver(IAlarmInputObserver* observer);
    bool SyncUnregisterObserver(IAlarmInputObserver* observer);
    void AddToNotifyQueue(const IAlarmInputObserver::Param& param);
    void NotifyObserversEIT(const IAlarmInputObserver::Param& param);

    // Called by the element on its own thread; observers hear of it there.
    void UpdateAbstractAlarmInputState(const IAbstractAlarmInputObserver::Param& param) override;

private:
    IAlarmInputObserver::Param MakeParam(std::int32_t kind) const;
    void ReleaseElement();

    CGuardedName m_name;
    std::int32_t m_nAbsAlarmInputID = -1;
    std::string m_strPluginID;
    std::uint64_t m_nSequence;
    std::atomic<bool> m_bOnline{false};
    std::string m_strGUID;
    IAbstractAlarmInput* m_pElement = nullptr;
    mutable ElementLock m_lock;
    CObserverableWrap<CAlarmInputNode, IAlarmInputObserver> m_observers{this,
                                                                        &IAlarmInputObserver::UpdateAlarmInputState};
};

}  // namespace corvane
