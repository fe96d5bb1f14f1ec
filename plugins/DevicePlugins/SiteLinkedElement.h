#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteElement.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace corvane::Event {
enum EventType : std::int32_t;
}  // namespace corvane::Event

namespace DevicePlugins {

// An element copy whose event linkage the manager keeps for all its copies,
// by the element's GUID and the event type.
template <class Interface, class Observer, class Record>
class CSiteLinkedElement : public CSiteElement<Interface, Observer>
{
public:
    bool GetEvent(Record& action, corvane::Event::EventType type) const override
    {
        return m_linkage.Get(this->Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    }

    bool SetEvent(corvane::Event::EventType type, const Record& action) override
    {
        return m_linkage.Set(this->Source().ElementGUID(), static_cast<std::int32_t>(type), action);
    }

protected:
    CSiteLinkedElement(CElementSource source, typename CSiteElement<Interface, Observer>::UpdateMethod update,
                       const KindTable& kinds, CEventLinkage<Record>& linkage)
        : CSiteElement<Interface, Observer>(std::move(source), update, kinds), m_linkage(linkage)
    {
    }

private:
    CEventLinkage<Record>& m_linkage;
};

// A linked element copy whose own event types are switched in the manager's
// switches; without switches it keeps no event types of its own.
template <class Interface, class Observer, class Record>
class CSiteSwitchedElement : public CSiteLinkedElement<Interface, Observer, Record>
{
public:
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override
    {
        const CElementSource& source = this->Source();
        return m_pSwitches &&
               m_pSwitches->Store(source.Site(), source.PluginID(), source.ElementGUID(), types, enabled);
    }

    bool IsEventTypeEnabled(std::int32_t type) const override
    {
        return m_pSwitches && m_pSwitches->IsEnabled(this->Source().ElementGUID(), type);
    }

protected:
    CSiteSwitchedElement(CElementSource source, typename CSiteElement<Interface, Observer>::UpdateMethod update,
                         const KindTable& kinds, CEventLinkage<Record>& linkage, CEventTypeSwitches* switches)
        : CSiteLinkedElement<Interface, Observer, Record>(std::move(source), update, kinds, linkage),
          m_pSwitches(switches)
    {
    }

private:
    CEventTypeSwitches* const m_pSwitches;
};

}  // namespace DevicePlugins
