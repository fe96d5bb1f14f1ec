#include "DevicePlugins/SiteSkyletChannel.h"

#include "SimulatedSite/Site.h"

namespace DevicePlugins {

std::string CSiteSkyletChannel::GetStreamKey() const
{
    return View().device.streamKey;
}

// Every cloud channel of the site offers the four clarity levels.
corvane::IAbstractChannel::SkyletChannelCapability CSiteSkyletChannel::GetSkyletChannelCapability() const
{
    SkyletChannelCapability capability;
    for (bool& level : capability.Clarity)
        level = true;
    return capability;
}

std::int32_t CSiteSkyletChannel::GetSkyletAccountID() const
{
    return View().device.accountID;
}

std::string CSiteSkyletChannel::GetAccountName() const
{
    const std::optional<simsite::CloudAccountInfo> account = Source().Site().FindCloudAccount(GetSkyletAccountID());
    return account ? account->name : std::string();
}

std::string CSiteSkyletChannel::GetDeviceInfo() const
{
    return View().device.model;
}

std::int64_t CSiteSkyletChannel::GetOpenSkyletUserID() const
{
    const std::optional<simsite::CloudAccountInfo> account = Source().Site().FindCloudAccount(GetSkyletAccountID());
    return account ? account->openUserID : -1;
}

bool CSiteSkyletChannel::IsEncrypt() const
{
    return View().device.encrypted;
}

bool CSiteSkyletChannel::IsStreamKeyCorrect(const std::string& key) const
{
    const std::string streamKey = GetStreamKey();
    return !streamKey.empty() && key == streamKey;
}

}  // namespace DevicePlugins
