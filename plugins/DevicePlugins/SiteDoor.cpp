#include "DevicePlugins/SiteDoor.h"

#include "DevicePlugins/SiteCall.h"

#include <utility>

namespace DevicePlugins {

namespace {

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kDoorKinds = {1, 2, kNotReported, kNotReported, 3, kNotReported, 1000};

}  // namespace

CSiteDoor::CSiteDoor(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                     CEventTypeSwitches* switches)
    : CSiteSwitchedElement(std::move(source), &corvane::IACSDoorObserver::UpdateACSDoorState, kDoorKinds, linkage,
                           switches)
{
}

std::string CSiteDoor::GetDoorGUID() const
{
    return Source().ElementGUID();
}

std::string CSiteDoor::GetDoorName() const
{
    return Element().name;
}

std::int32_t CSiteDoor::GetDoorNo() const
{
    return Element().number;
}

bool CSiteDoor::IsOnline() const
{
    return Element().online;
}

corvane::AbstractACSDoorStruct CSiteDoor::ToAbstractStruct() const
{
    return Records::Door(Source().PluginID(), View());
}

void CSiteDoor::SetDoorVisible(bool visible)
{
    CallSite(Source().Site(), Source().PluginID(), "SetDoorVisible", {Source().ElementGUID(), visible ? "1" : "0"});
}

}  // namespace DevicePlugins
