#include "logical/Common/InterfaceSet.h"

#include "libFoundry/Log.h"
#include "logical/PublicInterface/AbstractACSCardReaderStruct.h"
#include "logical/PublicInterface/AbstractACSDoorStruct.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractDecodeOutputStruct.h"
#include "logical/PublicInterface/AbstractDeviceStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/AbstractRegionStruct.h"
#include "logical/PublicInterface/AbstractSkyletChannelStruct.h"
#include "logical/PublicInterface/AbstractSkyletStruct.h"
#include "logical/PublicInterface/IAbstractACSDoor.h"
#include "logical/PublicInterface/IAbstractAlarmInput.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractDecodeOutput.h"
#include "logical/PublicInterface/IAbstractEventManager.h"
#include "logical/PublicInterface/IAbstractFerrantDeviceManager.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractMarbDeviceManager.h"
#include "logical/PublicInterface/IAbstractRegion.h"
#include "logical/PublicInterface/IAbstractSkyletManager.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/IAbstractUpgradeServerManager.h"

#include <algorithm>
#include <utility>

namespace corvane {

namespace {

const char* const kInterfaceSetLogger = "InterfaceSet";

bool PluginIDMatches(const IBaseAbstractDeviceManager* manager, const std::string& pluginID)
{
    return manager != nullptr && manager->GetPluginID() == pluginID;
}

// A copy handed back as null has no plug-in ID to route it by.
bool IsNullCopy(const void* copy, const char* operation)
{
    if (copy == nullptr)
        FOUNDRY_LOG_ERROR(kInterfaceSetLogger, "%s: the copy to give back is null.", operation);
    return copy == nullptr;
}

// The manager fills a scratch record, so a failed lookup leaves the caller's
// record as it was.
template <class Record, class Fill>
bool FillOnSuccess(Record& out, Fill fill)
{
    Record local;
    if (!fill(local))
        return false;
    out = std::move(local);
    return true;
}

// Runs action on a device copy for the GUID and always gives the copy back;
// false when the manager has no such device.
template <class Action>
bool WithDeviceCopy(IAbstractMarbDeviceManager* manager, const std::string& deviceGUID, Action action)
{
    if (manager == nullptr)
        return false;
    IAbstractMarbDevice* device = manager->CreateAbstractMarbDeviceCopy(deviceGUID);
    if (device == nullptr)
        return false;
    const bool result = action(*device);
    manager->DestroyAbstractMarbDeviceCopy(device);
    return result;
}

template <class Record>
using FillElementByNo = bool (IAbstractMarbDevice::*)(Record&, unsigned int) const;

template <class Record>
bool FillElementFromDevice(IAbstractMarbDeviceManager* manager, const std::string& deviceGUID, unsigned int number,
                           Record& out, FillElementByNo<Record> fill)
{
    return WithDeviceCopy(manager, deviceGUID, [&](IAbstractMarbDevice& device) {
        return FillOnSuccess(out, [&](Record& local) { return (device.*fill)(local, number); });
    });
}

// The record of the element copy found, which always goes back; false when
// the manager found no element.
template <class Copy, class Record, class GiveBack>
bool FillFromElementCopy(Copy* copy, Record& out, GiveBack giveBack)
{
    if (copy == nullptr)
        return false;
    out = copy->ToAbstractStruct();
    giveBack(copy);
    return true;
}

}  // namespace

void CInterfaceSet::SetIAbstractMarbDeviceManager(IAbstractMarbDeviceManager* manager)
{
    KPX_Guard guard(m_mutex);
    m_pMarbDeviceManager = manager;
}

void CInterfaceSet::SetIAbstractSkyletManager(IAbstractSkyletManager* manager)
{
    KPX_Guard guard(m_mutex);
    m_pSkyletManager = manager;
}

void CInterfaceSet::SetIAbstractTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager)
{
    KPX_Guard guard(m_mutex);
    m_pTransportThirdPartyDeviceManager = manager;
}

