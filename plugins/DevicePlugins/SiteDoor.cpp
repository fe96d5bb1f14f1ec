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
    : CSiteElement(std::move(source), &corvane::IACSDoorObserver::UpdateACSDoorState, kDoorKinds), m_linkage(linkage),
      m_pSwitches(switches)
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

bool CSiteDoor::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_linkage.Get(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
}

bool CSiteDoor::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    m_linkage.Set(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    return true;
}

bool CSiteDoor::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_pSwitches &&
           m_pSwitches->Store(Source().Site(), Source().PluginID(), Source().ElementGUID(), types, enabled);
}

bool CSiteDoor::IsEventTypeEnabled(std::int32_t type) const
{
    return m_pSwitches && m_pSwitches->IsEnabled(Source().ElementGUID(), type);
}

}  // namespace DevicePlugins
