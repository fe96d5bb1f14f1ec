#include "logical/PublicInterface/RegionDelegate.h"

namespace corvane {

CRegionDelegate::CRegionDelegate(const Foundry::CScopedRefptr<CRegionNode>& node) : CElementDelegate(node) {}

CRegionDelegate::~CRegionDelegate() = default;

std::uint32_t CRegionDelegate::GetRegionID() const
{
    return Target().GetRegionID();
}

std::int32_t CRegionDelegate::GetAbstractRegionID() const
{
    return Target().GetAbsRegionID();
}

std::string CRegionDelegate::GetAbstractRegionGUID() const
{
    return Target().GetAbsRegionGUID();
}

std::string CRegionDelegate::GetRegionName() const
{
    return Target().GetRegionName();
}

std::int32_t CRegionDelegate::GetRegionNo() const
{
    return Target().GetRegionNo();
}

bool CRegionDelegate::IsOnline() const
{
    return Target().IsOnline();
}

RegionStruct CRegionDelegate::ToStruct() const
{
    return Target().ToStruct();
}

bool CRegionDelegate::RefreshName()
{
    return Target().RefreshName();
}

bool CRegionDelegate::GetEvent(TriggerMultiCameraActionStruct& action, Event::EventType type) const
{
    return Target().GetEvent(action, type);
}

bool CRegionDelegate::SetEvent(Event::EventType type, const TriggerMultiCameraActionStruct& action)
{
    return Target().SetEvent(type, action);
}

}  // namespace corvane
