#include "DevicePlugins/MarbDeviceManager.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteAlarmInput.h"
#include "DevicePlugins/SiteAlarmOutput.h"
#include "DevicePlugins/SiteChannel.h"
#include "DevicePlugins/SiteController.h"
#include "DevicePlugins/SiteDoor.h"
#include "DevicePlugins/SiteLookup.h"
#include "DevicePlugins/SiteMarbDevice.h"
#include "DevicePlugins/SiteRegion.h"
#include "logical/PublicInterface/AbstractDecodeOutputStruct.h"
#include "logical/PublicInterface/IAbstractDecodeOutput.h"

#include <memory>
#include <utility>

namespace DevicePlugins {

using simsite::ElementKind;

namespace {

std::optional<simsite::DeviceInfo> OfMarbFamily(std::optional<simsite::DeviceInfo> device)
{
    if (device && device->family != simsite::DeviceFamily::Marb)
        return std::nullopt;
    return device;
}

}  // namespace

CMarbDeviceManager::CMarbDeviceManager(simsite::CSite& site, std::string pluginID)
    : CSiteManager(site, std::move(pluginID))
{
}

std::optional<simsite::DeviceInfo> CMarbDeviceManager::DeviceByGUID(const std::string& deviceGUID) const
{
    return OfMarbFamily(Site().FindDeviceByGUID(deviceGUID));
}

std::optional<simsite::DeviceInfo> CMarbDeviceManager::DeviceByLogin(int userID) const
{
    return OfMarbFamily(Site().FindDevice(userID));
}

bool CMarbDeviceManager::CreateAbstractChannelCopys(std::vector<corvane::IAbstractChannel*>& channels,
                                                    const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractChannelCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Channel,
                             channels, [](CElementSource source) { return std::make_shared<CSiteChannel>(source); });
}

bool CMarbDeviceManager::CreateAbstractChannelCopysEx(std::vector<corvane::IAbstractChannel*>& channels,
                                                      const std::string& deviceGUID)
{
    return m_core.ListCopies(
        "CreateAbstractChannelCopysEx", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Channel, channels,
        [](CElementSource source) { return std::make_shared<CSiteChannel>(source); }, true);
}

bool CMarbDeviceManager::CreateAbstractAlarmInputCopys(std::vector<corvane::IAbstractAlarmInput*>& alarmInputs,
                                                       const std::string& deviceGUID)
{
    return m_core.ListCopies(
        "CreateAbstractAlarmInputCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::AlarmInput, alarmInputs,
        [this](CElementSource source) { return std::make_shared<CSiteAlarmInput>(source, m_core.Actions()); });
}

// Every option lists the same doors: the site knows no other.
bool CMarbDeviceManager::CreateAbstractACSDoorCopys(std::vector<corvane::IAbstractACSDoor*>& doors,
                                                    const std::string& deviceGUID, int /*option*/)
{
    return m_core.ListCopies(
        "CreateAbstractACSDoorCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Door, doors,
        [this](CElementSource source) { return std::make_shared<CSiteDoor>(source, m_core.Actions()); });
}

bool CMarbDeviceManager::CreateAbstractControllerCopys(std::vector<corvane::IAbstractController*>& controllers,
                                                       const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractControllerCopys", deviceGUID, DeviceByGUID(deviceGUID),
                             ElementKind::Controller, controllers,
                             [](CElementSource source) { return std::make_shared<CSiteController>(source); });
}

bool CMarbDeviceManager::CreateAbstractRegionCopys(std::vector<corvane::IAbstractRegion*>& regions,
                                                   const std::string& deviceGUID)
{
    return m_core.ListCopies(
        "CreateAbstractRegionCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Zone, regions,
        [this](CElementSource source) { return std::make_shared<CSiteRegion>(source, m_core.MultiCameraActions()); });
}

// Every option lists the same outputs: the site knows no other.
bool CMarbDeviceManager::CreateAbstractAlarmOutputCopys(std::vector<corvane::IAbstractAlarmOutput*>& alarmOutputs,
                                                        const std::string& deviceGUID, int /*option*/)
{
    return m_core.ListCopies(
        "CreateAbstractAlarmOutputCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::AlarmOutput, alarmOutputs,
        [this](CElementSource source) { return std::make_shared<CSiteAlarmOutput>(source, m_core.Actions()); });
}

bool CMarbDeviceManager::GetAbstractDeviceStruct(corvane::AbstractMarbDeviceStruct& device, int userID)
{
    const std::optional<simsite::DeviceInfo> found = DeviceByLogin(userID);
    if (found)
        device = Records::MarbDevice(m_core.PluginID(), *found);
    return found.has_value();
}

bool CMarbDeviceManager::GetAbstractDeviceStructByDeviceGUID(corvane::AbstractMarbDeviceStruct& device,
                                                             const std::string& deviceGUID)
{
    const std::optional<simsite::DeviceInfo> found = DeviceByGUID(deviceGUID);
    if (found)
        device = Records::MarbDevice(m_core.PluginID(), *found);
    return found.has_value();
}

bool CMarbDeviceManager::GetAbstractChannelStruct(corvane::AbstractChannelStruct& channel, unsigned int channelNo,
                                                  int userID)
{
    return FillByNumber(DeviceByLogin(userID), ElementKind::Channel, channelNo, channel,
                        Records::Bind(m_core.PluginID(), &Records::Channel));
}

bool CMarbDeviceManager::GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>& channels, int userID)
{
    const std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (device)
        AppendRecords(*device, ElementKind::Channel, channels, Records::Bind(m_core.PluginID(), &Records::Channel));
    return device.has_value();
}

