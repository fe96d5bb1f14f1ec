#pragma once

#include <gtest/gtest.h>

#include <ctime>
#include <mutex>
#include <string>
#include <vector>

#include "Rewindcore/LibraryClock.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PlaybackObserver.h"
#include "Rewindcore/SearchObserver.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Error.h"
#include "logical/PublicInterface/ICamera.h"

// What the playback library's tests share: a camera as the client's camera
// copies show it, observers that keep every notice, and a site with one
// recorder channel of known recordings under a driven library clock.
namespace rewindcore_site {

// 2023-11-14 22:13:20 UTC.
constexpr std::time_t kT0 = 1700000000;
constexpr int kConnectDelayMs = 200;
constexpr int kLoginID = 7;
inline const char kChannelGUID[] = "rw-recorder-ch1";

// The record files of the channel: [0, 600) schedule, a gap, [900, 1500)
// motion and [1500, 1800) alarm, seconds after kT0.
inline std::vector<simsite::RecordSpan> Recordings()
{
    return {{kT0, kT0 + 600, simsite::kScheduleRecord, simsite::kDVRFile, false, "a"},
            {kT0 + 900, kT0 + 1500, simsite::kMotionRecord, simsite::kDVRFile, false, "b"},
            {kT0 + 1500, kT0 + 1800, simsite::kAlarmRecord, simsite::kDVRFile, false, "c"}};
}

// The code a failed command left; -1 when the last error is not the device
// SDK's.
inline std::int32_t LastError()
{
    const Foundry::Error::_ErrorCode error = Foundry::Error::GetLastError();
    return error.source == Foundry::Error::kSourceNetSDK ? error.code : -1;
}

// The recorder of the channel, as the site knows it.
inline simsite::DeviceInfo Recorder()
{
    simsite::DeviceInfo recorder;
    recorder.guid = "rw-recorder";
    recorder.name = "Recorder";
    recorder.address = "10.0.0.7";
    recorder.port = 8000;
    recorder.channels = {{kChannelGUID, 1, "Gate"}};
    return recorder;
}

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

protected:
    corvane::CameraStruct m_record;
};

using CSiteCamera = CSiteCameraOf<corvane::ICamera>;

// Keeps every parameter an observer is told, in order, and whether each
// came on the library's thread.
template <class Param>
class CNoticeLog
{
public:
    void Add(const Param& param)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.push_back(param);
        m_bOnLibraryThread = m_bOnLibraryThread && Rewindcore::CLibraryThread::Instance().IsCurrentThread();
    }
    bool AllOnLibraryThread() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bOnLibraryThread;
    }
    std::vector<Param> Params() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_params;
    }
    std::vector<int> States() const
    {
        std::vector<int> states;
        for (const Param& param : Params())
            states.push_back(param.state);
        return states;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_params.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Param> m_params;
    bool m_bOnLibraryThread = true;
};

class CPlaybackLog : public Rewindcore::CPlaybackObserver, public CNoticeLog<Rewindcore::CPlaybackObserver::Param>
{
public:
    void UpdatePlaybackState(const Param& param) override { Add(param); }
};

class CSearchLog : public Rewindcore::CSearchObserver, public CNoticeLog<Rewindcore::CSearchObserver::Param>
{
public:
    void UpdateSearchState(const Param& param) override { Add(param); }
};

// The camera "Gate" of the recorder's channel.
inline corvane::CameraStruct GateRecord()
{
    corvane::CameraStruct record;
    record.CameraID = 11;
    record.CameraName = "Gate";
    record.ChannelGUID = kChannelGUID;
    record.ChannelNo = 1;
    record.UserID = kLoginID;
    record.DeviceCategory = corvane::Device::EncodeDevice;
    return record;
}

// Makes the site one logged-in recorder with the channel of Recordings(); the
// device clock stands an hour after kT0 and the library clock is driven.
inline void ResetToRecorderSite()
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    ASSERT_TRUE(site.AddDevice(kLoginID, Recorder()));
    site.Media().SetClock([] { return (kT0 + 3600) * std::int64_t(1000); });
    simsite::ChannelMedia media;
    media.connectDelayMs = kConnectDelayMs;
    media.recordings = Recordings();
    ASSERT_TRUE(site.Media().SetChannelMedia(kChannelGUID, media));
    Rewindcore::LibraryClock::SetDriven(true);
}

// The site of ResetToRecorderSite for each test.
class CRewindcoreSiteTest : public ::testing::Test
{
protected:
    CRewindcoreSiteTest() : m_camera(CameraRecord()) {}

    void SetUp() override { ResetToRecorderSite(); }

    void TearDown() override
    {
        if (Rewindcore::LibraryClock::IsDriven())
            Rewindcore::LibraryClock::Advance(0);
        Rewindcore::LibraryClock::SetDriven(false);
        simsite::CSite::Instance()->Reset();
    }

    static corvane::CameraStruct CameraRecord() { return GateRecord(); }

    static bool Advance(std::int64_t milliseconds) { return Rewindcore::LibraryClock::Advance(milliseconds); }

    CSiteCamera m_camera;
};

}  // namespace rewindcore_site
