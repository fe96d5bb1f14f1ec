#include "logical/PublicInterface/ChannelControllerNodeDelegate.h"

namespace corvane {

CChannelControllerNodeDelegate::CChannelControllerNodeDelegate(
    const Foundry::CScopedRefptr<CChannelControllerNode>& node)
    : CElementDelegate(node)
{
}

CChannelControllerNodeDelegate::~CChannelControllerNodeDelegate() = default;

std::uint32_t CChannelControllerNodeDelegate::GetChannelControllerID() const
{
    return Target().GetChannelControllerID();
}

std::int32_t CChannelControllerNodeDelegate::GetAbsControllerID() const
{
    return Target().GetAbsControllerID();
}

std::string CChannelControllerNodeDelegate::GetAbstractControllerGUID() const
{
    return Target().GetAbsControllerGUID();
}

std::string CChannelControllerNodeDelegate::GetControllerName() const
{
    return Target().GetChannelControllerName();
}

std::int32_t CChannelControllerNodeDelegate::GetControllerNo() const
{
    return Target().GetControllerNo();
}

ChannelControllerStruct CChannelControllerNodeDelegate::ToStruct() const
{
    return Target().ToStruct();
}

bool CChannelControllerNodeDelegate::RefreshName()
{
    return Target().RefreshName();
}

}  // namespace corvane
