#include "DevicePlugins/TransportThirdPartyDeviceManager.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteChannel.h"
#include "DevicePlugins/SiteDevice.h"
#include "DevicePlugins/SiteLookup.h"
#include "logical/PublicInterface/IAbstractDevice.h"

#include <memory>
#include <utility>

namespace DevicePlugins {

CTransportThirdPartyDeviceManager::CTransportThirdPartyDeviceManager(simsite::CSite& site, std::string pluginID)
    : CSiteManager(site, std::move(pluginID))
{
}

bool CTransportThirdPartyDeviceManager::CreateAbstractChannelCopys(std::vector<corvane::IAbstractChannel*>& channels,
                                                                   unsigned int deviceID)
{
    return m_core.ListCopies("CreateAbstractChannelCopys", std::to_string(deviceID),
                             FindDeviceByID(Site(), simsite::DeviceFamily::ThirdParty, deviceID),
                             simsite::ElementKind::Channel, channels,
                             [](CElementSource source) { return std::make_shared<CSiteChannel>(source); });
}

bool CTransportThirdPartyDeviceManager::DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel)
{
    return m_core.Copies().TakeBack(channel, "DestroyAbstractChannelCopy");
}

corvane::IAbstractChannel* CTransportThirdPartyDeviceManager::FindChannelByID(int channelID)
{
    std::optional<simsite::ElementView> view =
        Site().FindElementByID(simsite::DeviceFamily::ThirdParty, simsite::ElementKind::Channel, channelID);
    if (!view)
        return nullptr;
    return m_core.Copies().HandOut(std::make_shared<CSiteChannel>(m_core.Source(std::move(*view))));
}

bool CTransportThirdPartyDeviceManager::GetAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices)
{
    return m_core.ListDevices("GetAllAbstractDeviceStructs", simsite::DeviceFamily::ThirdParty, devices,
                              Records::Device);
}

corvane::IAbstractDevice* CTransportThirdPartyDeviceManager::FindDeviceByDeviceID(unsigned int deviceID)
{
    std::lock_guard<std::mutex> lock(m_devicesMutex);
    const auto kept = m_mapDevices.find(deviceID);
    if (kept != m_mapDevices.end())
        return kept->second.get();
    if (!FindDeviceByID(Site(), simsite::DeviceFamily::ThirdParty, deviceID))
        return nullptr;
    auto device = std::make_unique<CSiteDevice<corvane::IAbstractDevice>>(Site(), m_core.PluginID(),
                                                                          simsite::DeviceFamily::ThirdParty, deviceID);
    return (m_mapDevices[deviceID] = std::move(device)).get();
}

}  // namespace DevicePlugins
