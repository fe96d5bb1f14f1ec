#include "logical/Entity/DoorNode.h"

#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace corvane {

std::string DoorNodeTraits::GUIDOf(const Element& element)
{
    return element.GetDoorGUID();
}

std::string DoorNodeTraits::NameOf(const Element& element)
{
    return element.GetDoorName();
}

std::int32_t DoorNodeTraits::NumberOf(const Element& element)
{
    return element.GetDoorNo();
}

bool DoorNodeTraits::GiveBack(IAbstractMarbDeviceManager& manager, const Element* element)
{
    return manager.DestroyAbstractACSDoorCopy(element);
}

CDoorNode::CDoorNode(std::uint32_t id, const std::string& name, IHostGroup* group, IAbstractACSDoor* element,
                     std::uint64_t sequence)
    : CElementNode(this, id, name, group, element, sequence)
{
    RegisterWithElementNTS();
}

CDoorNode::CDoorNode(std::uint32_t id, const std::string& name, IHostGroup* group, std::uint32_t absDoorID,
                     const std::string& doorGUID, const std::string& pluginID, std::uint64_t sequence)
    : CElementNode(this, id, name, group, absDoorID, doorGUID, pluginID, sequence)
{
}

CDoorNode::~CDoorNode() = default;

void CDoorNode::SetDoorVisible(bool visible)
{
    WithElement(false, [visible](IAbstractACSDoor& element) {
        element.SetDoorVisible(visible);
        return true;
    });
}

void CDoorNode::UpdateACSDoorState(const IACSDoorObserver::Param& param)
{
    OnElementState(param.kind);
}

}  // namespace corvane
