#include "DevicePlugins/MarbDeviceManager.h"

#include "DevicePlugins/ElementRecords.h"
#include "DevicePlugins/SiteAlarmInput.h"
#include "DevicePlugins/SiteAlarmOutput.h"
#include "DevicePlugins/SiteCardReader.h"
#include "DevicePlugins/SiteChannel.h"
#include "DevicePlugins/SiteController.h"
#include "DevicePlugins/SiteDoor.h"
#include "DevicePlugins/SiteLookup.h"
#include "DevicePlugins/SiteMarbDevice.h"
#include "DevicePlugins/SiteRegion.h"
#include "DevicePlugins/SkyletManager.h"
#include "logical/PublicInterface/AbstractDeviceStatisticsStruct.h"
#include "logical/PublicInterface/DeviceCategory.h"
#include "logical/PublicInterface/AbstractDecodeOutputStruct.h"
#include "logical/PublicInterface/IAbstractDecodeOutput.h"

#include <algorithm>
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

// How each kind's copy is made from its source; the manager core holds the
// event linkage that some kinds share.
std::shared_ptr<CSiteChannel> NewChannel(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteChannel>(std::move(source), &core.Actions());
}

std::shared_ptr<CSiteAlarmInput> NewAlarmInput(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteAlarmInput>(std::move(source), core.Actions(), &core.EventTypes());
}

std::shared_ptr<CSiteDoor> NewDoor(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteDoor>(std::move(source), core.Actions(), &core.EventTypes());
}

std::shared_ptr<CSiteCardReader> NewCardReader(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteCardReader>(std::move(source), core.Actions(), core.EventTypes());
}

std::shared_ptr<CSiteController> NewController(CElementSource source, CManagerCore&)
{
    return std::make_shared<CSiteController>(std::move(source));
}

std::shared_ptr<CSiteRegion> NewRegion(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteRegion>(std::move(source), core.MultiCameraActions(), &core.EventTypes());
}

std::shared_ptr<CSiteAlarmOutput> NewAlarmOutput(CElementSource source, CManagerCore& core)
{
    return std::make_shared<CSiteAlarmOutput>(std::move(source), core.Actions());
}

// The factory as the listings take it: source in, copy out.
template <class Copy>
auto Using(CManagerCore& core, std::shared_ptr<Copy> (*make)(CElementSource, CManagerCore&))
{
    return [&core, make](CElementSource source) { return make(std::move(source), core); };
}

}  // namespace

CMarbDeviceManager::CMarbDeviceManager(simsite::CSite& site, std::string pluginID)
    : CSiteManager(site, std::move(pluginID)),
      m_notices([this](std::function<void()> report) { m_core.PostReport(std::move(report)); })
{
}

CMarbDeviceManager::~CMarbDeviceManager()
{
    m_core.FlushNotifications();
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
                             channels, Using(m_core, NewChannel));
}

bool CMarbDeviceManager::CreateAbstractChannelCopysEx(std::vector<corvane::IAbstractChannel*>& channels,
                                                      const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractChannelCopysEx", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Channel,
                             channels, Using(m_core, NewChannel), true);
}

bool CMarbDeviceManager::CreateAbstractAlarmInputCopys(std::vector<corvane::IAbstractAlarmInput*>& alarmInputs,
                                                       const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractAlarmInputCopys", deviceGUID, DeviceByGUID(deviceGUID),
                             ElementKind::AlarmInput, alarmInputs, Using(m_core, NewAlarmInput));
}

// Every option lists the same doors: the site knows no other.
bool CMarbDeviceManager::CreateAbstractACSDoorCopys(std::vector<corvane::IAbstractACSDoor*>& doors,
                                                    const std::string& deviceGUID, int /*option*/)
{
    return m_core.ListCopies("CreateAbstractACSDoorCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Door,
                             doors, Using(m_core, NewDoor));
}

bool CMarbDeviceManager::CreateAbstractACSCardReaderCopys(std::vector<corvane::IAbstractACSCardReader*>& cardReaders,
                                                          const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractACSCardReaderCopys", deviceGUID, DeviceByGUID(deviceGUID),
                             ElementKind::CardReader, cardReaders, Using(m_core, NewCardReader));
}

corvane::IAbstractACSCardReader* CMarbDeviceManager::FindCardReaderByGUID(const std::string& cardReaderGUID)
{
    return FindCopy<corvane::IAbstractACSCardReader>(cardReaderGUID, ElementKind::CardReader, NewCardReader);
}

