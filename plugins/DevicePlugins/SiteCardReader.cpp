#include "DevicePlugins/SiteCardReader.h"

#include <utility>

namespace DevicePlugins {

namespace {

// Online, offline, enabled, disabled, renamed, state changed, removed: as a door.
constexpr KindTable kCardReaderKinds = {1, 2, kNotReported, kNotReported, 3, kNotReported, 1000};

}  // namespace

CSiteCardReader::CSiteCardReader(CElementSource source, CEventLinkage<corvane::TriggerActionStruct>& linkage,
                                 CEventTypeSwitches& switches)
    : CSiteElement(std::move(source), &corvane::IACSDoorObserver::UpdateACSDoorState, kCardReaderKinds),
      m_linkage(linkage), m_switches(switches)
{
}

std::string CSiteCardReader::GetCardReaderGUID() const
{
    return Source().ElementGUID();
}

std::string CSiteCardReader::GetCardReaderName() const
{
    return Element().name;
}

std::int32_t CSiteCardReader::GetCardReaderNo() const
{
    return Element().number;
}

bool CSiteCardReader::IsOnline() const
{
    return Element().online;
}

corvane::AbstractACSCardReaderStruct CSiteCardReader::ToAbstractStruct() const
{
    return Records::CardReader(Source().PluginID(), View());
}

bool CSiteCardReader::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_linkage.Get(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
}

bool CSiteCardReader::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    m_linkage.Set(Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    return true;
}

bool CSiteCardReader::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_switches.Store(Source().Site(), Source().PluginID(), Source().ElementGUID(), types, enabled);
}

bool CSiteCardReader::IsEventTypeEnabled(std::int32_t type) const
{
    return m_switches.IsEnabled(Source().ElementGUID(), type);
}

}  // namespace DevicePlugins
