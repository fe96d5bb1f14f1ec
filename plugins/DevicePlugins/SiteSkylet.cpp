#include "DevicePlugins/SiteSkylet.h"

#include "DevicePlugins/SiteLookup.h"
#include "SimulatedSite/Site.h"

#include <optional>
#include <utility>

namespace DevicePlugins {

CSiteSkylet::CSiteSkylet(simsite::CSite& site, std::string pluginID, unsigned int deviceID)
    : m_site(site), m_strPluginID(std::move(pluginID)), m_uDeviceID(deviceID),
      m_arming(site, m_strPluginID, {simsite::CDeviceArming::CloudKey(int(deviceID)), std::string(), deviceID},
               {4, 5, 1})
{
}

std::string CSiteSkylet::GetPluginID() const
{
    return m_strPluginID;
}

unsigned int CSiteSkylet::GetDeviceID() const
{
    return m_uDeviceID;
}

std::string CSiteSkylet::GetDeviceName() const
{
    const std::optional<simsite::DeviceInfo> device = FindDeviceByID(m_site, simsite::DeviceFamily::Cloud, m_uDeviceID);
    return device ? device->name : std::string();
}

corvane::Device::DeviceCategory CSiteSkylet::GetDeviceCategory() const
{
    return corvane::Device::CloudDevice;
}

std::int32_t CSiteSkylet::GetLoginUserID() const
{
    const std::optional<simsite::DeviceInfo> device = FindDeviceByID(m_site, simsite::DeviceFamily::Cloud, m_uDeviceID);
    return device ? device->loginID : -1;
}

bool CSiteSkylet::IsOnline() const
{
    return m_arming.IsOnline();
}

bool CSiteSkylet::IsArmingEnabled() const
{
    return m_arming.IsArmingEnabled();
}

bool CSiteSkylet::SetArming(bool arm)
{
    return m_arming.SetArming(arm);
}

bool CSiteSkylet::IsArmed() const
{
    return m_arming.IsArmed();
}

std::pair<std::int32_t, std::int32_t> CSiteSkylet::GetArmingError() const
{
    return m_arming.GetArmingError();
}

void CSiteSkylet::RegisterObserver(corvane::IAbstractDeviceObserver* observer)
{
    m_arming.RegisterObserver(observer);
}

void CSiteSkylet::UnregisterObserver(corvane::IAbstractDeviceObserver* observer)
{
    m_arming.UnregisterObserver(observer);
}

}  // namespace DevicePlugins