// The alarm-panel and upgrade-server managers are used by locked lookups on
// other threads too, so their registration waits for those to finish.
void CInterfaceSet::SetIAbstractFerrantDeviceManager(IAbstractFerrantDeviceManager* manager)
{
    KPX_Guard guard(m_mutex);
    m_pFerrantDeviceManager = manager;
}

void CInterfaceSet::SetIAbstractUpgradeServerManager(IAbstractUpgradeServerManager* manager)
{
    KPX_Guard guard(m_mutex);
    m_pUpgradeServerManager = manager;
}

void CInterfaceSet::SetINetworkDataHub(INetworkDataHub* hub)
{
    KPX_Guard guard(m_mutex);
    m_pNetworkDataHub = hub;
}

void CInterfaceSet::SetIAbstractEventManagers(const std::vector<IAbstractEventManager*>& managers)
{
    KPX_Guard guard(m_mutex);
    m_vecEventManagers = managers;
}

IAbstractMarbDeviceManager* CInterfaceSet::GetIAbstractMarbDeviceManager() const
{
    return m_pMarbDeviceManager;
}

IAbstractMarbDeviceManager* CInterfaceSet::GetIAbstractMarbDeviceManagerNotSafe() const
{
    return m_pMarbDeviceManager;
}

IAbstractSkyletManager* CInterfaceSet::GetIAbstractSkyletManager() const
{
    return m_pSkyletManager;
}

IAbstractTransportThirdPartyDeviceManager* CInterfaceSet::GetIAbstractTransportThirdPartyDeviceManager() const
{
    return m_pTransportThirdPartyDeviceManager;
}

IAbstractFerrantDeviceManager* CInterfaceSet::GetIAbstFerrantDeviceManager() const
{
    return m_pFerrantDeviceManager;
}

IAbstractUpgradeServerManager* CInterfaceSet::GetIAbstractUpgradeServerManager() const
{
    return m_pUpgradeServerManager;
}

INetworkDataHub* CInterfaceSet::GetINetworkDataHub() const
{
    return m_pNetworkDataHub;
}

IBaseAbstractDeviceManager* CInterfaceSet::GetIAbstractDeviceManager(const std::string& pluginID) const
{
    IBaseAbstractDeviceManager* const candidates[] = {
        m_pMarbDeviceManager.load(),    m_pTransportThirdPartyDeviceManager.load(),
        m_pSkyletManager.load(),        m_pFerrantDeviceManager.load(),
        m_pUpgradeServerManager.load(),
    };
    for (IBaseAbstractDeviceManager* candidate : candidates) {
        if (PluginIDMatches(candidate, pluginID))
            return candidate;
    }
    return nullptr;
}

bool CInterfaceSet::GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && FillOnSuccess(device, [&](AbstractMarbDeviceStruct& local) {
               return manager->GetAbstractDeviceStruct(local, userID);
           });
}

bool CInterfaceSet::GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct& device,
                                                        const std::string& deviceGUID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && FillOnSuccess(device, [&](AbstractMarbDeviceStruct& local) {
               return manager->GetAbstractDeviceStructByDeviceGUID(local, deviceGUID);
           });
}

bool CInterfaceSet::GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& device, unsigned int deviceID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractFerrantDeviceManager* manager = m_pFerrantDeviceManager;
    return manager != nullptr && FillOnSuccess(device, [&](AbstractDeviceStruct& local) {
               return manager->GetAbstractDeviceStructByDeviceID(local, deviceID);
           });
}

bool CInterfaceSet::GetCardReaderStructByDeviceGUIDAndCardReaderNo(AbstractACSCardReaderStruct& cardReader,
                                                                   const std::string& deviceGUID,
                                                                   unsigned int cardReaderNo) const
{
    KPX_Guard guard(m_mutex);
    return FillElementFromDevice(m_pMarbDeviceManager.load(), deviceGUID, cardReaderNo, cardReader,
                                 &IAbstractMarbDevice::GetCardReaderStructByNo);
}

