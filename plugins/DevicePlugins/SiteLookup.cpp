#include "DevicePlugins/SiteLookup.h"

#include "SimulatedSite/Site.h"

#include <limits>

namespace DevicePlugins {

namespace {

std::optional<int> SiteID(unsigned int id)
{
    if (id > static_cast<unsigned int>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(id);
}

}  // namespace

std::optional<simsite::DeviceInfo> FindDeviceByID(const simsite::CSite& site, simsite::DeviceFamily family,
                                                  unsigned int id)
{
    const std::optional<int> siteID = SiteID(id);
    return siteID ? site.FindDeviceByID(family, *siteID) : std::nullopt;
}

std::optional<simsite::ElementView> FindElementByID(const simsite::CSite& site, simsite::DeviceFamily family,
                                                    simsite::ElementKind kind, unsigned int id)
{
    const std::optional<int> siteID = SiteID(id);
    return siteID ? site.FindElementByID(family, kind, *siteID) : std::nullopt;
}

std::optional<simsite::CloudAccountInfo> FindCloudAccount(const simsite::CSite& site, unsigned int id)
{
    const std::optional<int> siteID = SiteID(id);
    return siteID ? site.FindCloudAccount(*siteID) : std::nullopt;
}

std::optional<simsite::ElementView> FindByNumber(const std::optional<simsite::DeviceInfo>& device,
                                                 simsite::ElementKind kind, unsigned int number)
{
    if (!device)
        return std::nullopt;
    for (const simsite::ElementInfo& element : device->Elements(kind)) {
        if (element.number >= 0 && static_cast<unsigned int>(element.number) == number)
            return simsite::ViewOf(*device, kind, element);
    }
    return std::nullopt;
}

}  // namespace DevicePlugins
