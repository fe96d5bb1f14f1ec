#pragma once

#include "DevicePlugins/EventLinkage.h"
#include "DevicePlugins/EventTypeSwitches.h"
#include "DevicePlugins/SiteArmedDevice.h"
#include "logical/PublicInterface/IAbstractMarbDevice.h"
#include "logical/PublicInterface/IAbstractSubsystem.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

#include <map>
#include <string>
#include <vector>

namespace simsite {
class CSite;
}

namespace DevicePlugins {

class CMarbDeviceNotices;

// A device copy of one of the maker's devices of the site.
class CSiteMarbDevice final : public CSiteArmedDevice<corvane::IAbstractMarbDevice>
{
public:
    // Without linkage and switches the device keeps no client linkage and no
    // event types of its own.
    // Without notices the device tells its observers nothing.
    // Guard state: SetArming is journalled as "<plug-in ID>.SetArming" (GUID,
    // "1" or "0") and may be scripted to fail; the device reports 15 armed,
    // 16 arming failed and 3 offline.
    CSiteMarbDevice(simsite::CSite& site, std::string pluginID, std::string deviceGUID,
                    CEventLinkage<corvane::TriggerActionStruct>* linkage = nullptr,
                    CEventTypeSwitches* switches = nullptr, CMarbDeviceNotices* notices = nullptr);

    std::string GetPluginID() const override;

    // Identity from the site; a device the site no longer has answers with
    // empty values, offline.
    unsigned int GetDeviceID() const override;
    std::string GetDeviceName() const override;
    corvane::Device::DeviceCategory GetDeviceCategory() const override;
    corvane::LoginParam GetLoginParam() const override;
    std::int32_t GetLoginUserID() const override;
    void RegisterMarbDeviceObserver(corvane::IAbstractMarbDeviceObserver* observer) override;
    void UnregisterMarbDeviceObserver(corvane::IAbstractMarbDeviceObserver* observer) override;
    std::string GetDeviceGUID() const override;
    // Both are journalled in the site as "<plug-in ID>.<operation>" (GUID);
    // Logout may be scripted to fail.
    bool Logout() override;
    void RefreshOnlineState() override;
    bool GetCardReaderStructByNo(corvane::AbstractACSCardReaderStruct& cardReader,
                                 unsigned int cardReaderNo) const override;
    bool GetDoorStructByNo(corvane::AbstractACSDoorStruct& door, unsigned int doorNo) const override;
    bool GetAlarmInputStructByNo(corvane::AbstractAlarmInputStruct& alarmInput,
                                 unsigned int alarmInputNo) const override;
    bool GetRegionStructByNo(corvane::AbstractRegionStruct& region, unsigned int regionNo) const override;
    bool GetEvent(corvane::TriggerActionStruct& action, corvane::Event::EventType type) const override;
    bool SetEvent(corvane::Event::EventType type, const corvane::TriggerActionStruct& action) override;
    bool SetEventTypesEnabled(const std::vector<std::int32_t>& types, bool enabled) override;
    bool IsEventTypeEnabled(std::int32_t type) const override;
    // A matrix's slaves are the site's devices that name it as their master.
    std::vector<std::string> GetSlaveDeviceGUIDs() const override;
    // A sub-system of a matrix, with its numbers as the copy was made.
    const corvane::IAbstractSlave* GetSlave() const override;
    bool GetDeviceStruct(corvane::AbstractMarbDeviceStruct& device) const override;
    // The device's audio channels.
    unsigned int GetVoiceTalkChannelCount() const override;
    // The site's channels by number; none for a device the site no longer has.
    std::map<std::int32_t, bool> GetManualThermometryCapability() const override;

    // Access controllers (SiteMarbDeviceAccess.cpp): the site's linkage
    // capability and element lists; any other device reports none.
    bool GetACSLinkageAbility(corvane::ACSLinkageAbilityStruct& ability) const override;
    bool GetAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs) const override;
    bool GetCaseAlarmInputStructs(std::vector<corvane::AbstractAlarmInputStruct>& alarmInputs) const override;
    bool GetDoorStructs(std::vector<corvane::AbstractACSDoorStruct>& doors) const override;
    bool GetCardReaderStructs(std::vector<corvane::AbstractACSCardReaderStruct>& cardReaders) const override;
    bool GetRegionStructs(std::vector<corvane::AbstractRegionStruct>& zones) const override;
    bool GetDoorStructByGUID(corvane::AbstractACSDoorStruct& door, const std::string& doorGUID) const override;
    unsigned int GetAlarmOutputCount() const override;

private:
    class CSubsystem final : public corvane::IAbstractSubsystem
    {
    public:
        unsigned int GetSubSystemNo() const override { return subSystemNo; }
        unsigned int GetBoardNo() const override { return boardNo; }

        unsigned int subSystemNo = 0;
        unsigned int boardNo = 0;
    };

    simsite::CSite& m_site;
    const std::string m_strPluginID;
    const std::string m_strDeviceGUID;
    CEventLinkage<corvane::TriggerActionStruct>* const m_pLinkage;
    CEventTypeSwitches* const m_pSwitches;
    CMarbDeviceNotices* const m_pNotices;
    CSubsystem m_subsystem;
    bool m_bSubsystem = false;
};

}  // namespace DevicePlugins
