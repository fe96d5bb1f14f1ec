#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"
#include "logical/Entity/ElementNode.h"
#include "logical/Entity/IDoorObserver.h"
#include "logical/PublicInterface/DoorStruct.h"
#include "logical/PublicInterface/IACSDoorObserver.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"

namespace corvane {

class IAbstractMarbDeviceManager;

// What makes an element node a door node.
struct DoorNodeTraits
{
    using Element = IAbstractACSDoor;
    using ElementObserver = IACSDoorObserver;
    using NodeObserver = IDoorObserver;
    using Session = ACSDoorNodeSession;
    using Record = DoorStruct;
    using Online = ElementStateRule::Online;

    static constexpr const char* kKindName = "door";
    static constexpr auto kUpdateNode = &IDoorObserver::UpdateDoorNodeState;
    static constexpr bool kCachesOnline = true;
    static constexpr std::int32_t kNameChangedKind = IDoorObserver::kNameChanged;
    static constexpr std::array<ElementStateRule, 3> kStateRules = {{
        {1, Online::kSet, IDoorObserver::kOnline},
        {2, Online::kClear, IDoorObserver::kOffline},
        {1000, Online::kClear, IDoorObserver::kRemoved},
    }};

    static std::string GUIDOf(const Element& element);
    static std::string NameOf(const Element& element);
    static std::int32_t NumberOf(const Element& element);
    static bool GiveBack(IAbstractMarbDeviceManager& manager, const Element* element);
};

// A door of an access-control device; one row of table DoorNode.
class CDoorNode : public CElementNode<CDoorNode, DoorNodeTraits>
{
public:
    // From an element the maker-device manager has just handed out.
    CDoorNode(std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractACSDoor* element,
              std::uint64_t sequence);
    // From a stored row; AttachAbsDoor attaches the element later.
    CDoorNode(std::uint32_t id, const std::string& name, IHostGroup* group, std::uint32_t absDoorID,
              const std::string& doorGUID, const std::string& pluginID, std::uint64_t sequence);
    ~CDoorNode() override;

    std::uint32_t GetDoorID() const { return GetID(); }
    std::string GetDoorName() const { return Name(); }
    std::int32_t GetAbsDoorID() const { return AbsID(); }
    std::string GetAbsDoorGUID() const { return GUID(); }
    std::int32_t GetDoorNo() const { return Number(); }
    IAbstractACSDoor* GetAbstractDoor() const { return AttachedElement(); }
    bool MatchAbstractDoor(const IAbstractACSDoor* element) const { return Match(element); }
    // Fails with error 3 while an element is attached.
    bool AttachAbsDoor(IAbstractACSDoor* element) { return Attach(element); }

    using CElementNode::GetEvent;
    using CElementNode::SetEvent;
    // Does nothing without an element.
    void SetDoorVisible(bool visible);

    void UpdateACSDoorState(const IACSDoorObserver::Param& param) override;
};

}  // namespace corvane
