#pragma once

#include "KPX/Mutex.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/Singleton.h"
#include "logical/PublicInterface/DeviceCategory.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace corvane {

class IAbstractAlarmInput;
class IAbstractChannel;
class IAbstractDecodeOutput;
class IAbstractEventManager;
class IAbstractFerrantDeviceManager;
class IAbstractMarbDeviceManager;
class IAbstractRegion;
class IAbstractSkyletManager;
class IAbstractTransportThirdPartyDeviceManager;
class IAbstractUpgradeServerManager;
class IBaseAbstractDeviceManager;
class INetworkDataHub;
struct AbstractACSCardReaderStruct;
struct AbstractACSDoorStruct;
struct AbstractAlarmInputStruct;
struct AbstractChannelStruct;
struct AbstractDecodeOutputStruct;
struct AbstractDeviceStruct;
struct AbstractMarbDeviceStruct;
struct AbstractRegionStruct;
struct AbstractSkyletChannelStruct;
struct AbstractSkyletStruct;

// The process-wide registry through which the logical layer reaches what the
// manager plug-ins provide: one device manager per kind, the event managers and
// the network data hub. None of them is owned here.
//
// The pointers are atomic because the plain getters, the device-manager search
// and the device actions read them without the mutex while registration may
// run on another thread. The mutex serialises the lookups and copy operations
// that take it, manager call included, and registration, so that a manager
// cleared by the plug-in manager is no longer in use once the setter returns.
class CInterfaceSet final : public Foundry::CSingleton<CInterfaceSet>, public Foundry::CNonThreadSafe
{
public:
    // Registration: each replaces the stored pointer; null clears it.
    void SetIAbstractMarbDeviceManager(IAbstractMarbDeviceManager* manager);
    void SetIAbstractSkyletManager(IAbstractSkyletManager* manager);
    void SetIAbstractTransportThirdPartyDeviceManager(IAbstractTransportThirdPartyDeviceManager* manager);
    void SetIAbstractFerrantDeviceManager(IAbstractFerrantDeviceManager* manager);
    virtual void SetIAbstractUpgradeServerManager(IAbstractUpgradeServerManager* manager);
    void SetINetworkDataHub(INetworkDataHub* hub);
    // Replaces the list with a copy of the given one.
    void SetIAbstractEventManagers(const std::vector<IAbstractEventManager*>& managers);

    IAbstractMarbDeviceManager* GetIAbstractMarbDeviceManager() const;
    IAbstractMarbDeviceManager* GetIAbstractMarbDeviceManagerNotSafe() const;
    IAbstractSkyletManager* GetIAbstractSkyletManager() const;
    IAbstractTransportThirdPartyDeviceManager* GetIAbstractTransportThirdPartyDeviceManager() const;
    IAbstractFerrantDeviceManager* GetIAbstFerrantDeviceManager() const;
    IAbstractUpgradeServerManager* GetIAbstractUpgradeServerManager() const;
    INetworkDataHub* GetINetworkDataHub() const;

    // The first registered manager whose plug-in ID is pluginID, tried in the
    // order maker-device, transport-device, cloud, alarm-panel, upgrade-server.
    IBaseAbstractDeviceManager* GetIAbstractDeviceManager(const std::string& pluginID) const;

    // Lookups: false when the manager they need is not registered, else the
    // manager's answer. The device-record lookups, the element lookups by
    // device GUID, the help alarm-input lookup and the cloud lookups by serial
    // number leave the caller's record untouched when they fail.
    bool GetAbstractDeviceStruct(AbstractMarbDeviceStruct& device, int userID) const;
    bool GetAbstractDeviceStructByDeviceGUID(AbstractMarbDeviceStruct& device, const std::string& deviceGUID) const;
    bool GetAbstractDeviceStructByDeviceID(AbstractDeviceStruct& device, unsigned int deviceID) const;

    // Each borrows a device copy for the GUID and always gives it back.
    bool GetCardReaderStructByDeviceGUIDAndCardReaderNo(AbstractACSCardReaderStruct& cardReader,
                                                        const std::string& deviceGUID,
                                                        unsigned int cardReaderNo) const;
    bool GetDoorStructByDeviceGUIDAndDoorNo(AbstractACSDoorStruct& door, const std::string& deviceGUID,
                                            unsigned int doorNo) const;
    bool GetAlarmInputStructByDeviceGUIDAndAlarmInputNo(AbstractAlarmInputStruct& alarmInput,
                                                        const std::string& deviceGUID,
                                                        unsigned int alarmInputNo) const;
    bool GetRegionStructByDeviceGUIDAndRegionInputNo(AbstractRegionStruct& region, const std::string& deviceGUID,
                                                     unsigned int regionNo) const;

