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
    : CSiteElement(std::move(source), &AlarmInputObserver::UpdateAbstractAlarmInputState, kAlarmInputKinds),
      m_linkage(linkage), m_pSwitches(switches)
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

bool CSiteAlarmInput::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_linkage.Get(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
}

bool CSiteAlarmInput::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    m_linkage.Set(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    return true;
}

bool CSiteAlarmInput::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_pSwitches &&
           m_pSwitches->Store(Source().Site(), Source().PluginID(), Source().ElementGUID(), types, enabled);
}

bool CSiteAlarmInput::IsEventTypeEnabled(std::int32_t type) const
{
    return m_pSwitches && m_pSwitches->IsEnabled(Source().ElementGUID(), type);
}

}  // namespace DevicePlugins
