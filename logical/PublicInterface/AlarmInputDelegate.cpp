#include "logical/PublicInterface/AlarmInputDelegate.h"

namespace corvane {

CAlarmInputDelegate::CAlarmInputDelegate(const Foundry::CScopedRefptr<CAlarmInputNode>& node) : CElementDelegate(node)
{
}

CAlarmInputDelegate::~CAlarmInputDelegate() = default;

// The entity ID, read without asking the node: a deleted input keeps it.
std::uint32_t CAlarmInputDelegate::GetAlarmInputID() const
{
    return Target().GetID();
}

std::string CAlarmInputDelegate::GetAlarmInputName() const
{
    return Target().GetAlarmInputName();
}

std::int32_t CAlarmInputDelegate::GetAbstractAlarmInputID() const
{
    return Target().GetAbstractAlarmInputID();
}

std::string CAlarmInputDelegate::GetAbstractAlarmInputGUID() const
{
    return Target().GetAbsAlarmInputGUID();
}

std::int32_t CAlarmInputDelegate::GetAlarmInputType() const
{
    return Target().GetAlarmInputType();
}

std::int32_t CAlarmInputDelegate::GetAlarmInputNo() const
{
    return Target().GetAlarmInputNo();
}

bool CAlarmInputDelegate::IsOnline() const
{
    return Target().IsOnline();
}

std::int32_t CAlarmInputDelegate::GetRelatedChannelNo() const
{
    return Target().GetRelatedChannelNo();
}

AlarmInputStruct CAlarmInputDelegate::ToStruct() const
{
    return Target().ToStruct();
}

bool CAlarmInputDelegate::RefreshName()
{
    return Target().RefreshName();
}

bool CAlarmInputDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return Target().GetEvent(action, type);
}

bool CAlarmInputDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return Target().SetEvent(type, action);
}

}  // namespace corvane
