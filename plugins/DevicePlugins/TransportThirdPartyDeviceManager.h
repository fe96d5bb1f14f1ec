#pragma once

#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"

#include <string>
#include <vector>

namespace DevicePlugins {

// The manager of the site's third-party devices (family ThirdParty), named by
// their numeric ID. The listing is journalled in the site as
// "<plug-in ID>.CreateAbstractChannelCopys" and can be scripted to fail there.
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
};

}  // namespace DevicePlugins
