#include "DevicePlugins/SiteAlarmInput.h"

#include <utility>

namespace DevicePlugins {

namespace {

using AlarmInputObserver = corvane::IAbstractAlarmInputObserver;

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kAlarmInputKinds = {
    AlarmInputObserver::kOnline,
    AlarmInputObserver::kOffline,
    kNotReported,
    kNotReported,
    AlarmInputObserver::kRenamed,
    AlarmInputObserver::kStateChanged,
    AlarmInputObserver::kRemoved,
};

}  // namespace

CSiteAlarmInput::CSiteAlarmInput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                                 CEventTypeSwitches* switches)
    : CSiteSwitchedElement(std::move(source), &AlarmInputObserver::UpdateAbstractAlarmInputState, kAlarmInputKinds,
                           linkage, switches)
{
}

std::int32_t CSiteAlarmInput::GetAlarmInputID() const
{
    return Element().id;
}

std::string CSiteAlarmInput::GetAlarmInputGUID() const
{
    return Source().ElementGUID();
}

std::int32_t CSiteAlarmInput::GetAlarmInputNo() const
{
    return Element().number;
}

std::string CSiteAlarmInput::GetAlarmInputName() const
{
    return Element().name;
}

std::int32_t CSiteAlarmInput::GetAlarmInputType() const
{
    return Element().type;
}

std::int32_t CSiteAlarmInput::GetRelatedChannelNo() const
{
    return Element().relatedChannel;
}

bool CSiteAlarmInput::IsOnline() const
{
    return Element().online;
}

corvane::AbstractAlarmInputStruct CSiteAlarmInput::ToAbstractStruct() const
{
    return Records::AlarmInput(Source().PluginID(), View());
}

bool CSiteAlarmInput::CanRefreshName() const
{
    return true;
}

}  // namespace DevicePlugins