bool CInterfaceSet::GetDoorStructByDeviceGUIDAndDoorNo(AbstractACSDoorStruct& door, const std::string& deviceGUID,
                                                       unsigned int doorNo) const
{
    KPX_Guard guard(m_mutex);
    return FillElementFromDevice(m_pMarbDeviceManager.load(), deviceGUID, doorNo, door,
                                 &IAbstractMarbDevice::GetDoorStructByNo);
}

bool CInterfaceSet::GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(AbstractAlarmInputStruct& alarmInput,
                                                                   const std::string& deviceGUID,
                                                                   unsigned int alarmInputNo) const
{
    KPX_Guard guard(m_mutex);
    return FillElementFromDevice(m_pMarbDeviceManager.load(), deviceGUID, alarmInputNo, alarmInput,
                                 &IAbstractMarbDevice::GetAlarmInputStructByNo);
}

bool CInterfaceSet::GetRegionStructByDeviceGUIDAndRegionInputNo(AbstractRegionStruct& region,
                                                                const std::string& deviceGUID,
                                                                unsigned int regionNo) const
{
    KPX_Guard guard(m_mutex);
    return FillElementFromDevice(m_pMarbDeviceManager.load(), deviceGUID, regionNo, region,
                                 &IAbstractMarbDevice::GetRegionStructByNo);
}

bool CInterfaceSet::GetDoorStructByGUID(AbstractACSDoorStruct& door, const std::string& doorGUID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr &&
           FillFromElementCopy(manager->FindDoorByGUID(doorGUID), door,
                               [manager](const IAbstractACSDoor* copy) { manager->DestroyAbstractACSDoorCopy(copy); });
}

bool CInterfaceSet::GetCardReaderStructByGUID(AbstractACSCardReaderStruct& cardReader,
                                              const std::string& cardReaderGUID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && FillOnSuccess(cardReader, [&](AbstractACSCardReaderStruct& local) {
               return manager->GetCardReaderStructByGUID(local, cardReaderGUID);
           });
}

bool CInterfaceSet::GetAlarmInputStructByGUID(AbstractAlarmInputStruct& alarmInput,
                                              const std::string& alarmInputGUID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && FillFromElementCopy(manager->FindAlarmInputByGUID(alarmInputGUID), alarmInput,
                                                     [manager](const IAbstractAlarmInput* copy) {
                                                         manager->DestroyAbstractAlarmInputCopy(copy);
                                                     });
}

bool CInterfaceSet::GetRegionStructByGUID(AbstractRegionStruct& region, const std::string& regionGUID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr &&
           FillFromElementCopy(manager->FindRegionByGUID(regionGUID), region,
                               [manager](IAbstractRegion* copy) { manager->DestroyAbstractRegionCopy(copy); });
}

bool CInterfaceSet::GetAbstractChannelStrcut(AbstractChannelStruct& channel, unsigned int channelNo, int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractChannelStruct(channel, channelNo, userID);
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractChannelStructs(channels, userID);
}

std::shared_ptr<const std::vector<AbstractChannelStruct>> CInterfaceSet::GetSharedAbstractChannelStructs(
    int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr ? manager->GetSharedAbstractChannelStructs(userID) : nullptr;
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, unsigned int skyletDeviceID,
                                              const std::string& pluginID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractSkyletManager* manager = m_pSkyletManager;
    if (!PluginIDMatches(manager, pluginID))
        return false;
    std::vector<AbstractSkyletChannelStruct> skyletChannels;
    if (!manager->GetAbstractSkyletChannelStructs(skyletChannels, skyletDeviceID))
        return false;
    channels.insert(channels.end(), skyletChannels.begin(), skyletChannels.end());
    return true;
}

