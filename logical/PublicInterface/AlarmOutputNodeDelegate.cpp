#include "logical/PublicInterface/AlarmOutputNodeDelegate.h"

namespace corvane {

CAlarmOutputNodeDelegate::CAlarmOutputNodeDelegate(const Foundry::CScopedRefptr<CAlarmOutputNode>& node)
    : CElementDelegate(node)
{
}

CAlarmOutputNodeDelegate::~CAlarmOutputNodeDelegate() = default;

std::uint32_t CAlarmOutputNodeDelegate::GetAlarmOutputID() const
{
    return Target().GetAlarmOutputID();
}

std::string CAlarmOutputNodeDelegate::GetAbstractAlarmOutputGUID() const
{
    return Target().GetAbsAlarmOutputGUID();
}

std::string CAlarmOutputNodeDelegate::GetAlarmOutputName() const
{
    return Target().GetAlarmOutputName();
}

std::int32_t CAlarmOutputNodeDelegate::GetAlarmOutputNo() const
{
    return Target().GetAlarmOutputNo();
}

AlarmOutputStruct CAlarmOutputNodeDelegate::ToStruct() const
{
    return Target().ToStruct();
}

bool CAlarmOutputNodeDelegate::RefreshName()
{
    return Target().RefreshName();
}

bool CAlarmOutputNodeDelegate::IsOnline() const
{
    return Target().IsOnline();
}

bool CAlarmOutputNodeDelegate::IsOpened() const
{
    return Target().IsOpened();
}

bool CAlarmOutputNodeDelegate::SetOpened(bool opened)
{
    return Target().SetOpened(opened);
}

bool CAlarmOutputNodeDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return Target().GetEvent(action, type);
}

bool CAlarmOutputNodeDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return Target().SetEvent(type, action);
}

std::int32_t CAlarmOutputNodeDelegate::GetAbstractAlarmOutputID() const
{
    return Target().GetAbsAlarmOutputID();
}

}  // namespace corvane
