#pragma once

#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAbstractDevice.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace DevicePlugins {

// The manager of the site's third-party devices (family ThirdParty), named by
// their numeric ID. The listing is journalled in the site as
// "<plug-in ID>.CreateAbstractChannelCopys" and can be scripted to fail there.
// The devices themselves are objects the manager keeps.
class CTransportThirdPartyDeviceManager final : public CSiteManager<corvane::IAbstractTransportThirdPartyDeviceManager,
                                                                    corvane::DeviceManager::TransportThirdPartyDevice>
{
public:
    static constexpr const char* kPluginID = "TransportDevicePlugin";

    explicit CTransportThirdPartyDeviceManager(simsite::CSite& site = *simsite::CSite::Instance(),
                                               std::string pluginID = kPluginID);

    bool CreateAbstractChannelCopys(std::vector<corvane::IAbstractChannel*>& channels, unsigned int deviceID) override;
    bool DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel) override;
    corvane::IAbstractChannel* FindChannelByID(int channelID) override;
    // Journalled as "<plug-in ID>.GetAllAbstractDeviceStructs"; can be scripted to fail.
    bool GetAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices) override;
    // Made at the first ask for a device the site has; kept, and answered as
    // last seen once the site no longer has it, until the manager goes.
    corvane::IAbstractDevice* FindDeviceByDeviceID(unsigned int deviceID) override;

private:
    std::mutex m_devicesMutex;
    std::map<unsigned int, std::unique_ptr<corvane::IAbstractDevice>> m_mapDevices;
};

}  // namespace DevicePlugins