bool CInterfaceSet::GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels,
                                              const std::string& deviceGUID, const std::string& pluginID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return PluginIDMatches(manager, pluginID) && manager->GetAbstractChannelStructs(channels, deviceGUID);
}

bool CInterfaceSet::GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo,
                                                int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractAlarmInputStruct(alarmInput, alarmInputNo, userID);
}

bool CInterfaceSet::GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs,
                                                    int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAllAbstractAlarmInputStructs(alarmInputs, userID);
}

bool CInterfaceSet::GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs,
                                                         int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractWirelessAlarmInputStructs(alarmInputs, userID);
}

bool CInterfaceSet::GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && FillOnSuccess(alarmInput, [&](AbstractAlarmInputStruct& local) {
               return manager->GetAbstractHelpAlarmInputStruct(local, userID);
           });
}

bool CInterfaceSet::GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& decodeOutput, unsigned int decodeOutputNo,
                                                  int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractDecodeOutputStruct(decodeOutput, decodeOutputNo, userID);
}

bool CInterfaceSet::GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& decodeOutputs,
                                                   int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractDecodeOutputStructs(decodeOutputs, userID);
}

bool CInterfaceSet::GetAbstracRegionStruct(AbstractRegionStruct& region, unsigned int regionNo, int userID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr && manager->GetAbstractRegionStruct(region, regionNo, userID);
}

bool CInterfaceSet::GetAbstractSkyletStructBySN(AbstractSkyletStruct& device, const std::string& serialNo) const
{
    KPX_Guard guard(m_mutex);
    IAbstractSkyletManager* manager = m_pSkyletManager;
    return manager != nullptr && FillOnSuccess(device, [&](AbstractSkyletStruct& local) {
               return manager->GetAbstractSkyletStructBySN(local, serialNo);
           });
}

bool CInterfaceSet::GetAbstractSkyletChannelStruct(AbstractSkyletChannelStruct& channel, unsigned int skyletDeviceID,
                                                   const std::string& serialNo, unsigned int channelNo) const
{
    KPX_Guard guard(m_mutex);
    IAbstractSkyletManager* manager = m_pSkyletManager;
    if (manager == nullptr)
        return false;
    std::vector<AbstractSkyletChannelStruct> skyletChannels;
    if (!manager->GetAbstractSkyletChannelStructs(skyletChannels, skyletDeviceID))
        return false;
    const auto match =
        std::find_if(skyletChannels.begin(), skyletChannels.end(), [&](const AbstractSkyletChannelStruct& candidate) {
            return candidate.SN == serialNo && candidate.ChannelNo == channelNo;
        });
    if (match == skyletChannels.end())
        return false;
    channel = std::move(*match);
    return true;
}

bool CInterfaceSet::GetAbstractSkyletChannelStructByID(AbstractSkyletChannelStruct& channel,
                                                       unsigned int channelID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractSkyletManager* manager = m_pSkyletManager;
    return manager != nullptr && manager->GetAbstractSkyletChannelStructByID(channel, channelID);
}

