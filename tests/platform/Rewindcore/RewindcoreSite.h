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
#include "tests/platform/Rewindcore/SiteCamera.h"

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
