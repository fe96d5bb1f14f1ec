#include "DevicePlugins/SkyletManager.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteLookup.h"
#include "DevicePlugins/SiteSkylet.h"
#include "DevicePlugins/SiteSkyletChannel.h"
#include "logical/PublicInterface/AbstractSkyletAccountStruct.h"

#include <memory>
#include <utility>

namespace DevicePlugins {

using simsite::DeviceFamily;
using simsite::ElementKind;

CSkyletManager::CSkyletManager(simsite::CSite& site, std::string pluginID) : CSiteManager(site, std::move(pluginID)) {}

std::optional<simsite::DeviceInfo> CSkyletManager::DeviceByID(unsigned int skyletDeviceID) const
{
    return FindDeviceByID(Site(), DeviceFamily::Cloud, skyletDeviceID);
}

bool CSkyletManager::GetSkyletAccountStruct(corvane::AbstractSkyletAccountStruct& account, unsigned int accountID)
{
    const char* const operation = "GetSkyletAccountStruct";
    if (!m_core.Call(operation, {std::to_string(accountID)}))
        return false;
    const std::optional<simsite::CloudAccountInfo> found = FindCloudAccount(Site(), accountID);
    if (!found) {
        m_core.FailNoSuchDevice(operation, "cloud account " + std::to_string(accountID));
        return false;
    }
    account.AccountID = found->id;
    account.AccountName = found->name;
    account.UserName = found->userName;
    account.OpenSkyletUserID = found->openUserID;
    return true;
}

bool CSkyletManager::GetAllSkyletStructs(std::vector<corvane::AbstractSkyletStruct>& devices)
{
    if (!m_core.Call("GetAllSkyletStructs", {}))
        return false;
    for (const simsite::DeviceInfo& device : Site().GetAddedDevices(DeviceFamily::Cloud))
        devices.push_back(Records::SkyletDevice(m_core.PluginID(), device));
    return true;
}

bool CSkyletManager::GetMaxSkyletDeviceCount(int& maximum)
{
    if (!m_core.Call("GetMaxSkyletDeviceCount", {}))
        return false;
    maximum = kMaxSkyletDevices;
    return true;
}

bool CSkyletManager::ListChannels(const char* operation, std::vector<corvane::IAbstractSkyletChannel*>& channels,
                                  unsigned int skyletDeviceID, bool enabledOnly)
{
    return m_core.ListCopies(
        operation, std::to_string(skyletDeviceID), DeviceByID(skyletDeviceID), ElementKind::Channel, channels,
        [](CElementSource source) { return std::make_shared<CSiteSkyletChannel>(source); }, enabledOnly);
}

bool CSkyletManager::CreateAbstractSkyletChannelCopys(std::vector<corvane::IAbstractSkyletChannel*>& channels,
                                                      unsigned int skyletDeviceID)
{
    return ListChannels("CreateAbstractSkyletChannelCopys", channels, skyletDeviceID, false);
}

bool CSkyletManager::CreateAbstractSkyletChannelCopysEx(std::vector<corvane::IAbstractSkyletChannel*>& channels,
                                                        unsigned int skyletDeviceID)
{
    return ListChannels("CreateAbstractSkyletChannelCopysEx", channels, skyletDeviceID, true);
}

bool CSkyletManager::DestroyAbstractSkyletChannelCopy(const corvane::IAbstractSkyletChannel* channel)
{
    return m_core.Copies().TakeBack(channel, "DestroyAbstractSkyletChannelCopy");
}

corvane::IAbstractSkylet* CSkyletManager::CreateAbstractSkyletCopy(unsigned int skyletDeviceID)
{
    const char* const operation = "CreateAbstractSkyletCopy";
    if (!m_core.Call(operation, {std::to_string(skyletDeviceID)}))
        return nullptr;
    if (!DeviceByID(skyletDeviceID)) {
        m_core.FailNoSuchDevice(operation, "cloud device " + std::to_string(skyletDeviceID));
        return nullptr;
    }
    return m_core.Copies().HandOut(std::make_shared<CSiteSkylet>(Site(), m_core.PluginID(), skyletDeviceID));
}

void CSkyletManager::DestroyAbstractSkyletCopy(corvane::IAbstractSkylet* device)
{
    m_core.Copies().TakeBack(device, "DestroyAbstractSkyletCopy");
}

bool CSkyletManager::GetAbstractSkyletStructBySN(corvane::AbstractSkyletStruct& device, const std::string& serialNo)
{
    for (const simsite::DeviceInfo& candidate : Site().GetAddedDevices(DeviceFamily::Cloud)) {
        if (!serialNo.empty() && candidate.serialNo == serialNo) {
            device = Records::SkyletDevice(m_core.PluginID(), candidate);
            return true;
        }
    }
    return false;
}

bool CSkyletManager::GetAbstractSkyletChannelStructs(std::vector<corvane::AbstractSkyletChannelStruct>& channels,
                                                     unsigned int skyletDeviceID)
{
    std::optional<simsite::DeviceInfo> device = DeviceByID(skyletDeviceID);
    if (device) {
        AppendRecords(std::move(*device), ElementKind::Channel, channels,
                      Records::Bind(m_core.PluginID(), &Records::SkyletChannel));
    }
    return device.has_value();
}

bool CSkyletManager::GetAbstractSkyletChannelStructByID(corvane::AbstractSkyletChannelStruct& channel,
                                                        unsigned int channelID)
{
    const std::optional<simsite::ElementView> view =
        FindElementByID(Site(), DeviceFamily::Cloud, ElementKind::Channel, channelID);
    if (view)
        channel = Records::SkyletChannel(m_core.PluginID(), *view);
    return view.has_value();
}

corvane::IAbstractChannel* CSkyletManager::CreateAbstractChannelCopyByID(unsigned int channelID)
{
    std::optional<simsite::ElementView> view =
        FindElementByID(Site(), DeviceFamily::Cloud, ElementKind::Channel, channelID);
    if (!view)
        return nullptr;
    return m_core.Copies().HandOut(std::make_shared<CSiteSkyletChannel>(m_core.Source(std::move(*view))));
}

corvane::IAbstractChannel* CSkyletManager::FindChannelByID(int channelID)
{
    return channelID < 0 ? nullptr : CreateAbstractChannelCopyByID(static_cast<unsigned int>(channelID));
}

bool CSkyletManager::DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel)
{
    return m_core.Copies().TakeBack(channel, "DestroyAbstractChannelCopy");
}

}  // namespace DevicePlugins
