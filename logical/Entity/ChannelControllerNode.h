#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"
#include "logical/Entity/ElementNode.h"
#include "logical/Entity/IChannelControllerObserver.h"
#include "logical/PublicInterface/ChannelControllerStruct.h"
#include "logical/PublicInterface/IAbstractController.h"
#include "logical/PublicInterface/IAbstractControllerObserver.h"

namespace corvane {

class IAbstractMarbDeviceManager;

// What makes an element node a channel-controller node. The controller keeps
// no online state and reports nothing but its own name changes.
struct ChannelControllerNodeTraits
{
    using Element = IAbstractController;
    using ElementObserver = IAbstractControllerObserver;
    using NodeObserver = IChannelControllerObserver;
    using Session = ChannelControllerNodeSession;
    using Record = ChannelControllerStruct;

    static constexpr const char* kKindName = "channel-controller";
    static constexpr auto kUpdateNode = &IChannelControllerObserver::UpdateChannelControllerNodeState;
    static constexpr bool kCachesOnline = false;
    static constexpr std::int32_t kNameChangedKind = IChannelControllerObserver::kNameChanged;
    static constexpr std::array<ElementStateRule, 0> kStateRules = {};

    static std::string GUIDOf(const Element& element);
    static std::string NameOf(const Element& element);
    static std::int32_t NumberOf(const Element& element);
    static bool GiveBack(IAbstractMarbDeviceManager& manager, const Element* element);
};

// A channel controller of a device; one row of table ChannelControllerNode.
class CChannelControllerNode : public CElementNode<CChannelControllerNode, ChannelControllerNodeTraits>
{
public:
    // From an element the maker-device manager has just handed out.
    CChannelControllerNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                           IAbstractController* element, std::uint64_t sequence);
    // From a stored row; AttachAbsController attaches the element later.
    CChannelControllerNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                           std::uint32_t absControllerID, const std::string& controllerGUID,
                           const std::string& pluginID, std::uint64_t sequence);
    ~CChannelControllerNode() override;

    std::uint32_t GetChannelControllerID() const { return GetID(); }
    std::string GetChannelControllerName() const { return Name(); }
    std::int32_t GetAbsControllerID() const { return AbsID(); }
    std::string GetAbsControllerGUID() const { return GUID(); }
    std::int32_t GetControllerNo() const { return Number(); }
    IAbstractController* GetAbstractController() const { return AttachedElement(); }
    bool MatchAbstractController(const IAbstractController* element) const { return Match(element); }
    // Fails with error 3 while an element is attached.
    bool AttachAbsController(IAbstractController* element) { return Attach(element); }

    void UpdateControllerState(const IAbstractControllerObserver::Param& param) override;
};

}  // namespace corvane
