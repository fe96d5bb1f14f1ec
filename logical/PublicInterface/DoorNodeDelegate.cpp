#include "logical/PublicInterface/DoorNodeDelegate.h"

namespace corvane {

CDoorNodeDelegate::CDoorNodeDelegate(const Foundry::CScopedRefptr<CDoorNode>& node) : CElementDelegate(node) {}

CDoorNodeDelegate::~CDoorNodeDelegate() = default;

std::uint32_t CDoorNodeDelegate::GetDoorID() const
{
    return Target().GetDoorID();
}

std::int32_t CDoorNodeDelegate::GetAbstractDoorID() const
{
    return Target().GetAbsDoorID();
}

std::string CDoorNodeDelegate::GetAbstractDoorGUID() const
{
    return Target().GetAbsDoorGUID();
}

std::string CDoorNodeDelegate::GetDoorName() const
{
    return Target().GetDoorName();
}

std::int32_t CDoorNodeDelegate::GetDoorNo() const
{
    return Target().GetDoorNo();
}

DoorStruct CDoorNodeDelegate::ToStruct() const
{
    return Target().ToStruct();
}

bool CDoorNodeDelegate::RefreshName()
{
    return Target().RefreshName();
}

bool CDoorNodeDelegate::IsOnline() const
{
    return Target().IsOnline();
}

bool CDoorNodeDelegate::GetEvent(TriggerActionStruct& action, Event::EventType type) const
{
    return Target().GetEvent(action, type);
}

bool CDoorNodeDelegate::SetEvent(Event::EventType type, const TriggerActionStruct& action)
{
    return Target().SetEvent(type, action);
}

}  // namespace corvane
