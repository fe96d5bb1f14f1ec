#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "logical/PublicInterface/IAbstractDevice.h"

namespace corvane {

struct ACSLinkageAbilityStruct;
struct AbstractACSCardReaderStruct;
struct AbstractACSDoorStruct;
struct AbstractAlarmInputStruct;
struct AbstractMarbDeviceStruct;
struct AbstractRegionStruct;
class IAbstractMarbDeviceObserver;
struct TriggerActionStruct;
class IAbstractSlave;
namespace Event {
enum EventType : std::int32_t;
}

// One of the maker's own devices, as a copy that the maker-device manager
// hands out and takes back.
class IAbstractMarbDevice : public IAbstractDevice
{
public:
    ~IAbstractMarbDevice() override = default;

    virtual std::string GetDeviceGUID() const { return std::string(); }

    virtual bool Logout() = 0;
    virtual void RefreshOnlineState() = 0;
    // Each fills the record of the element with that number; false when the
    // device has no such element.
    virtual bool GetCardReaderStructByNo(AbstractACSCardReaderStruct& cardReader, unsigned int cardReaderNo) const = 0;
    virtual bool GetDoorStructByNo(AbstractACSDoorStruct& door, unsigned int doorNo) const = 0;
    virtual bool GetAlarmInputStructByNo(AbstractAlarmInputStruct& alarmInput, unsigned int alarmInputNo) const = 0;
    virtual bool GetRegionStructByNo(AbstractRegionStruct& region, unsigned int regionNo) const = 0;

    // What a video window reads of the device behind its camera. A device
    // that does not report one answers as these do: nothing supported, the
    // reads failing.
    struct AlarmHostAbility
    {
        bool bSupportElectricLock = false;
        bool bSupportSiren = false;
    };
    virtual bool GetAlarmHostAbility(AlarmHostAbility& /*ability*/) const { return false; }
    virtual bool GetIntercomWorkStatusAbility(int& /*ability*/) const { return false; }
    virtual std::string GetVoiceTalkText() const { return std::string(); }
    virtual unsigned int GetVoiceTalkChannelCount() const { return 0; }
    virtual bool IsSupportProxyWebConfig() const { return false; }
    // Per channel number: whether the channel offers manual thermometry.
    virtual std::map<std::int32_t, bool> GetManualThermometryCapability() const { return {}; }
    // The number of the device's first digital (IP) channel; -1 when the
    // device does not report one.
    virtual std::int32_t GetStartDChanNo() const { return -1; }
    // The client linkage of one event of the device; true when filled. A
    // device that keeps none answers false.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }

    // Enables or disables each listed event type of the device; true when stored.
    virtual bool SetEventTypesEnabled(const std::vector<std::int32_t>& /*types*/, bool /*enabled*/) { return false; }
    virtual bool IsEventTypeEnabled(std::int32_t /*type*/) const { return false; }

    // A matrix: the GUIDs of the devices that work as its parts; none for
    // any other device.
    virtual std::vector<std::string> GetSlaveDeviceGUIDs() const { return {}; }
    // The device's role as a part of another; null when it has none. Valid
    // as long as the copy.
    virtual const IAbstractSlave* GetSlave() const { return nullptr; }
    // Fills the device's record; false when the device is gone.
    virtual bool GetDeviceStruct(AbstractMarbDeviceStruct& /*device*/) const { return false; }

    // Access-control hosts: their linkage capability and their elements, each
    // list in the device's own order. A device that is no access-control host
    // keeps the defaults, which report none.
    virtual bool GetACSLinkageAbility(ACSLinkageAbilityStruct& /*ability*/) const { return false; }
    virtual bool GetAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& /*alarmInputs*/) const { return false; }
    // The inputs of the device's own case (tamper, fire button, ...).
    virtual bool GetCaseAlarmInputStructs(std::vector<AbstractAlarmInputStruct>& /*alarmInputs*/) const
    {
        return false;
    }
    virtual bool GetDoorStructs(std::vector<AbstractACSDoorStruct>& /*doors*/) const { return false; }
    virtual bool GetCardReaderStructs(std::vector<AbstractACSCardReaderStruct>& /*cardReaders*/) const
    {
        return false;
    }
    virtual bool GetRegionStructs(std::vector<AbstractRegionStruct>& /*zones*/) const { return false; }
    virtual bool GetDoorStructByGUID(AbstractACSDoorStruct& /*door*/, const std::string& /*doorGUID*/) const
    {
        return false;
    }
    virtual unsigned int GetAlarmOutputCount() const { return 0; }

    // The device's own notices (taken in, renamed) reach the observer from
    // registration on, on the plug-in's thread; none reaches it once
    // UnregisterMarbDeviceObserver has returned. The defaults tell nothing.
    virtual void RegisterMarbDeviceObserver(IAbstractMarbDeviceObserver* /*observer*/) {}
    virtual void UnregisterMarbDeviceObserver(IAbstractMarbDeviceObserver* /*observer*/) {}
};

}  // namespace corvane
