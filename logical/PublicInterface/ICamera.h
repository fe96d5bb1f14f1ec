#pragma once

#include <cstdint>
#include <string>

#include "logical/PublicInterface/CameraStruct.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "logical/PublicInterface/IAbstractMarbDeviceElement.h"
#include "logical/PublicInterface/IGroupElement.h"
#include "logical/PublicInterface/StreamTypes.h"
#include "logical/PublicInterface/TriggerActionStruct.h"

namespace corvane {

class ICameraObserver;

// A camera as the plug-ins and the maker's libraries see it: a copy that the
// caller owns and gives back through IGroupManager::DestroyCameraCopy. The
// order of the operations is fixed; plug-ins are compiled against it.
class ICamera : public IGroupElement, public IAbstractMarbDeviceElement
{
public:
    ~ICamera() override = default;

    virtual std::uint32_t GetCameraID() const = 0;
    virtual std::string GetCameraName() const = 0;
    virtual std::uint32_t GetChannelID() const = 0;
    virtual std::string GetChannelGUID() const = 0;
    // 0 without a channel element.
    virtual std::int32_t GetChannelType() const = 0;
    // -1 without a channel element.
    virtual std::int32_t GetChannelNo() const = 0;
    virtual std::string GetStorageServerGUID() const = 0;
    virtual Stream::StreamType GetStreamType() const = 0;
    virtual Stream::StreamType GetPlaybackStreamType() const = 0;
    virtual Stream::ProtocolType GetProtocolType() const = 0;
    virtual Stream::PreviewMode GetPreviewMode() const = 0;
    virtual Stream::RotateType GetRotateType() const = 0;
    virtual Stream::StreamProtocolType GetStreamProtocolType() const = 0;
    // All bits set for none and for a deleted camera.
    virtual std::uint32_t GetSMSID() const = 0;
    virtual bool IsEnable() const = 0;
    virtual bool IsOnline() const = 0;
    virtual CameraStruct ToStruct() const = 0;
    virtual bool SetStreamType(Stream::StreamType streamType) = 0;
    virtual bool SetPreviewMode(Stream::PreviewMode previewMode) = 0;
    virtual std::uint32_t GetStreamTypeDisplay() = 0;
    virtual bool SetStreamTypeDisplay(std::uint32_t streamTypeDisplay) = 0;
    // "<channel name>_<device name>" when the channel allows it.
    virtual bool RefreshName() = 0;
    virtual std::int32_t GetStartDChanNo() const = 0;
    virtual std::int32_t GetTalkStartDChanNo() const = 0;
    virtual std::uint32_t GetTranscoderStreamIDInfoID() const = 0;
    virtual bool SetTranscoderStreamIDInfoID(std::uint32_t id) = 0;
    virtual std::string GetStreamKey() const = 0;
    virtual IAbstractChannel::SkyletChannelCapability GetSkyletChannelCapability() const = 0;
    virtual bool SetVideoLevel(Stream::SkyletVideoClarity level) const = 0;
    virtual Stream::SkyletVideoClarity GetVideoLevel() const = 0;
    virtual IAbstractChannel::FECPlaceType GetFECPlaceType() const = 0;
    // Only while the camera has its channel element.
    virtual bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) = 0;
    virtual std::uint32_t GetDoorID() const = 0;
    virtual bool SetDoorID(std::uint32_t doorID) = 0;
    virtual IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const = 0;
    // Only while the camera has its channel element.
    virtual bool SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct param) = 0;
    virtual bool GetEvent(TriggerActionStruct& action, Event::EventType type) const = 0;
    virtual bool SetEvent(Event::EventType type, const TriggerActionStruct& action) = 0;
    // Owned by the plug-in; null without a channel element.
    virtual IAbstractPTZ* GetAbstractPTZ() = 0;

    // False for null; no duplicate check.
    virtual bool RegisterObserver(ICameraObserver* observer) = 0;
    // Never waits, so it is the one to call from inside a notification.
    virtual bool AsyncUnregisterObserver(ICameraObserver* observer) = 0;
    // Returns once no notification pass runs; the observer is not called again.
    virtual bool SyncUnregisterObserver(ICameraObserver* observer) = 0;
    // The linkage of several events, which the channel may keep in one write.
    virtual bool SetEvents(const EventActions& actions) = 0;
};

}  // namespace corvane