    // Access-control elements of the maker's devices by their own GUID; each
    // gives back the element copy it borrows.
    bool GetDoorStructByGUID(AbstractACSDoorStruct& door, const std::string& doorGUID) const;
    bool GetCardReaderStructByGUID(AbstractACSCardReaderStruct& cardReader, const std::string& cardReaderGUID) const;
    bool GetAlarmInputStructByGUID(AbstractAlarmInputStruct& alarmInput, const std::string& alarmInputGUID) const;
    bool GetRegionStructByGUID(AbstractRegionStruct& region, const std::string& regionGUID) const;

    bool GetAbstractChannelStrcut(AbstractChannelStruct& channel, unsigned int channelNo, int userID) const;
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, int userID) const;
    // The same records without a copy of the caller's; null when there are none.
    std::shared_ptr<const std::vector<AbstractChannelStruct>> GetSharedAbstractChannelStructs(int userID) const;
    // The cloud device's channels, reduced to their channel part and appended
    // in order; false also when pluginID is not the cloud manager's.
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, unsigned int skyletDeviceID,
                                   const std::string& pluginID) const;
    // False also when pluginID is not the maker-device manager's.
    bool GetAbstractChannelStructs(std::vector<AbstractChannelStruct>& channels, const std::string& deviceGUID,
                                   const std::string& pluginID) const;

    bool GetAbstractAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo,
                                     int userID) const;
    bool GetAllAbstractAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs, int userID) const;
    bool GetAbstractWirelessAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& alarmInputs, int userID) const;
    bool GetAbstractHelpAlarmInputStruct(AbstractAlarmInputStruct& alarmInput, int userID) const;
    bool GetAbstractDecodeOutputStruct(AbstractDecodeOutputStruct& decodeOutput, unsigned int decodeOutputNo,
                                       int userID) const;
    bool GetAbstractDecodeOutputStructs(std::vector<AbstractDecodeOutputStruct>& decodeOutputs, int userID) const;
    bool GetAbstracRegionStruct(AbstractRegionStruct& region, unsigned int regionNo, int userID) const;

    bool GetAbstractSkyletStructBySN(AbstractSkyletStruct& device, const std::string& serialNo) const;
    // The first channel of that cloud device with this serial number and
    // channel number.
    bool GetAbstractSkyletChannelStruct(AbstractSkyletChannelStruct& channel, unsigned int skyletDeviceID,
                                        const std::string& serialNo, unsigned int channelNo) const;
    bool GetAbstractSkyletChannelStructByID(AbstractSkyletChannelStruct& channel, unsigned int channelID) const;
    // Takes no mutex.
    bool GetAbstractFerrantZoneStruct(AbstractRegionStruct& zone, unsigned int zoneNo) const;

    // Element copies: the caller owns a copy until it hands it back here.
    // The maker-device manager's copy; the plug-in ID is not consulted.
    IAbstractChannel* CreateChannelCopyByID(const std::string& channelGUID, const std::string& pluginID) const;
    // The cloud manager's copy, if pluginID is its plug-in ID.
    IAbstractChannel* CreateChannelCopyByID(unsigned int channelID, const std::string& pluginID) const;
    // The maker-device manager's copy by GUID if pluginID is its plug-in ID,
    // else the cloud manager's copy by ID if pluginID is that one's.
    IAbstractChannel* CreateChannelCopyByID(const std::string& channelGUID, unsigned int channelID,
                                            const std::string& pluginID) const;
    // Each gives the copy to the manager whose plug-in ID is the copy's; false
    // when none is, or when the copy is null.
    bool DestroyChannelCopy(const IAbstractChannel* channel) const;
    bool DestroyAlarmInputCopy(const IAbstractAlarmInput* alarmInput) const;
    bool DestroyDecodeOutputCopy(const IAbstractDecodeOutput* decodeOutput) const;
    bool DestroyRegionCopy(IAbstractRegion* region) const;

    // Device actions (without the mutex). The category is not consulted.
    bool LogoutAbstractDevice(const std::string& deviceGUID, Device::DeviceCategory category,
                              const std::string& pluginID) const;
    void RefreshDeviceOnlineState(const std::string& deviceGUID) const;
    // Tells every registered event manager, in list order.
    void AfterDeleteCamera(unsigned int cameraID) const;

private:
    friend class Foundry::CSingleton<CInterfaceSet>;

    CInterfaceSet() = default;
    ~CInterfaceSet() = default;

    std::atomic<IAbstractMarbDeviceManager*> m_pMarbDeviceManager{nullptr};
    std::atomic<IAbstractSkyletManager*> m_pSkyletManager{nullptr};
    std::atomic<IAbstractTransportThirdPartyDeviceManager*> m_pTransportThirdPartyDeviceManager{nullptr};
    std::atomic<IAbstractFerrantDeviceManager*> m_pFerrantDeviceManager{nullptr};
    std::atomic<IAbstractUpgradeServerManager*> m_pUpgradeServerManager{nullptr};
    std::vector<IAbstractEventManager*> m_vecEventManagers;
    std::atomic<INetworkDataHub*> m_pNetworkDataHub{nullptr};
    mutable KPX_Mutex m_mutex;
};

}  // namespace corvane
