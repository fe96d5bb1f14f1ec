#include "DevicePlugins/SiteMarbDevice.h"

#include <algorithm>

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/MarbDeviceNotices.h"
#include "DevicePlugins/SiteCall.h"
#include "DevicePlugins/SiteLookup.h"
#include "SimulatedSite/Site.h"

#include <optional>
#include <utility>

namespace DevicePlugins {

CSiteMarbDevice::CSiteMarbDevice(simsite::CSite& site, std::string pluginID, std::string deviceGUID,
                                 CEventLinkage<corvane::TriggerActionStruct>* linkage, CEventTypeSwitches* switches,
                                 CMarbDeviceNotices* notices)
    : CSiteArmedDevice(site, pluginID, {deviceGUID, deviceGUID, 0}, {15, 16, 3}), m_site(site),
      m_strPluginID(std::move(pluginID)), m_strDeviceGUID(std::move(deviceGUID)), m_pLinkage(linkage),
      m_pSwitches(switches), m_pNotices(notices)
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    m_bSubsystem = device && !device->masterDevice.empty();
    if (m_bSubsystem) {
        m_subsystem.subSystemNo = static_cast<unsigned int>(device->subSystemNo);
        m_subsystem.boardNo = static_cast<unsigned int>(device->boardNo);
    }
}

std::string CSiteMarbDevice::GetPluginID() const
{
    return m_strPluginID;
}

unsigned int CSiteMarbDevice::GetDeviceID() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device && device->id >= 0 ? static_cast<unsigned int>(device->id) : 0;
}

std::string CSiteMarbDevice::GetDeviceName() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device ? device->name : std::string();
}

corvane::Device::DeviceCategory CSiteMarbDevice::GetDeviceCategory() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device ? static_cast<corvane::Device::DeviceCategory>(device->category) : corvane::Device::UnknownCategory;
}

corvane::LoginParam CSiteMarbDevice::GetLoginParam() const
{
    corvane::LoginParam param;
    if (const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID)) {
        param.Address = device->address;
        param.Port = device->port;
        param.UserName = device->userName;
    }
    return param;
}

std::int32_t CSiteMarbDevice::GetLoginUserID() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device ? device->loginID : -1;
}

void CSiteMarbDevice::RegisterMarbDeviceObserver(corvane::IAbstractMarbDeviceObserver* observer)
{
    if (m_pNotices)
        m_pNotices->RegisterDeviceObserver(m_strDeviceGUID, observer);
}

void CSiteMarbDevice::UnregisterMarbDeviceObserver(corvane::IAbstractMarbDeviceObserver* observer)
{
    if (m_pNotices)
        m_pNotices->UnregisterDeviceObserver(m_strDeviceGUID, observer);
}

std::string CSiteMarbDevice::GetDeviceGUID() const
{
    return m_strDeviceGUID;
}

bool CSiteMarbDevice::Logout()
{
    return CallSite(m_site, m_strPluginID, "Logout", {m_strDeviceGUID});
}

void CSiteMarbDevice::RefreshOnlineState()
{
    CallSite(m_site, m_strPluginID, "RefreshOnlineState", {m_strDeviceGUID});
}

bool CSiteMarbDevice::GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct& cardReader,
                                              unsigned int cardReaderNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::CardReader, cardReaderNo,
                        cardReader, Records::Bind(m_strPluginID, &Records::CardReader));
}

bool CSiteMarbDevice::GetDoorStructByNo(corvane::AbstractACSDoorStruct& door, unsigned int doorNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::Door, doorNo, door,
                        Records::Bind(m_strPluginID, &Records::Door));
}

bool CSiteMarbDevice::GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct& alarmInput,
                                              unsigned int alarmInputNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::AlarmInput, alarmInputNo,
                        alarmInput, Records::Bind(m_strPluginID, &Records::AlarmInput));
}

bool CSiteMarbDevice::GetRegionStructByNo(corvane::AbstractRegionStruct& region, unsigned int regionNo) const
{
    return FillByNumber(m_site.FindDeviceByGUID(m_strDeviceGUID), simsite::ElementKind::Zone, regionNo, region,
                        Records::Bind(m_strPluginID, &Records::Region));
}

bool CSiteMarbDevice::GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const
{
    return m_pLinkage && m_pLinkage->Get(m_strDeviceGUID, static_cast<std::int32_t>(type), action);
}

bool CSiteMarbDevice::SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action)
{
    return m_pLinkage && m_pLinkage->Set(m_strDeviceGUID, static_cast<std::int32_t>(type), action);
}

bool CSiteMarbDevice::SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled)
{
    return m_pSwitches && m_pSwitches->Store(m_site, m_strPluginID, m_strDeviceGUID, types, enabled);
}

bool CSiteMarbDevice::IsEventTypeEnabled(std::int32_t type) const
{
    return m_pSwitches && m_pSwitches->IsEnabled(m_strDeviceGUID, type);
}

unsigned int CSiteMarbDevice::GetVoiceTalkChannelCount() const
{
    const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID);
    return device ? static_cast<unsigned int>(std::max(device->audioChannelCount, 0)) : 0;
}

std::map<std::int32_t, bool> CSiteMarbDevice::GetManualThermometryCapability() const
{
    std::map<std::int32_t, bool> table;
    if (const std::optional<simsite::DeviceInfo> device = m_site.FindDeviceByGUID(m_strDeviceGUID)) {
        for (const simsite::ElementInfo& channel : device->channels)
            table[channel.number] = channel.manualThermometry;
    }
    return table;
}

}  // namespace DevicePlugins

namespace DevicePlugins {

std::vector<std::string> CSiteMarbDevice::GetSlaveDeviceGUIDs() const
{
    std::vector<std::string> slaves;
    for (const simsite::DeviceInfo& device : m_site.GetDevices(simsite::DeviceFamily::Marb))
        if (device.masterDevice == m_strDeviceGUID)
            slaves.push_back(device.guid);
    return slaves;
}

const corvane::IAbstractSlave* CSiteMarbDevice::GetSlave() const
{
    return m_bSubsystem ? &m_subsystem : nullptr;
}

bool CSiteMarbDevice::GetDeviceStruct(corvane::AbstractMarbDeviceStruct& device) const
{
    const std::optional<simsite::DeviceInfo> found = m_site.FindDeviceByGUID(m_strDeviceGUID);
    if (found)
        device = Records::MarbDevice(m_strPluginID, *found);
    return found.has_value();
}

}  // namespace DevicePlugins
