#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <shared_mutex>
#include <string>
#include <utility>

#include "libFoundry/Log.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/StringUtil.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/DeviceElement.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/GroupElement.h"
#include "logical/Entity/GuardedName.h"
#include "logical/Entity/IHostGroup.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace corvane {

struct TriggerActionStruct;
namespace Event {
enum EventType : std::int32_t;
}

// One element change kind of a node kind, and what the node does with it.
struct ElementStateRule
{
    enum class Online
    {
        kKeep,
        kSet,
        kClear,
    };

    std::int32_t elementKind;
    Online online;
    // Posted to the node's observers.
    std::int32_t nodeKind;
};

// What the alarm-output, door and channel-controller nodes share: a stored
// row of their table, bound while the plug-in is loaded to one element copy
// that the maker-device manager handed out. Node is the node class, which
// names the operations for its kind; Traits gives the kind's element, observer,
// record and table-session types and its element questions.
template <class Node, class Traits>
class CElementNode : public CEntity,
                     public CGroupElement,
                     public CDeviceElement<typename Traits::Element>,
                     public CObserverableWrap<Node, typename Traits::NodeObserver>,
                     public Traits::ElementObserver,
                     public Foundry::CNonThreadSafe
{
public:
    using Element = typename Traits::Element;
    using Record = typename Traits::Record;
    using Param = typename Traits::NodeObserver::Param;

    static constexpr std::uint64_t kNoSequence = std::numeric_limits<std::uint64_t>::max();
    // Every kind rebuilds its name when its element reports this.
    static constexpr std::int32_t kElementNameChanged = 3;

    ~CElementNode() override = default;

    // The plug-in ID stored when the node was made, never the element's.
    std::string GetPluginID() const override { return m_strPluginID; }

    // The cached state of the element; a kind without one is always online.
    bool IsOnline() const
    {
        if constexpr (Traits::kCachesOnline)
            return m_bOnline.load();
        else
            return true;
    }

    // All bits set once the node is deleted.
    std::uint64_t GetSequence() const { return IsValid() ? m_nSequence.load() : kNoSequence; }

    // In memory only; SaveSequence writes it.
    bool SetSequence(std::uint64_t sequence)
    {
        if (!IsValid())
            return false;
        m_nSequence = sequence;
        return true;
    }

    void SaveSequence() { Traits::Session::UpdateSequence(m_nSequence.load(), GetID()); }

    bool SetGroup(IHostGroup* group)
    {
        if (!IsValid())
            return false;
        if (!group) {
            FOUNDRY_LOG_ERROR("Entity", "The %s node %u cannot move to no group.", Traits::kKindName, GetID());
            return false;
        }
        SetHostGroup(group);
        Traits::Session::UpdateGroupID(group->GetHostGroupID(), GetID());
        return true;
    }

    // Writes the row and tells the observers, unless the name is unchanged.
    bool SetNickName(const std::string& name)
    {
        if (!IsValid())
            return false;
        if (!m_name.Set(name))
            return true;
        Traits::Session::UpdateName(name, GetID());
        Param param;
        param.nodeID = GetID();
        param.kind = Traits::kNameChangedKind;
        param.name = name;
        param.number = Number();
        this->AddToNotifyQueue(param);
        return true;
    }

    // Names the node "<element name>_<device name>", replacing any name an
    // operator gave it; false without an element.
    bool RefreshName()
    {
        std::string name;
        {
            std::shared_lock<ElementLock> lock(m_lock);
            if (!m_pElement)
                return false;
            name = Traits::NameOf(*m_pElement) + "_" + m_pElement->GetDeviceName();
        }
        return SetNickName(Foundry::StringUtil::StringEraseInvalidChar(name));
    }

    // Without an element, the device part keeps its defaults, and so do the
    // group and the number.
    Record ToStruct() const
    {
        std::shared_lock<ElementLock> lock(m_lock);
        if (!m_pElement)
            return Record(ElementCommonStruct(), -1, std::string(), GetID(), -1, Name(), m_nAbsID);
        ElementCommonStruct common = this->MakeCommonStructNTS(m_strPluginID);
        const auto groupID = static_cast<std::int32_t>(GetGroupID());
        std::string groupName = GetGroupName();
        const std::int32_t number = Traits::NumberOf(*m_pElement);
        return Record(std::move(common), groupID, std::move(groupName), GetID(), number, Name(), m_nAbsID);
    }

    // Leaves the group and gives the element back to the maker-device
    // manager; the deletion of the node follows.
    void Invalid()
    {
        InvalidHostGroup();
        this->UnbindElement([this](Element& element) { element.UnregisterObserver(this); },
                            [this](Element* element) { GiveBack(element); });
    }

protected:
    // From an element the maker-device manager has just handed out. The node
    // class registers with it once built (RegisterWithElementNTS).
    CElementNode(Node* self, std::uint32_t id, std::string name, IHostGroup* group, Element* element,
                 std::uint64_t sequence)
        // Braces: the element is asked for its plug-in ID before its GUID.
        : CElementNode{self, id, std::move(name), group, -1, element ? element->GetPluginID() : std::string(),
                       element ? Traits::GUIDOf(*element) : std::string(), sequence, element}
    {
        if (!element)
            FOUNDRY_LOG_ERROR("Entity", "The %s node %u was made without its element.", Traits::kKindName, id);
    }

    // From a stored row; the element is attached later.
    CElementNode(Node* self, std::uint32_t id, std::string name, IHostGroup* group, std::uint32_t absID,
                 std::string guid, std::string pluginID, std::uint64_t sequence)
        : CElementNode(self, id, std::move(name), group, static_cast<std::int32_t>(absID), std::move(pluginID),
                       std::move(guid), sequence, nullptr)
    {
    }

    std::string Name() const { return m_name.Get(); }
    std::int32_t AbsID() const { return m_nAbsID; }
    const std::string& GUID() const { return m_strGUID; }
    // -1 without an element.
    std::int32_t Number() const
    {
        return this->WithElement(std::int32_t(-1), [](const Element& element) { return Traits::NumberOf(element); });
    }
    // Read without the lock: callers must not use it past Invalid().
    Element* AttachedElement() const { return m_pElement; }

    // The same device element: the attached one's GUID and then plug-in ID
    // equal the given one's.
    bool Match(const Element* element) const
    {
        if (!element)
            return false;
        return this->WithElement(false, [element](const Element& attached) {
            return Traits::GUIDOf(attached) == Traits::GUIDOf(*element) &&
                   attached.GetPluginID() == element->GetPluginID();
        });
    }

    // For a node made from a row; an element once attached stays until
    // Invalid().
    bool Attach(Element* element)
    {
        if (!element)
            return false;
        if (this->BindElement(element, [this](Element& attached) { RegisterWith(attached); }))
            return true;
        SetEntityError(EntityError::kInvalidParameter);
        return false;
    }

    // Registers with the element once the node is built (the constructor's
    // element): it may call back at once from its own thread.
    void RegisterWithElementNTS()
    {
        if (m_pElement)
            RegisterWith(*m_pElement);
    }

    // On the plug-in's thread.
    void OnElementState(std::int32_t elementKind)
    {
        if (elementKind == kElementNameChanged) {
            RefreshName();
            return;
        }
        for (const ElementStateRule& rule : Traits::kStateRules) {
            if (rule.elementKind != elementKind)
                continue;
            if (rule.online != ElementStateRule::Online::kKeep)
                m_bOnline = rule.online == ElementStateRule::Online::kSet;
            Param param;
            param.nodeID = GetID();
            param.kind = rule.nodeKind;
            this->AddToNotifyQueue(param);
            return;
        }
    }

    // The event linkage of the kinds that have one.
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const
    {
        return this->WithElement(false, [&](const Element& element) { return element.GetEvent(action, type); });
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action)
    {
        return this->WithElement(false, [&](Element& element) { return element.SetEvent(type, action); });
    }

private:
    CElementNode(Node* self, std::uint32_t id, std::string name, IHostGroup* group, std::int32_t absID,
                 std::string pluginID, std::string guid, std::uint64_t sequence, Element* element)
        : CEntity(id), CGroupElement(group), CDeviceElement<Element>(m_pElement, m_lock),
          CObserverableWrap<Node, typename Traits::NodeObserver>(self, Traits::kUpdateNode),
          m_name(std::move(name)), m_nSequence(sequence), m_strPluginID(std::move(pluginID)), m_nAbsID(absID),
          m_strGUID(std::move(guid)), m_pElement(element)
    {
    }

    // Registers with the element and reads its state, outside the element lock.
    void RegisterWith(Element& element)
    {
        element.RegisterObserver(this);
        if constexpr (Traits::kCachesOnline)
            m_bOnline = element.IsOnline();
    }

    // The copy is off the node already and never touched afterwards.
    void GiveBack(Element* element) const
    {
        IAbstractMarbDeviceManager* manager =
            Foundry::CSingleton<CInterfaceSet>::Instance()->GetIAbstractMarbDeviceManager();
        if (!manager || !Traits::GiveBack(*manager, element))
            FOUNDRY_LOG_ERROR("Entity", "The device manager did not take back the %s element %s of node %u.",
                              Traits::kKindName, m_strGUID.c_str(), GetID());
    }

    CGuardedName m_name;
    std::atomic<std::uint64_t> m_nSequence;
    const std::string m_strPluginID;
    const std::int32_t m_nAbsID;
    const std::string m_strGUID;
    std::atomic<bool> m_bOnline{false};
    Element* m_pElement;
    mutable ElementLock m_lock;
};

}  // namespace corvane