bool CMarbDeviceManager::GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>& channels,
                                                   const std::string& deviceGUID)
{
    const std::optional<simsite::DeviceInfo> device = DeviceByGUID(deviceGUID);
    if (device)
        AppendRecords(*device, ElementKind::Channel, channels, Records::Bind(m_core.PluginID(), &Records::Channel));
    return device.has_value();
}

corvane::IAbstractMarbDevice* CMarbDeviceManager::CreateAbstractMarbDeviceCopy(const std::string& deviceGUID)
{
    if (!DeviceByGUID(deviceGUID))
        return nullptr;
    return m_core.Copies().HandOut(std::make_shared<CSiteMarbDevice>(Site(), m_core.PluginID(), deviceGUID));
}

void CMarbDeviceManager::DestroyAbstractMarbDeviceCopy(corvane::IAbstractMarbDevice* device)
{
    m_core.Copies().TakeBack(device, "DestroyAbstractMarbDeviceCopy");
}

corvane::IAbstractChannel* CMarbDeviceManager::CreateAbstractChannelCopy(const std::string& channelGUID)
{
    std::optional<simsite::ElementView> view = Site().FindElement(channelGUID);
    if (!view || view->kind != ElementKind::Channel || view->device.family != simsite::DeviceFamily::Marb)
        return nullptr;
    return m_core.Copies().HandOut(std::make_shared<CSiteChannel>(m_core.Source(std::move(*view))));
}

bool CMarbDeviceManager::DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel)
{
    return m_core.Copies().TakeBack(channel, "DestroyAbstractChannelCopy");
}

bool CMarbDeviceManager::DestroyAbstractAlarmInputCopy(const corvane::IAbstractAlarmInput* alarmInput)
{
    return m_core.Copies().TakeBack(alarmInput, "DestroyAbstractAlarmInputCopy");
}

bool CMarbDeviceManager::DestroyAbstractDecodeOutputCopy(const corvane::IAbstractDecodeOutput* decodeOutput)
{
    return m_core.Copies().TakeBack(decodeOutput, "DestroyAbstractDecodeOutputCopy");
}

bool CMarbDeviceManager::DestroyAbstractRegionCopy(corvane::IAbstractRegion* region)
{
    return m_core.Copies().TakeBack(region, "DestroyAbstractRegionCopy");
}

bool CMarbDeviceManager::GetAbstractAlarmInputStruct(corvane::AbstractAlarmInputStruct& alarmInput,
                                                     unsigned int alarmInputNo, int userID)
{
    return FillByNumber(DeviceByLogin(userID), ElementKind::AlarmInput, alarmInputNo, alarmInput,
                        Records::Bind(m_core.PluginID(), &Records::AlarmInput));
}

bool CMarbDeviceManager::GetAllAbstractAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs,
                                                         int userID)
{
    const std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (device) {
        AppendRecords(*device, ElementKind::AlarmInput, alarmInputs,
                      Records::Bind(m_core.PluginID(), &Records::AlarmInput));
    }
    return device.has_value();
}

bool CMarbDeviceManager::GetAbstractWirelessAlarmInputStructs(
    std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs, int userID)
{
    const std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (!device)
        return false;
    for (const simsite::ElementInfo& input : device->alarmInputs) {
        if (input.type == kWirelessAlarmInputType)
            alarmInputs.push_back(Records::AlarmInput(m_core.PluginID(), {*device, ElementKind::AlarmInput, input}));
    }
    return true;
}

bool CMarbDeviceManager::GetAbstractHelpAlarmInputStruct(corvane::AbstractAlarmInputStruct& alarmInput, int userID)
{
    const std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (!device)
        return false;
    for (const simsite::ElementInfo& input : device->alarmInputs) {
        if (input.type == kHelpAlarmInputType) {
            alarmInput = Records::AlarmInput(m_core.PluginID(), {*device, ElementKind::AlarmInput, input});
            return true;
        }
    }
    return false;
}

bool CMarbDeviceManager::GetAbstractDecodeOutputStruct(corvane::AbstractDecodeOutputStruct& /*decodeOutput*/,
                                                       unsigned int /*decodeOutputNo*/, int /*userID*/)
{
    return false;
}

// A logged-in device is there, with no decode outputs.
bool CMarbDeviceManager::GetAbstractDecodeOutputStructs(
    std::vector<corvane::AbstractDecodeOutputStruct>& /*decodeOutputs*/, int userID)
{
    return DeviceByLogin(userID).has_value();
}

bool CMarbDeviceManager::GetAbstractRegionStruct(corvane::AbstractRegionStruct& region, unsigned int regionNo,
                                                 int userID)
{
    return FillByNumber(DeviceByLogin(userID), ElementKind::Zone, regionNo, region,
                        Records::Bind(m_core.PluginID(), &Records::Region));
}

bool CMarbDeviceManager::DestroyAbstractAlarmOutputCopy(const corvane::IAbstractAlarmOutput* alarmOutput)
{
    return m_core.Copies().TakeBack(alarmOutput, "DestroyAbstractAlarmOutputCopy");
}

bool CMarbDeviceManager::DestroyAbstractACSDoorCopy(const corvane::IAbstractACSDoor* door)
{
    return m_core.Copies().TakeBack(door, "DestroyAbstractACSDoorCopy");
}

bool CMarbDeviceManager::DestroyAbstractControllerCopy(const corvane::IAbstractController* controller)
{
    return m_core.Copies().TakeBack(controller, "DestroyAbstractControllerCopy");
}

}  // namespace DevicePlugins
