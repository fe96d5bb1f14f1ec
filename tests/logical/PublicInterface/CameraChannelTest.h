#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Entity/GroupTreeTest.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAbstractSkyletChannel.h"
#include "logical/PublicInterface/IAbstractTransportThirdPartyDeviceManager.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane::test {

inline const char* const kChannelPluginID = "plugin.channels";

// A channel whose every answer is the test's to choose, for the questions a
// camera passes on. Interface is IAbstractChannel or a channel interface built
// on it. The answers are set before the camera reads them.
template <class Interface>
class CScriptedChannelOf : public Interface
{
public:
    using FECPlaceType = IAbstractChannel::FECPlaceType;
    using VantixPlayBackStruct = IAbstractChannel::VantixPlayBackStruct;
    using SkyletChannelCapability = IAbstractChannel::SkyletChannelCapability;

    CScriptedChannelOf(std::string deviceGUID, std::uint32_t channelID, Device::DeviceCategory category)
        : m_strDeviceGUID(std::move(deviceGUID)), m_nChannelID(channelID), m_category(category)
    {
    }

    std::string GetPluginID() const override { return kChannelPluginID; }
    std::int32_t GetDeviceID() const override { return 41; }
    std::int32_t GetUserID() const override { return 7; }
    std::string GetDeviceName() const override { return "Gate NVR"; }
    Device::DeviceCategory GetDeviceCategoty() const override { return m_category; }
    std::int32_t GetCompanyType() const override { return 5; }
    LoginParam GetLoginParam() const override
    {
        LoginParam param;
        param.Address = "10.0.0.9";
        param.Port = 8000;
        return param;
    }
    std::int32_t GetDeviceType() const override { return 30; }
    std::uint8_t GetCharEncodeType() const override { return 2; }
    std::string GetSN() const override { return "SN-0042"; }
    std::string GetIPAddress() const override { return "10.0.0.9"; }
    std::uint16_t GetPort() const override { return 8000; }
    std::int32_t GetStartAChanNo() const override { return 33; }
    std::uint8_t GetMultiStreamProto() const override { return 3; }
    std::uint8_t GetSupport2() const override { return 4; }
    std::string GetSoftwareVersion() const override { return "V5.1"; }
    std::string GetDeviceGUID() const override { return m_strDeviceGUID; }

    std::uint32_t GetChannelID() const override { return m_nChannelID; }
    std::string GetChannelGUID() const override { return m_strDeviceGUID + "-" + std::to_string(m_nChannelID); }
    std::string GetChannelName() const override { return "Lobby " + std::to_string(m_nChannelID); }
    std::int32_t GetChannelType() const override { return 2; }
    std::int32_t GetChannelNo() const override { return 6; }
    std::string GetStorageServerGUID() const override { return "storage-1"; }
    bool IsEnable() const override { return true; }
    bool IsOnline() const override { return false; }
    bool CanRefreshName() const override { return true; }
    std::int32_t GetStartDChanNo() const override { return 35; }
    std::int32_t GetTalkStartDChanNo() const override { return 36; }
    std::string GetStreamKey() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_strStreamKey;
    }
    bool SetStreamKey(const std::string& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_strStreamKey = key;
        return true;
    }
    SkyletChannelCapability GetSkyletChannelCapability() const override
    {
        SkyletChannelCapability capability;
        capability.Clarity[1] = true;
        capability.Clarity[3] = true;
        return capability;
    }
    FECPlaceType GetFECPlaceType() const override { return m_eFECPlace; }
    void SetFECPlaceType(FECPlaceType type) override { m_eFECPlace = type; }
    VantixPlayBackStruct GetVantixPlayBackParam() const override { return m_vantix; }
    bool SetVantixPlayBackParam(VantixPlayBackStruct param) override
    {
        m_vantix = param;
        return true;
    }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        if (type != m_eEventType)
            return false;
        action = m_action;
        return true;
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        m_eEventType = type;
        m_action = action;
        return true;
    }
    IAbstractPTZ* GetAbstractPTZ() const override { return m_pPTZ; }

    // Answered as the plug-in's device would after the test changes it.
    FECPlaceType m_eFECPlace = FECPlaceType(2);
    VantixPlayBackStruct m_vantix{1, {9, 8, 7}};
    IAbstractPTZ* m_pPTZ = nullptr;

private:
    const std::string m_strDeviceGUID;
    const std::uint32_t m_nChannelID;
    const Device::DeviceCategory m_category;
    mutable std::mutex m_mutex;
    std::string m_strStreamKey = "key-0";
    Event::EventType m_eEventType = Event::EventType(-1);
    TriggerActionStruct m_action;
};

using CScriptedChannel = CScriptedChannelOf<IAbstractChannel>;

class CScriptedSkyletChannel : public CScriptedChannelOf<IAbstractSkyletChannel>
{
public:
    CScriptedSkyletChannel(std::string deviceGUID, std::uint32_t channelID)
        : CScriptedChannelOf(std::move(deviceGUID), channelID, Device::CloudDevice)
    {
    }

    std::int32_t GetSkyletAccountID() const override { return 12; }
    std::string GetAccountName() const override { return "Office"; }
    std::string GetDeviceInfo() const override { return "cloud box"; }
    std::int64_t GetOpenSkyletUserID() const override { return 9000000001; }
    bool IsEncrypt() const override { return true; }
    bool IsStreamKeyCorrect(const std::string& key) const override { return key == GetStreamKey(); }
};

// Takes the scripted channels back when their cameras let go of them.
class CChannelOwner : public IAbstractTransportThirdPartyDeviceManager
{
public:
    int GetManagerType() const override { return DeviceManager::TransportThirdPartyDevice; }
    std::string GetPluginID() const override { return kChannelPluginID; }
    bool CreateAbstractChannelCopys(std::vector<IAbstractChannel*>&, unsigned int) override { return false; }
    bool DestroyAbstractChannelCopy(const IAbstractChannel* channel) override
    {
        delete channel;
        return true;
    }
};

// The group tree with cameras over scripted channels, which the tree takes
// back to their owner when it lets go of them.
class CameraChannelTest : public GroupTreeTest
{
protected:
    void SetUp() override
    {
        GroupTreeTest::SetUp();
        Registry().SetIAbstractTransportThirdPartyDeviceManager(&m_owner);
        m_group = NewGroup("Lobby");
    }
    void TearDown() override
    {
        m_group.reset();
        GroupTreeTest::TearDown();
        Registry().SetIAbstractTransportThirdPartyDeviceManager(nullptr);
    }

    static CInterfaceSet& Registry() { return *Foundry::CSingleton<CInterfaceSet>::Instance(); }

    // A camera of the group over channel, which the camera owns from now on;
    // a channel of the cloud category becomes a cloud camera.
    CGroupManager::CameraPtr AddCamera(IAbstractChannel* channel)
    {
        return Manager().CreateCamera(channel, m_group->GetID(), CGroupManager::kEnd);
    }

    CChannelOwner m_owner;
    CGroupManager::GroupPtr m_group;
};

}  // namespace corvane::test
