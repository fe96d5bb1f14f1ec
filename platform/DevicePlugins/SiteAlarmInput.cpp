#include "DevicePlugins/SiteAlarmInput.h"

#include <utility>

namespace DevicePlugins {

namespace {

using Observer = corvane::IAbstractAlarmInputObserver;

// Online, offline, enabled, disabled, renamed, state changed, removed.
constexpr KindTable kAlarmInputKinds = {
    Observer::kOnline, Observer::kOffline,      kNotReported,       kNotReported,
    kNotReported,      Observer::kStateChanged, Observer::kRemoved,
};

}  // namespace

CSiteAlarmInput::CSiteAlarmInput(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage)
    : CSiteElement(std::move(source), &Observer::UpdateAbstractAlarmInputState, kAlarmInputKinds), m_linkage(linkage)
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

}  // namespace DevicePlugins
