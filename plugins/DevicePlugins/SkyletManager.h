#pragma once

#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"

#include <optional>
#include <string>
#include <vector>

namespace DevicePlugins {

// The cloud manager over the site's cloud accounts and their devices (family
// Cloud). A cloud device is named by its numeric ID or serial number, a cloud
// channel by its numeric element ID.
//
// GetSkyletAccountStruct, GetAllSkyletStructs and the two listings are
// journalled in the site as "<plug-in ID>.<operation>" and can be scripted to
// fail there; a failure, or an account or device the site does not have,
// answers false with the reason left as the Foundry last error.
// CreateAbstractSkyletChannelCopys lists every channel,
// CreateAbstractSkyletChannelCopysEx the enabled ones only.
class CSkyletManager final : public CSiteManager<corvane::IAbstractSkyletManager, corvane::DeviceManager::Skylet>
{
public:
    static constexpr const char* kPluginID = "SkyletDevicePlugin";
    static constexpr int kMaxSkyletDevices = 256;

    explicit CSkyletManager(simsite::CSite& site = *simsite::CSite::Instance(), std::string pluginID = kPluginID);

    bool GetSkyletAccountStruct(corvane::AbstractSkyletAccountStruct& account, unsigned int accountID) override;
    bool GetAllSkyletStructs(std::vector<corvane::AbstractSkyletStruct>& devices) override;
    bool CreateAbstractSkyletChannelCopys(std::vector<corvane::IAbstractSkyletChannel*>& channels,
                                          unsigned int skyletDeviceID) override;
    bool CreateAbstractSkyletChannelCopysEx(std::vector<corvane::IAbstractSkyletChannel*>& channels,
                                            unsigned int skyletDeviceID) override;
    bool DestroyAbstractSkyletChannelCopy(const corvane::IAbstractSkyletChannel* channel) override;

    bool GetAbstractSkyletStructBySN(corvane::AbstractSkyletStruct& device, const std::string& serialNo) override;
    bool GetAbstractSkyletChannelStructs(std::vector<corvane::AbstractSkyletChannelStruct>& channels,
                                         unsigned int skyletDeviceID) override;
    bool GetAbstractSkyletChannelStructByID(corvane::AbstractSkyletChannelStruct& channel,
                                            unsigned int channelID) override;
    corvane::IAbstractChannel* CreateAbstractChannelCopyByID(unsigned int channelID) override;
    corvane::IAbstractChannel* FindChannelByID(int channelID) override;
    bool DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel) override;
    // Journalled as "<plug-in ID>.CreateAbstractSkyletCopy" (ID); null, with
    // the reason as last error, when the site has no such device.
    corvane::IAbstractSkylet* CreateAbstractSkyletCopy(unsigned int skyletDeviceID) override;
    void DestroyAbstractSkyletCopy(corvane::IAbstractSkylet* device) override;
    // Journalled as "<plug-in ID>.GetMaxSkyletDeviceCount"; can be scripted to fail.
    bool GetMaxSkyletDeviceCount(int& maximum) override;

private:
    std::optional<simsite::DeviceInfo> DeviceByID(unsigned int skyletDeviceID) const;
    bool ListChannels(const char* operation, std::vector<corvane::IAbstractSkyletChannel*>& channels,
                      unsigned int skyletDeviceID, bool enabledOnly);
};

}  // namespace DevicePlugins