bool CInterfaceSet::GetAbstractFerrantZoneStruct(AbstractRegionStruct& zone, unsigned int zoneNo) const
{
    IAbstractFerrantDeviceManager* manager = m_pFerrantDeviceManager;
    return manager != nullptr && manager->GetAbstractZoneStruct(zone, zoneNo);
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(const std::string& channelGUID,
                                                       const std::string& /*pluginID*/) const
{
    KPX_Guard guard(m_mutex);
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return manager != nullptr ? manager->CreateAbstractChannelCopy(channelGUID) : nullptr;
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(unsigned int channelID, const std::string& pluginID) const
{
    KPX_Guard guard(m_mutex);
    IAbstractSkyletManager* manager = m_pSkyletManager;
    return PluginIDMatches(manager, pluginID) ? manager->CreateAbstractChannelCopyByID(channelID) : nullptr;
}

IAbstractChannel* CInterfaceSet::CreateChannelCopyByID(const std::string& channelGUID, unsigned int channelID,
                                                       const std::string& pluginID) const
{
    KPX_Guard guard(m_mutex);
    if (IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager; PluginIDMatches(manager, pluginID))
        return manager->CreateAbstractChannelCopy(channelGUID);
    if (IAbstractSkyletManager* manager = m_pSkyletManager; PluginIDMatches(manager, pluginID))
        return manager->CreateAbstractChannelCopyByID(channelID);
    return nullptr;
}

bool CInterfaceSet::DestroyChannelCopy(const IAbstractChannel* channel) const
{
    if (IsNullCopy(channel, "DestroyChannelCopy"))
        return false;
    KPX_Guard guard(m_mutex);
    const std::string pluginID = channel->GetPluginID();
    if (IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager; PluginIDMatches(manager, pluginID))
        return manager->DestroyAbstractChannelCopy(channel);
    if (IAbstractTransportThirdPartyDeviceManager* manager = m_pTransportThirdPartyDeviceManager;
        PluginIDMatches(manager, pluginID))
        return manager->DestroyAbstractChannelCopy(channel);
    if (IAbstractSkyletManager* manager = m_pSkyletManager; PluginIDMatches(manager, pluginID))
        return manager->DestroyAbstractChannelCopy(channel);
    return false;
}

bool CInterfaceSet::DestroyAlarmInputCopy(const IAbstractAlarmInput* alarmInput) const
{
    if (IsNullCopy(alarmInput, "DestroyAlarmInputCopy"))
        return false;
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return PluginIDMatches(manager, alarmInput->GetPluginID()) && manager->DestroyAbstractAlarmInputCopy(alarmInput);
}

bool CInterfaceSet::DestroyDecodeOutputCopy(const IAbstractDecodeOutput* decodeOutput) const
{
    if (IsNullCopy(decodeOutput, "DestroyDecodeOutputCopy"))
        return false;
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    return PluginIDMatches(manager, decodeOutput->GetPluginID()) &&
           manager->DestroyAbstractDecodeOutputCopy(decodeOutput);
}

bool CInterfaceSet::DestroyRegionCopy(IAbstractRegion* region) const
{
    if (IsNullCopy(region, "DestroyRegionCopy"))
        return false;
    const std::string pluginID = region->GetPluginID();
    if (IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager; PluginIDMatches(manager, pluginID))
        return manager->DestroyAbstractRegionCopy(region);
    if (IAbstractFerrantDeviceManager* manager = m_pFerrantDeviceManager; PluginIDMatches(manager, pluginID))
        return manager->DestroyAbstractRegionCopy(region);
    return false;
}

bool CInterfaceSet::LogoutAbstractDevice(const std::string& deviceGUID, Device::DeviceCategory /*category*/,
                                         const std::string& pluginID) const
{
    IAbstractMarbDeviceManager* manager = m_pMarbDeviceManager;
    if (!PluginIDMatches(manager, pluginID))
        return false;
    return WithDeviceCopy(manager, deviceGUID, [](IAbstractMarbDevice& device) {
        device.Logout();
        return true;
    });
}

void CInterfaceSet::RefreshDeviceOnlineState(const std::string& deviceGUID) const
{
    WithDeviceCopy(m_pMarbDeviceManager.load(), deviceGUID, [](IAbstractMarbDevice& device) {
        device.RefreshOnlineState();
        return true;
    });
}

void CInterfaceSet::AfterDeleteCamera(unsigned int cameraID) const
{
    // Notify from a snapshot: the managers are called without the mutex, so
    // one that calls back into the registry cannot deadlock.
    std::vector<IAbstractEventManager*> managers;
    {
        KPX_Guard guard(m_mutex);
        managers = m_vecEventManagers;
    }
    for (IAbstractEventManager* manager : managers) {
        if (manager != nullptr)
            manager->AfterDeleteCamera(cameraID);
    }
}

}  // namespace corvane
