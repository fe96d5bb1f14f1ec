#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane {

class IAbstractChannelObserver;
// The plug-in's own PTZ control; the client only passes it on.
class IAbstractPTZ;

// A channel (video input) of a plug-in device. The caller owns a copy until it
// hands it back to the manager that made it.
//
// The channel operations answer as a channel that offers none of their
// features until a plug-in overrides them, so elements that only describe
// their device stay valid channels.
class IAbstractChannel : public IAbstractMarbDeviceElement
{
public:
    // Fisheye placement; the values are the plug-in's.
    enum FECPlaceType : std::int32_t
    {
        kNoFECPlace = -1,
    };

    // Panoramic playback settings; the rest after the flag is the plug-in's.
    struct VantixPlayBackStruct
    {
        std::int32_t Expanded = 0;  // the playback window shows the panorama expanded
        std::uint8_t PluginData[12] = {};
    };

    // Which cloud clarity levels (Stream::SkyletVideoClarity 0 to 3) the
    // channel offers, then flags that only the plug-in reads.
    struct SkyletChannelCapability
    {
        static constexpr int kClarityLevels = 4;
        bool Clarity[kClarityLevels] = {};
        bool PluginFlags[5] = {};
    };

    ~IAbstractChannel() override = default;

    // The channel's identifier on the plug-in side.
    virtual std::uint32_t GetChannelID() const { return 0xFFFFFFFF; }
    virtual std::string GetChannelGUID() const { return {}; }
    virtual std::string GetChannelName() const { return {}; }
    virtual std::int32_t GetChannelType() const { return 0; }
    virtual std::int32_t GetChannelNo() const { return -1; }
    virtual std::string GetStorageServerGUID() const { return {}; }
    virtual bool IsEnable() const { return false; }
    virtual bool IsOnline() const { return false; }
    // The channel's own record, as the channel describes itself.
    virtual AbstractChannelStruct ToAbstractStruct() const { return {}; }
    // The file of the last snapshot.
    virtual std::string GetCapturePath() const { return {}; }
    // Starts a snapshot; the channel reports kCaptureFinished when it is written.
    virtual bool AsynCapture() { return false; }
    virtual bool SetStorageServerGUID(const std::string& /*guid*/) { return false; }
    // True when the node's name is to follow the device's channel name.
    virtual bool CanRefreshName() const { return false; }
    virtual std::int32_t GetStartDChanNo() const { return -1; }
    virtual std::int32_t GetTalkStartDChanNo() const { return -1; }
    virtual std::string GetStreamKey() const { return {}; }
    virtual bool SetStreamKey(const std::string& /*key*/) { return false; }
    virtual SkyletChannelCapability GetSkyletChannelCapability() const { return {}; }
    virtual FECPlaceType GetFECPlaceType() const { return kNoFECPlace; }
    virtual void SetFECPlaceType(FECPlaceType /*type*/) {}
    virtual VantixPlayBackStruct GetVantixPlayBackParam() const { return {}; }
    virtual bool SetVantixPlayBackParam(VantixPlayBackStruct /*param*/) { return false; }
    // The client linkage of one event of the channel; true when filled or stored.
    virtual bool GetEvent(TriggerActionStruct& /*action*/, Event::EventType /*type*/) const { return false; }
    virtual bool SetEvent(Event::EventType /*type*/, const TriggerActionStruct& /*action*/) { return false; }
    // Owned by the plug-in; null for a channel without PTZ.
    virtual IAbstractPTZ* GetAbstractPTZ() const { return nullptr; }

    // From RegisterObserver on, the channel calls the observer on its own
    // thread; after UnregisterObserver returns, it no longer does.
    virtual void RegisterObserver(IAbstractChannelObserver* /*observer*/) {}
    virtual void UnregisterObserver(IAbstractChannelObserver* /*observer*/) {}
    // The linkage of several events at once; true when all were stored. One
    // by one unless the plug-in writes them together (all kept or none).
    virtual bool SetEvents(const EventActions& actions)
    {
        bool all = true;
        for (const auto& [type, action] : actions)
            all = SetEvent(type, action) && all;
        return all;
    }
};

}  // namespace corvane
