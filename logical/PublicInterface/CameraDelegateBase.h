#pragma once

#include <cstdint>
#include <string>

#include "logical/Entity/Camera.h"
#include "logical/Entity/ICameraObserver.h"
#include "logical/PublicInterface/ElementDelegate.h"

namespace corvane {

// The camera operations of both camera copies, passed to the camera node
// unchanged. Interface is ICamera or a camera interface built on it; Node is
// CCamera or a node class built on it.
template <class Interface, class Node>
class CCameraDelegateBase : public CElementDelegate<Interface, Node, ICameraObserver>
{
public:
    using CElementDelegate<Interface, Node, ICameraObserver>::CElementDelegate;

    // The entity ID, read without asking the node: a deleted camera keeps it.
    std::uint32_t GetCameraID() const override { return this->Target().GetID(); }
    std::string GetCameraName() const override { return this->Target().GetCameraName(); }
    std::uint32_t GetChannelID() const override { return this->Target().GetChannelID(); }
    std::string GetChannelGUID() const override { return this->Target().GetChannelGUID(); }
    std::int32_t GetChannelType() const override { return this->Target().GetChannelType(); }
    std::int32_t GetChannelNo() const override { return this->Target().GetChannelNo(); }
    std::string GetStorageServerGUID() const override { return this->Target().GetStorageServerGUID(); }
    Stream::StreamType GetStreamType() const override { return this->Target().GetStreamType(); }
    Stream::StreamType GetPlaybackStreamType() const override { return this->Target().GetPlaybackStreamType(); }
    Stream::ProtocolType GetProtocolType() const override { return this->Target().GetProtocolType(); }
    Stream::PreviewMode GetPreviewMode() const override { return this->Target().GetPreviewMode(); }
    Stream::RotateType GetRotateType() const override { return this->Target().GetRotateType(); }
    Stream::StreamProtocolType GetStreamProtocolType() const override { return this->Target().GetStreamProtocolType(); }
    std::uint32_t GetSMSID() const override { return this->Target().GetSMSID(); }
    bool IsEnable() const override { return this->Target().IsEnable(); }
    bool IsOnline() const override { return this->Target().IsOnline(); }
    CameraStruct ToStruct() const override { return this->Target().ToStruct(); }
    bool SetStreamType(Stream::StreamType streamType) override { return this->Target().SetStreamType(streamType); }
    bool SetPreviewMode(Stream::PreviewMode previewMode) override { return this->Target().SetPreviewMode(previewMode); }
    std::uint32_t GetStreamTypeDisplay() override { return this->Target().GetStreamTypeDisplay(); }
    bool SetStreamTypeDisplay(std::uint32_t value) override { return this->Target().SetStreamTypeDisplay(value); }
    bool RefreshName() override { return this->Target().RefreshName(); }
    std::int32_t GetStartDChanNo() const override { return this->Target().GetStartDChanNo(); }
    std::int32_t GetTalkStartDChanNo() const override { return this->Target().GetTalkStartDChanNo(); }
    std::uint32_t GetTranscoderStreamIDInfoID() const override { return this->Target().GetTranscoderStreamIDInfoID(); }
    bool SetTranscoderStreamIDInfoID(std::uint32_t id) override
    {
        return this->Target().SetTranscoderStreamIDInfoID(id);
    }
    std::string GetStreamKey() const override { return this->Target().GetStreamKey(); }
    IAbstractChannel::SkyletChannelCapability GetSkyletChannelCapability() const override
    {
        return this->Target().GetSkyletChannelCapability();
    }
    bool SetVideoLevel(Stream::SkyletVideoClarity level) const override { return this->Target().SetVideoLevel(level); }
    Stream::SkyletVideoClarity GetVideoLevel() const override { return this->Target().GetVideoLevel(); }
    IAbstractChannel::FECPlaceType GetFECPlaceType() const override { return this->Target().GetFECPlaceType(); }
    bool SetFECPlaceType(IAbstractChannel::FECPlaceType type) override { return this->Target().SetFECPlaceType(type); }
    std::uint32_t GetDoorID() const override { return this->Target().GetDoorID(); }
    bool SetDoorID(std::uint32_t doorID) override { return this->Target().SetDoorID(doorID); }
    IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const override
    {
        return this->Target().GetVantixPlayBackParam();
    }
    bool SetVantixPlayBackParam(IAbstractChannel::VantixPlayBackStruct param) override
    {
        return this->Target().SetVantixPlayBackParam(param);
    }
    bool GetEvent(TriggerActionStruct& action, Event::EventType type) const override
    {
        return this->Target().GetEvent(action, type);
    }
    bool SetEvent(Event::EventType type, const TriggerActionStruct& action) override
    {
        return this->Target().SetEvent(type, action);
    }
    IAbstractPTZ* GetAbstractPTZ() override { return this->Target().GetAbstractPTZ(); }
    bool SetEvents(const EventActions& actions) override { return this->Target().SetEvents(actions); }

    // Not part of the interface; kept for callers that hold the copy's own type.
    virtual bool SetPlaybackStreamType(Stream::StreamType streamType)
    {
        return this->Target().SetPlaybackStreamType(streamType);
    }
};

}  // namespace corvane
