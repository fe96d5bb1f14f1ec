#include "DevicePlugins/FerrantDeviceManager.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteFerrantDevice.h"
#include "DevicePlugins/SiteLookup.h"
#include "DevicePlugins/SiteRegion.h"

#include <memory>
#include <utility>

namespace DevicePlugins {

using simsite::DeviceFamily;
using simsite::ElementKind;

CFerrantDeviceManager::CFerrantDeviceManager(simsite::CSite& site, std::string pluginID)
    : CSiteManager(site, std::move(pluginID)), m_reporter(m_core.PluginID() + " panels")
{
    m_reporter.Start();
}

CFerrantDeviceManager::~CFerrantDeviceManager()
{
    m_reporter.Stop();
}

bool CFerrantDeviceManager::GetAbstractDeviceStructByDeviceID(corvane::AbstractDeviceStruct& device,
                                                              unsigned int deviceID)
{
    const std::optional<simsite::DeviceInfo> panel = FindDeviceByID(Site(), DeviceFamily::AlarmPanel, deviceID);
    if (panel)
        device = Records::Device(m_core.PluginID(), *panel);
    return panel.has_value();
}

bool CFerrantDeviceManager::GetAbstractZoneStruct(corvane::AbstractRegionStruct& zone, unsigned int zoneNo)
{
    for (const simsite::DeviceInfo& panel : Site().GetAddedDevices(DeviceFamily::AlarmPanel)) {
        if (FillByNumber(std::optional<simsite::DeviceInfo>(panel), ElementKind::Zone, zoneNo, zone,
                         Records::Bind(m_core.PluginID(), &Records::Region)))
            return true;
    }
    return false;
}

bool CFerrantDeviceManager::CreateAbstractZoneCopys(std::vector<corvane::IAbstractRegion*>& zones,
                                                    unsigned int deviceID)
{
    return m_core.ListCopies(
        "CreateAbstractZoneCopys", std::to_string(deviceID), FindDeviceByID(Site(), DeviceFamily::AlarmPanel, deviceID),
        ElementKind::Zone, zones,
        [this](CElementSource source) { return std::make_shared<CSiteRegion>(source, m_core.MultiCameraActions()); });
}

corvane::IAbstractRegion* CFerrantDeviceManager::FindRegionByID(int zoneID)
{
    std::optional<simsite::ElementView> view =
        Site().FindElementByID(DeviceFamily::AlarmPanel, ElementKind::Zone, zoneID);
    if (!view)
        return nullptr;
    return m_core.Copies().HandOut(
        std::make_shared<CSiteRegion>(m_core.Source(std::move(*view)), m_core.MultiCameraActions()));
}

bool CFerrantDeviceManager::DestroyAbstractRegionCopy(corvane::IAbstractRegion* region)
{
    return m_core.Copies().TakeBack(region, "DestroyAbstractRegionCopy");
}

bool CFerrantDeviceManager::GetAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices)
{
    return m_core.ListDevices("GetAllAbstractDeviceStructs", DeviceFamily::AlarmPanel, devices, Records::Device);
}

corvane::IAbstractFerrantDevice* CFerrantDeviceManager::FindDeviceByDeviceID(unsigned int deviceID)
{
    if (!FindDeviceByID(Site(), DeviceFamily::AlarmPanel, deviceID))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_devicesMutex);
    std::unique_ptr<CSiteFerrantDevice>& device = m_mapDevices[deviceID];
    if (!device)
        device = std::make_unique<CSiteFerrantDevice>(Site(), m_core.PluginID(), deviceID, m_reporter, m_core.Actions());
    return device.get();
}

}  // namespace DevicePlugins
