#pragma once

#include "DevicePlugins/MarbDeviceNotices.h"
#include "DevicePlugins/SiteManager.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace DevicePlugins {

// The maker-device manager over the site's maker devices (family Marb).
// Devices are named by GUID, or by login ID for the record look-ups.
//
// Every listing is journalled in the site as "<plug-in ID>.<operation>" with
// the device GUID and can be scripted to fail there (simsite::Outcome); a
// failure, or a device the site does not have, answers false with the reason
// left as the Foundry last error. CreateAbstractChannelCopys lists every
// channel, CreateAbstractChannelCopysEx the enabled ones only.
class CMarbDeviceManager final
    : public CSiteManager<corvane::IAbstractMarbDeviceManager, corvane::DeviceManager::MarbDevice>
{
public:
    static constexpr const char* kPluginID = "MarbDevicePlugin";
    // Alarm-input types the site gives wireless and call-for-help inputs.
    static constexpr int kWirelessAlarmInputType = 1;
    static constexpr int kHelpAlarmInputType = 2;
    // The most encoding devices and storage servers the plug-in manages.
    static constexpr std::uint32_t kMaxEncodeDevices = 256;
    static constexpr std::uint32_t kMaxStorageServers = 16;

    // Makes the device pages CreateDeviceView hands out.
    using ViewMaker = std::function<std::unique_ptr<corvane::IDeviceView>(const std::vector<int>& categories)>;

    explicit CMarbDeviceManager(simsite::CSite& site = *simsite::CSite::Instance(), std::string pluginID = kPluginID);
    // Lets the notices already posted run: they refer to the manager.
    ~CMarbDeviceManager() override;

    bool CreateAbstractChannelCopys(std::vector<corvane::IAbstractChannel*>& channels,
                                    const std::string& deviceGUID) override;
    bool CreateAbstractChannelCopysEx(std::vector<corvane::IAbstractChannel*>& channels,
                                      const std::string& deviceGUID) override;
    bool CreateAbstractAlarmInputCopys(std::vector<corvane::IAbstractAlarmInput*>& alarmInputs,
                                       const std::string& deviceGUID) override;
    bool CreateAbstractACSDoorCopys(std::vector<corvane::IAbstractACSDoor*>& doors, const std::string& deviceGUID,
                                    int option) override;
    bool CreateAbstractControllerCopys(std::vector<corvane::IAbstractController*>& controllers,
                                       const std::string& deviceGUID) override;
    bool CreateAbstractACSCardReaderCopys(std::vector<corvane::IAbstractACSCardReader*>& cardReaders,
                                          const std::string& deviceGUID) override;
    corvane::IAbstractACSCardReader* FindCardReaderByGUID(const std::string& cardReaderGUID) override;
    bool DestroyAbstractACSCardReaderCopy(const corvane::IAbstractACSCardReader* cardReader) override;
    bool GetCardReaderStructByGUID(corvane::AbstractACSCardReaderStruct& cardReader,
                                   const std::string& cardReaderGUID) override;
    bool CreateAbstractRegionCopys(std::vector<corvane::IAbstractRegion*>& regions,
                                   const std::string& deviceGUID) override;
    bool CreateAbstractAlarmOutputCopys(std::vector<corvane::IAbstractAlarmOutput*>& alarmOutputs,
                                        const std::string& deviceGUID, int option) override;

    bool GetAbstractDeviceStruct(corvane::AbstractMarbDeviceStruct& device, int userID) override;
    bool GetAbstractDeviceStructByDeviceGUID(corvane::AbstractMarbDeviceStruct& device,
                                             const std::string& deviceGUID) override;
    bool GetAbstractChannelStruct(corvane::AbstractChannelStruct& channel, unsigned int channelNo, int userID) override;
    bool GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>& channels, int userID) override;
    std::shared_ptr<const std::vector<corvane::AbstractChannelStruct>> GetSharedAbstractChannelStructs(
        int userID) override;
    bool GetAbstractChannelStructs(std::vector<corvane::AbstractChannelStruct>& channels,
                                   const std::string& deviceGUID) override;

    corvane::IAbstractMarbDevice* CreateAbstractMarbDeviceCopy(const std::string& deviceGUID) override;
    void DestroyAbstractMarbDeviceCopy(corvane::IAbstractMarbDevice* device) override;
    corvane::IAbstractChannel* CreateAbstractChannelCopy(const std::string& channelGUID) override;
    bool DestroyAbstractChannelCopy(const corvane::IAbstractChannel* channel) override;
    bool DestroyAbstractAlarmInputCopy(const corvane::IAbstractAlarmInput* alarmInput) override;
    // The site has no decoders: every decode-output copy is refused.
    bool DestroyAbstractDecodeOutputCopy(const corvane::IAbstractDecodeOutput* decodeOutput) override;
    bool DestroyAbstractRegionCopy(corvane::IAbstractRegion* region) override;

    bool GetAbstractAlarmInputStruct(corvane::AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo,
                                     int userID) override;
    bool GetAllAbstractAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs,
                                         int userID) override;
    bool GetAbstractWirelessAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs,
                                              int userID) override;
    bool GetAbstractHelpAlarmInputStruct(corvane::AbstractAlarmInputStruct& alarmInput, int userID) override;
    bool GetAbstractDecodeOutputStruct(corvane::AbstractDecodeOutputStruct& decodeOutput, unsigned int decodeOutputNo,
                                       int userID) override;
    bool GetAbstractDecodeOutputStructs(std::vector<corvane::AbstractDecodeOutputStruct>& decodeOutputs,
                                        int userID) override;
    bool GetAbstractRegionStruct(corvane::AbstractRegionStruct& region, unsigned int regionNo, int userID) override;

    bool DestroyAbstractAlarmOutputCopy(const corvane::IAbstractAlarmOutput* alarmOutput) override;
    bool DestroyAbstractACSDoorCopy(const corvane::IAbstractACSDoor* door) override;
    bool DestroyAbstractControllerCopy(const corvane::IAbstractController* controller) override;

    corvane::IAbstractChannel* FindChannelByGUID(const std::string& channelGUID) override;
    corvane::IAbstractAlarmInput* FindAlarmInputByGUID(const std::string& alarmInputGUID) override;
    corvane::IAbstractACSDoor* FindDoorByGUID(const std::string& doorGUID) override;
    corvane::IAbstractController* FindControllerByGUID(const std::string& controllerGUID) override;
    corvane::IAbstractRegion* FindRegionByGUID(const std::string& regionGUID) override;
    corvane::IAbstractAlarmOutput* FindAlarmOutputByGUID(const std::string& alarmOutputGUID) override;
    // Journalled as "<plug-in ID>.GetAllAbstractDeviceStructs"; can be scripted to fail.
    bool GetAllAbstractDeviceStructs(std::vector<corvane::AbstractMarbDeviceStruct>& devices) override;
    // Journalled as "<plug-in ID>.CreateAllAbstractMarbDeviceCopys"; can be scripted to fail.
    bool CreateAllAbstractMarbDeviceCopys(std::vector<corvane::IAbstractMarbDevice*>& devices) override;
    void RegisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer) override;
    void UnregisterManagerObserver(corvane::IAbstractMarbDeviceManagerObserver* observer) override;
    // The added devices of the site by category: maker encoding devices,
    // storage servers and cloud devices, each with the plug-ins' maximum.
    // Journalled as "<plug-in ID>.GetDeviceStatistics"; can be scripted to fail.
    bool GetDeviceStatistics(std::vector<corvane::AbstractDeviceStatisticsStruct>& statistics) override;
    // The totals above are the plug-in's own: true, unless scripted to fail
    // as "<plug-in ID>.IsDeviceCountLimited".
    bool IsDeviceCountLimited() override;
    // A page the maker set by SetViewMaker makes; null without one.
    std::unique_ptr<corvane::IDeviceView> CreateDeviceView(const std::vector<int>& categories) override;
    // The plug-in gives its own page maker, so every page of its devices is
    // the one page of the plug-in.
    void SetViewMaker(ViewMaker maker) { m_makeView = std::move(maker); }

    // A device added to or deleted from the manager, and a device's own
    // notice, as the plug-in would tell them: each reaches the observers on
    // the notifier thread (FlushNotifications waits for it).
    void ReportManagerState(const corvane::IAbstractMarbDeviceManagerObserver::Param& param);
    void ReportDeviceState(const corvane::IAbstractMarbDeviceObserver::Param& param);

private:
    // A new copy of the maker's element of that kind with the GUID, made by
    // make from its source; null when there is none.
    template <class Interface, class Copy>
    Interface* FindCopy(const std::string& elementGUID, simsite::ElementKind kind,
                        std::shared_ptr<Copy> (*make)(CElementSource, CManagerCore&));

    corvane::IAbstractMarbDevice* NewDevice(const std::string& deviceGUID);
    std::optional<simsite::DeviceInfo> DeviceByGUID(const std::string& deviceGUID) const;
    std::optional<simsite::DeviceInfo> DeviceByLogin(int userID) const;

    // The channel records of each login as last built, kept while the site
    // has not changed since: the alarm factories ask for them with every
    // channel alarm report.
    struct ChannelRecords
    {
        std::uint64_t generation = 0;
        std::shared_ptr<const std::vector<corvane::AbstractChannelStruct>> records;
    };
    CMarbDeviceNotices m_notices;
    ViewMaker m_makeView;
    std::mutex m_channelRecordsMutex;
    std::unordered_map<int, ChannelRecords> m_channelRecords;
};

}  // namespace DevicePlugins
