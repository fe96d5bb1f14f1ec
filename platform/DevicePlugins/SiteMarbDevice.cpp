#include "DevicePlugins/SiteMarbDevice.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteLookup.h"
#include "SimulatedSite/Site.h"

#include <optional>
#include <utility>

namespace DevicePlugins {

CSiteMarbDevice::CSiteMarbDevice(simsite::CSite& site, std::string pluginID, std::string deviceGUID,
                                 CEventLinkage<corvane::TriggerActionStruct>* linkage, CEventTypeSwitches* switches)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_strDeviceGUID(std::move(deviceGUID)), m_pLinkage(linkage),
      m_pSwitches(switches)
{
}

std::string CSiteMarbDevice::GetPluginID() const
{
    return m_strPluginID;
}

bool CSiteMarbDevice::Logout()
{
    return CallSite(m_site, m_strPluginID, "Logout", {m_strDeviceGUID});
}

void CSiteMarbDevice::RefreshOnlineState()
{
    CallSite(m_site, m_strPluginID, "RefreshOnlineState", {m_strDeviceGUID});
}

bool CSiteMarbDevice::GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct& cardReader,
                                              unsigned int cardReaderNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::CardReader, cardReaderNo,
                        cardReader, Records::Bind(m_strPluginID, &Records::CardReader));
}

bool CSiteMarbDevice::GetDoorStructByNo(corvane::AbstractACSDoorStruct& door, unsigned int doorNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::Door, doorNo, door,
                        Records::Bind(m_strPluginID, &Records::Door));
}

bool CSiteMarbDevice::GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct& alarmInput,
                                              unsigned int alarmInputNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::AlarmInput, alarmInputNo,
                        alarmInput, Records::Bind(m_strPluginID, &Records::AlarmInput));
}

bool CSiteMarbDevice::GetRegionStructByNo(corvane::AbstractRegionStruct& region, unsigned int regionNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::Zone, regionNo, region,
                        Records::Bind(m_strPluginID, &Records::Region));
}

bool CSiteMarbDevice::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_pLinkage && m_pLinkage->Get(m_strDeviceGUID, static_cast<std::int32_t>(type), action);
}

bool CSiteMarbDevice::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    if (!m_pLinkage)
        return false;
    m_pLinkage->Set(m_strDeviceGUID, static_cast<std::int32_t>(type), action);
    return true;
}

bool CSiteMarbDevice::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_pSwitches && m_pSwitches->Store(m_site, m_strPluginID, m_strDeviceGUID, types, enabled);
}

bool CSiteMarbDevice::IsEventTypeEnabled(std::int32_t type) const
{
    return m_pSwitches && m_pSwitches->IsEnabled(m_strDeviceGUID, type);
}

}  // namespace DevicePlugins
