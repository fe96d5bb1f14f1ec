#include "logical/Entity/AlarmOutputNode.h"

#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

namespace corvane {

std::string AlarmOutputNodeTraits::GUIDOf(const Element& element)
{
    return element.GetAlarmOutputGUID();
}

std::string AlarmOutputNodeTraits::NameOf(const Element& element)
{
    return element.GetAlarmOutputName();
}

std::int32_t AlarmOutputNodeTraits::NumberOf(const Element& element)
{
    return element.GetAlarmOutputNo();
}

bool AlarmOutputNodeTraits::GiveBack(IAbstractMarbDeviceManager& manager, const Element* element)
{
    return manager.DestroyAbstractAlarmOutputCopy(element);
}

CAlarmOutputNode::CAlarmOutputNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                                   IAbstractAlarmOutput* element, std::uint64_t sequence)
    : CElementNode(this, id, name, group, element, sequence)
{
    RegisterWithElementNTS();
}

CAlarmOutputNode::CAlarmOutputNode(std::uint32_t id, const std::string& name, IHostGroup* group,
                                   std::uint32_t absAlarmOutputID, const std::string& alarmOutputGUID,
                                   const std::string& pluginID, std::uint64_t sequence)
    : CElementNode(this, id, name, group, absAlarmOutputID, alarmOutputGUID, pluginID, sequence)
{
}

CAlarmOutputNode::~CAlarmOutputNode() = default;

bool CAlarmOutputNode::IsOpened() const
{
    return WithElement(false, [](const IAbstractAlarmOutput& element) { return element.IsOpened(); });
}

bool CAlarmOutputNode::SetOpened(bool on)
{
    return WithElement(false, [on](IAbstractAlarmOutput& element) { return element.SetOpened(on); });
}

void CAlarmOutputNode::UpdateAlarmOutputState(const IAbstractAlarmOutputObserver::Param& param)
{
    OnElementState(param.kind);
}

}  // namespace corvane
