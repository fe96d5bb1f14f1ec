#pragma once

#include "DevicePlugins/SiteLookup.h"
#include "logical/PublicInterface/DeviceCategory.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

// What a device object of the site tells of itself, read from the site at the
// moment of the question: the name and category of the site's device of that
// family and ID, as it was last seen once the site no longer has it.
template <class Interface>
class CSiteDevice : public Interface
{
public:
    CSiteDevice(simsite::CSite& site, std::string pluginID, simsite::DeviceFamily family, unsigned int deviceID)
        : m_site(site), m_strPluginID(std::move(pluginID)), m_family(family), m_uDeviceID(deviceID)
    {
        Seen();
    }

    std::string GetPluginID() const override { return m_strPluginID; }
    unsigned int GetDeviceID() const override { return m_uDeviceID; }
    std::string GetDeviceName() const override { return Seen().name; }
    corvane::Device::DeviceCategory GetDeviceCategory() const override { return Seen().category; }

protected:
    std::optional<simsite::DeviceInfo> SiteDevice() const { return FindDeviceByID(m_site, m_family, m_uDeviceID); }

    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const simsite::DeviceFamily m_family;
    const unsigned int m_uDeviceID;

private:
    struct Facts
    {
        std::string name;
        corvane::Device::DeviceCategory category = corvane::Device::UnknownCategory;
    };

    // The site's device now; the last one seen when the site has none.
    Facts Seen() const
    {
        const std::optional<simsite::DeviceInfo> device = SiteDevice();
        std::lock_guard<std::mutex> lock(m_seenMutex);
        if (device)
            m_seen = {device->name, static_cast<corvane::Device::DeviceCategory>(device->category)};
        return m_seen;
    }

    mutable std::mutex m_seenMutex;
    mutable Facts m_seen;
};

}  // namespace DevicePlugins
