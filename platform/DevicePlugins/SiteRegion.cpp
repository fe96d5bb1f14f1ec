#include "DevicePlugins/SiteRegion.h"

#include <utility>

namespace DevicePlugins {

namespace {

using Observer = corvane::IAbstractRegionObserver;

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kRegionKinds = {
    Observer::kOnline, Observer::kOffline,      kNotReported,       kNotReported,
    kNotReported,      Observer::kStateChanged, Observer::kRemoved,
};

}  // namespace

CSiteRegion::CSiteRegion(CElementSource source, CEventLinkage<corvane::TriggerMultiCameraActionStruct>& linkage)
    : CSiteElement(std::move(source), &Observer::UpdateAbstractRegionState, kRegionKinds), m_linkage(linkage)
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

}  // namespace DevicePlugins
