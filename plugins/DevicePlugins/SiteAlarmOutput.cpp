#include "DevicePlugins/SiteAlarmOutput.h"

#include "DevicePlugins/SiteCall.h"
#include "SimulatedSite/Site.h"

#include <utility>

namespace DevicePlugins {

namespace {

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kAlarmOutputKinds = {1, 2, kNotReported, kNotReported, 3, kNotReported, 1000};

}  // namespace

CSiteAlarmOutput::CSiteAlarmOutput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage)
    : CSiteLinkedElement(std::move(source), &corvane::IAbstractAlarmOutputObserver::UpdateAlarmOutputState,
                         kAlarmOutputKinds, linkage)
{
}

std::string CSiteAlarmOutput::GetAlarmOutputGUID() const
{
    return Source().ElementGUID();
}

std::string CSiteAlarmOutput::GetAlarmOutputName() const
{
    return Element().name;
}

std::int32_t CSiteAlarmOutput::GetAlarmOutputNo() const
{
    return Element().number;
}

bool CSiteAlarmOutput::IsOnline() const
{
    return Element().online;
}

corvane::AbstractAlarmOutputStruct CSiteAlarmOutput::ToAbstractStruct() const
{
    return Records::AlarmOutput(Source().PluginID(), View());
}

bool CSiteAlarmOutput::IsOpened() const
{
    return Element().opened;
}

bool CSiteAlarmOutput::SetOpened(bool on)
{
    const std::string& guid = Source().ElementGUID();
    if (!CallSite(Source().Site(), Source().PluginID(), "SetOpened", {guid, on ? "1" : "0"}))
        return false;
    if (Source().Site().SetAlarmOutputOpened(guid, on))
        return true;
    SetPluginError(kErrorNoSuchDevice);
    return false;
}

}  // namespace DevicePlugins
