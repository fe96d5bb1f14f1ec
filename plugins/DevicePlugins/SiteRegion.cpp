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
    : CSiteSwitchedElement(std::move(source), &RegionObserver::UpdateAbstractRegionState, kRegionKinds, linkage,
                           switches)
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

}  // namespace DevicePlugins
