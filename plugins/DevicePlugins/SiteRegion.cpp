#include "DevicePlugins/SiteRegion.h"

#include <utility>

namespace DevicePlugins {

namespace {

using RegionObserver = corvane::IAbstractRegionObserver;

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kRegionKinds = {
    RegionObserver::kOnline,       RegionObserver::kOffline, kNotReported, kNotReported, kNotReported,
    RegionObserver::kStateChanged, RegionObserver::kRemoved,
};

}  // namespace

CSiteRegion::CSiteRegion(CElementSource source, CEventLinkage<corvane::TriggerMultiCameraActionStruct>& linkage,
                         CEventTypeSwitches* switches)
    : CSiteElement(std::move(source), &RegionObserver::UpdateAbstractRegionState, kRegionKinds), m_linkage(linkage),
      m_pSwitches(switches)
{
}

std::string CSiteRegion::GetRegionGUID() const
{
    return Source().ElementGUID();
}

std::int32_t CSiteRegion::GetRegionNo() const
{
    return Element().number;
}

std::string CSiteRegion::GetRegionName() const
{
    return Element().name;
}

bool CSiteRegion::IsOnline() const
{
    return Element().online;
}

corvane::AbstractRegionStruct CSiteRegion::ToAbstractStruct() const
{
    return Records::Region(Source().PluginID(), View());
}

std::int32_t CSiteRegion::GetRegionType() const
{
    return Element().type;
}

bool CSiteRegion::CanRefreshName() const
{
    return true;
}

bool CSiteRegion::GetEvent(corvane::TriggerMultiCameraActionStruct& action, corvane::Event::EventType type) const
{
    return m_linkage.Get(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
}

bool CSiteRegion::SetEvent(corvane::Event::EventType type, const corvane::TriggerMultiCameraActionStruct& action)
{
    m_linkage.Set(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    return true;
}

bool CSiteRegion::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_pSwitches &&
           m_pSwitches->Store(Source().Site(), Source().PluginID(), Source().ElementGUID(), types, enabled);
}

bool CSiteRegion::IsEventTypeEnabled(std::int32_t type) const
{
    return m_pSwitches && m_pSwitches->IsEnabled(Source().ElementGUID(), type);
}

}  // namespace DevicePlugins
