#include "DevicePlugins/SiteSkylet.h"

#include "DevicePlugins/SiteLookup.h"
#include "SimulatedSite/Site.h"

#include <optional>
#include <utility>

namespace DevicePlugins {

CSiteSkylet::CSiteSkylet(simsite::CSite& site, std::string pluginID, unsigned int deviceID)
    : CSiteArmedDevice(site, pluginID, {simsite::CDeviceArming::CloudKey(int(deviceID)), std::string(), deviceID},
                       {4, 5, 1}),
      m_site(site), m_strPluginID(std::move(pluginID)), m_uDeviceID(deviceID)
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

}  // namespace DevicePlugins
