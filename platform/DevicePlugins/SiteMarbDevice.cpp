#include "DevicePlugins/SiteMarbDevice.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteLookup.h"
#include "SimulatedSite/Site.h"

#include <optional>
#include <utility>

namespace DevicePlugins {

CSiteMarbDevice::CSiteMarbDevice(simsite::CSite& site, std::string pluginID, std::string deviceGUID)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_strDeviceGUID(std::move(deviceGUID))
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

bool CSiteMarbDevice::GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct& /*cardReader*/,
                                              unsigned int /*cardReaderNo*/) const
{
    return false;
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

}  // namespace DevicePlugins
