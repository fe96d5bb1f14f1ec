#pragma once

#include <string>
#include <utility>

#include "logical/PublicInterface/ICamera.h"

// A camera as the client's camera copies show it, from its record alone: what
// the playback library's tests and the picture-search fuzz target search with.
namespace rewindcore_site {

// A camera of the record, as the interface given (the camera, or a cloud
// camera that adds its own questions) shows it.
template <class Camera>
class CSiteCameraOf : public Camera
{
public:
    explicit CSiteCameraOf(corvane::CameraStruct record) : m_record(std::move(record)) {}

    corvane::CameraStruct& Record() { return m_record; }

    std::uint32_t GetGroupID() const override { return m_record.GroupID; }
    std::string GetGroupName() const override { return m_record.GroupName; }
    std::string GetPluginID() const override { return m_record.PluginID; }
    std::int32_t GetDeviceID() const override { return m_record.DeviceID; }
    std::int32_t GetUserID() const override { return m_record.UserID; }
    std::string GetDeviceName() const override { return m_record.DeviceName; }
    corvane::Device::DeviceCategory GetDeviceCategoty() const override { return m_record.DeviceCategory; }
    std::int32_t GetCompanyType() const override { return m_record.CompanyType; }
    corvane::LoginParam GetLoginParam() const override { return m_record.LoginParam; }
    std::int32_t GetDeviceType() const override { return m_record.DeviceType; }
    std::uint8_t GetCharEncodeType() const override { return m_record.CharEncodeType; }
    std::string GetSN() const override { return m_record.SN; }
    std::string GetIPAddress() const override { return m_record.IPAddress; }
    std::uint16_t GetPort() const override { return m_record.Port; }
    std::int32_t GetStartAChanNo() const override { return m_record.StartAChanNo; }
    std::uint8_t GetMultiStreamProto() const override { return 0; }
    std::uint8_t GetSupport2() const override { return 0; }
    std::string GetSoftwareVersion() const override { return std::string(); }
    std::string GetDeviceGUID() const override { return m_record.DeviceGUID; }
    std::uint32_t GetCameraID() const override { return m_record.CameraID; }
    std::string GetCameraName() const override { return m_record.CameraName; }
    std::uint32_t GetChannelID() const override { return m_record.ChannelID; }
    std::string GetChannelGUID() const override { return m_record.ChannelGUID; }
    std::int32_t GetChannelType() const override { return m_record.ChannelType; }
    std::int32_t GetChannelNo() const override { return m_record.ChannelNo; }
    std::string GetStorageServerGUID() const override { return m_record.StorageServerGUID; }
    corvane::Stream::StreamType GetStreamType() const override { return m_record.StreamType; }
    corvane::Stream::StreamType GetPlaybackStreamType() const override { return m_record.PlaybackStreamType; }
    corvane::Stream::ProtocolType GetProtocolType() const override { return m_record.ProtocolType; }
    corvane::Stream::PreviewMode GetPreviewMode() const override { return m_record.PreviewMode; }
    corvane::Stream::RotateType GetRotateType() const override { return m_record.RotateType; }
    corvane::Stream::StreamProtocolType GetStreamProtocolType() const override { return m_record.StreamProtocolType; }
    std::uint32_t GetSMSID() const override { return 0xFFFFFFFFu; }
    bool IsEnable() const override { return m_record.Enable; }
    bool IsOnline() const override { return m_record.Online; }
    corvane::CameraStruct ToStruct() const override { return m_record; }
    bool SetStreamType(corvane::Stream::StreamType) override { return false; }
    bool SetPreviewMode(corvane::Stream::PreviewMode) override { return false; }
    std::uint32_t GetStreamTypeDisplay() override { return m_record.StreamTypeDisplay; }
    bool SetStreamTypeDisplay(std::uint32_t) override { return false; }
    bool RefreshName() override { return false; }
    std::int32_t GetStartDChanNo() const override { return m_record.StartDChanNo; }
    std::int32_t GetTalkStartDChanNo() const override { return m_record.TalkStartDChanNo; }
    std::uint32_t GetTranscoderStreamIDInfoID() const override { return 0; }
    bool SetTranscoderStreamIDInfoID(std::uint32_t) override { return false; }
    std::string GetStreamKey() const override { return m_record.StreamKey; }
    corvane::IAbstractChannel::SkyletChannelCapability GetSkyletChannelCapability() const override { return {}; }
    bool SetVideoLevel(corvane::Stream::SkyletVideoClarity) const override { return false; }
    corvane::Stream::SkyletVideoClarity GetVideoLevel() const override { return {}; }
    corvane::IAbstractChannel::FECPlaceType GetFECPlaceType() const override { return {}; }
    bool SetFECPlaceType(corvane::IAbstractChannel::FECPlaceType) override { return false; }
    std::uint32_t GetDoorID() const override { return m_record.DoorID; }
    bool SetDoorID(std::uint32_t) override { return false; }
    corvane::IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const override { return {}; }
    bool SetVantixPlayBackParam(corvane::IAbstractChannel::VantixPlayBackStruct) override { return false; }
    bool GetEvent(corvane::TriggerActionStruct&, corvane::Event::EventType) const override { return false; }
    bool SetEvent(corvane::Event::EventType, const corvane::TriggerActionStruct&) override { return false; }
    corvane::IAbstractPTZ* GetAbstractPTZ() override { return nullptr; }
    bool RegisterObserver(corvane::ICameraObserver*) override { return false; }
    bool AsyncUnregisterObserver(corvane::ICameraObserver*) override { return false; }
    bool SyncUnregisterObserver(corvane::ICameraObserver*) override { return false; }
    bool SetEvents(const corvane::EventActions&) override { return false; }

protected:
    corvane::CameraStruct m_record;
};

using CSiteCamera = CSiteCameraOf<corvane::ICamera>;

}  // namespace rewindcore_site