bool CMarbDeviceManager::DestroyAbstractACSCardReaderCopy(const corvane::IAbstractACSCardReader* cardReader)
{
    return m_core.Copies().TakeBack(cardReader, "DestroyAbstractACSCardReaderCopy");
}

bool CMarbDeviceManager::GetCardReaderStructByGUID(corvane::AbstractACSCardReaderStruct& cardReader,
                                                   const std::string& cardReaderGUID)
{
    const std::optional<simsite::ElementView> view = Site().FindElement(cardReaderGUID);
    if (!view || view->kind != ElementKind::CardReader || view->device.family != simsite::DeviceFamily::Marb)
        return false;
    cardReader = Records::CardReader(m_core.PluginID(), *view);
    return true;
}

bool CMarbDeviceManager::CreateAbstractControllerCopys(std::vector<corvane::IAbstractController*>& controllers,
                                                       const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractControllerCopys", deviceGUID, DeviceByGUID(deviceGUID),
                             ElementKind::Controller, controllers, Using(m_core, NewController));
}

bool CMarbDeviceManager::CreateAbstractRegionCopys(std::vector<corvane::IAbstractRegion*>& regions,
                                                   const std::string& deviceGUID)
{
    return m_core.ListCopies("CreateAbstractRegionCopys", deviceGUID, DeviceByGUID(deviceGUID), ElementKind::Zone,
                             regions, Using(m_core, NewRegion));
}

// Every option lists the same outputs: the site knows no other.
bool CMarbDeviceManager::CreateAbstractAlarmOutputCopys(std::vector<corvane::IAbstractAlarmOutput*>& alarmOutputs,
                                                        const std::string& deviceGUID, int /*option*/)
{
    return m_core.ListCopies("CreateAbstractAlarmOutputCopys", deviceGUID, DeviceByGUID(deviceGUID),
                             ElementKind::AlarmOutput, alarmOutputs, Using(m_core, NewAlarmOutput));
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
    const auto records = GetSharedAbstractChannelStructs(userID);
    if (records)
        channels.insert(channels.end(), records->begin(), records->end());
    return records != nullptr;
}

std::shared_ptr<const std::vector<corvane::AbstractChannelStruct>> CMarbDeviceManager::GetSharedAbstractChannelStructs(
    int userID)
{
    const std::uint64_t generation = Site().Generation();
    {
        std::lock_guard<std::mutex> lock(m_channelRecordsMutex);
        const auto kept = m_channelRecords.find(userID);
        if (kept != m_channelRecords.end() && kept->second.generation == generation)
            return kept->second.records;
    }
    std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (!device)
        return nullptr;
    auto records = std::make_shared<std::vector<corvane::AbstractChannelStruct>>();
    AppendRecords(std::move(*device), ElementKind::Channel, *records,
                  Records::Bind(m_core.PluginID(), &Records::Channel));
    std::lock_guard<std::mutex> lock(m_channelRecordsMutex);
    m_channelRecords[userID] = ChannelRecords{generation, records};
    return records;
}

bool CMarbDeviceManager::GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>& channels,
                                                   const std::string& deviceGUID)
{
    std::optional<simsite::DeviceInfo> device = DeviceByGUID(deviceGUID);
    if (device)
        AppendRecords(std::move(*device), ElementKind::Channel, channels,
                      Records::Bind(m_core.PluginID(), &Records::Channel));
    return device.has_value();
}

corvane::IAbstractMarbDevice* CMarbDeviceManager::CreateAbstractMarbDeviceCopy(const std::string& deviceGUID)
{
    if (!DeviceByGUID(deviceGUID))
        return nullptr;
    return NewDevice(deviceGUID);
}

corvane::IAbstractMarbDevice* CMarbDeviceManager::NewDevice(const std::string& deviceGUID)
{
    return m_core.Copies().HandOut(std::make_shared<CSiteMarbDevice>(
        Site(), m_core.PluginID(), deviceGUID, &m_core.Actions(), &m_core.EventTypes(), &m_notices));
}

void CMarbDeviceManager::DestroyAbstractMarbDeviceCopy(corvane::IAbstractMarbDevice* device)
{
    m_core.Copies().TakeBack(device, "DestroyAbstractMarbDeviceCopy");
}

template <class Interface, class Copy>
Interface* CMarbDeviceManager::FindCopy(const std::string& elementGUID, ElementKind kind,
                                        std::shared_ptr<Copy> (*make)(CElementSource, CManagerCore&))
{
    std::optional<simsite::ElementView> view = Site().FindElement(elementGUID);
    if (!view || view->kind != kind || view->device.family != simsite::DeviceFamily::Marb)
        return nullptr;
    return m_core.Copies().HandOut(make(m_core.Source(std::move(*view)), m_core));
}

