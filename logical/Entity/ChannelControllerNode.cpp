#include "logical/Entity/ChannelControllerNode.h"

#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace corvane {

std::string ChannelControllerNodeTraits::GUIDOf(const Element& element)
{
    return element.GetControllerGUID();
}

std::string ChannelControllerNodeTraits::NameOf(const Element& element)
{
    return element.GetControllerName();
}

std::int32_t ChannelControllerNodeTraits::NumberOf(const Element& element)
{
    return element.GetControllerNo();
}

bool ChannelControllerNodeTraits::GiveBack(IAbstractMarbDeviceManager& manager, const Element* element)
{
    return manager.DestroyAbstractControllerCopy(element);
}

CChannelControllerNode::CChannelControllerNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                                               IAbstractController* element, std::uint64_t sequence)
    : CElementNode(this, id, name, group, element, sequence)
{
    RegisterWithElementNTS();
}

CChannelControllerNode::CChannelControllerNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                                               std::uint32_t absControllerID, const std::string& controllerGUID,
                                               const std::string& pluginID, std::uint64_t sequence)
    : CElementNode(this, id, name, group, absControllerID, controllerGUID, pluginID, sequence)
{
}

CChannelControllerNode::~CChannelControllerNode() = default;

void CChannelControllerNode::UpdateControllerState(const IAbstractControllerObserver::Param& param)
{
    OnElementState(param.kind);
}

}  // namespace corvane