corvane::IAbstractChannel* CMarbDeviceManager::CreateAbstractChannelCopy(const std::string& channelGUID)
{
    return FindChannelByGUID(channelGUID);
}

corvane::IAbstractChannel* CMarbDeviceManager::FindChannelByGUID(const std::string& channelGUID)
{
    return FindCopy<corvane::IAbstractChannel>(channelGUID, ElementKind::Channel, NewChannel);
}

corvane::IAbstractAlarmInput* CMarbDeviceManager::FindAlarmInputByGUID(const std::string& alarmInputGUID)
{
    return FindCopy<corvane::IAbstractAlarmInput>(alarmInputGUID, ElementKind::AlarmInput, NewAlarmInput);
}

corvane::IAbstractACSDoor* CMarbDeviceManager::FindDoorByGUID(const std::string& doorGUID)
{
    return FindCopy<corvane::IAbstractACSDoor>(doorGUID, ElementKind::Door, NewDoor);
}

corvane::IAbstractController* CMarbDeviceManager::FindControllerByGUID(const std::string& controllerGUID)
{
    return FindCopy<corvane::IAbstractController>(controllerGUID, ElementKind::Controller, NewController);
}

corvane::IAbstractRegion* CMarbDeviceManager::FindRegionByGUID(const std::string& regionGUID)
{
    return FindCopy<corvane::IAbstractRegion>(regionGUID, ElementKind::Zone, NewRegion);
}

corvane::IAbstractAlarmOutput* CMarbDeviceManager::FindAlarmOutputByGUID(const std::string& alarmOutputGUID)
{
    return FindCopy<corvane::IAbstractAlarmOutput>(alarmOutputGUID, ElementKind::AlarmOutput, NewAlarmOutput);
}

bool CMarbDeviceManager::GetAllAbstractDeviceStructs(std::vector<corvane::AbstractMarbDeviceStruct>& devices)
{
    return m_core.ListDevices("GetAllAbstractDeviceStructs", simsite::DeviceFamily::Marb, devices, Records::MarbDevice);
}

bool CMarbDeviceManager::CreateAllAbstractMarbDeviceCopys(std::vector<corvane::IAbstractMarbDevice*>& devices)
{
    return m_core.ListDevices("CreateAllAbstractMarbDeviceCopys", simsite::DeviceFamily::Marb, devices,
                              [this](const std::string&, const simsite::DeviceInfo& device) {
                                  return NewDevice(device.guid);
                              });
}

bool CMarbDeviceManager::GetDeviceStatistics(std::vector<corvane::AbstractDeviceStatisticsStruct>& statistics)
{
    std::vector<int> categories;
    if (!m_core.ListDevices("GetDeviceStatistics", simsite::DeviceFamily::Marb, categories,
                            [](const std::string&, const simsite::DeviceInfo& device) { return device.category; }))
        return false;
    const auto count = [&categories](corvane::Device::DeviceCategory category) {
        return static_cast<std::uint32_t>(std::count(categories.begin(), categories.end(), category));
    };
    const auto cloud = static_cast<std::uint32_t>(Site().GetAddedDevices(simsite::DeviceFamily::Cloud).size());
    statistics.push_back({corvane::Device::EncodeDevice, count(corvane::Device::EncodeDevice), kMaxEncodeDevices});
    statistics.push_back({corvane::Device::StorageServer, count(corvane::Device::StorageServer), kMaxStorageServers});
    statistics.push_back({corvane::Device::CloudDevice, cloud, CSkyletManager::kMaxSkyletDevices});
    return true;
}

bool CMarbDeviceManager::IsDeviceCountLimited()
{
    return m_core.Call("IsDeviceCountLimited", {});
}

std::unique_ptr<corvane::IDeviceView> CMarbDeviceManager::CreateDeviceView(const std::vector<int>& categories)
{
    return m_makeView ? m_makeView(categories) : nullptr;
}

void CMarbDeviceManager::RegisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer)
{
    m_notices.RegisterManagerObserver(observer);
}

void CMarbDeviceManager::UnregisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer)
{
    m_notices.UnregisterManagerObserver(observer);
}

void CMarbDeviceManager::ReportManagerState(const corvane::IAbstractMarbDeviceManagerObserver::Param& param)
{
    m_notices.ReportManagerState(param);
}

void CMarbDeviceManager::ReportDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param)
{
    m_notices.ReportDeviceState(param);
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
    std::optional<simsite::DeviceInfo> device = DeviceByLogin(userID);
    if (device) {
        AppendRecords(std::move(*device), ElementKind::AlarmInput, alarmInputs,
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
