#pragma once

#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "logical/PublicInterface/IAbstractChannel.h"

namespace Avlink {
struct PTZInfo;
struct Sharp;
struct TemperatureData;
}  // namespace Avlink

namespace Livecore {
struct AdditionDataInfo;
}  // namespace Livecore

namespace Rewindcore {

class CPlaybackCore;
class CPlaybackFile;
class CPlaybackObserver;
struct PlaybackParam;

// One playback of the playback library: recorded video of one camera played
// forward or backward into a native window, from a start time across the
// record files the caller handed over (CPlaybackCamera::SetParams), skipping
// the gaps between them, until the end of the last file.
//
// Commands answer on the caller's thread: true when done, false with the
// reason in the device SDK's last error. Whatever they change is told to the
// observers afterwards, on the library's thread, in the order it happened;
// so are the library's own changes: the stream connected (started), the next
// file reached, the end of the recordings (finished). A start returns at
// once; the picture follows once the channel's stream has connected.
//
// Speed is a level from -4 to 4: level n plays 2^n times as fast. The
// on-screen time is the device time of the picture shown, -1 before the
// first picture. Snapshots and clips go to the folders of the client's
// system configuration and never overwrite a file.
class CBasePlayback
{
public:
    // Draws over each picture on the library's thread; painter is a QPainter*.
    using DrawFun = void (*)(int port, void* painter, void* user);

    virtual ~CBasePlayback();
    CBasePlayback(const CBasePlayback&) = delete;
    CBasePlayback& operator=(const CBasePlayback&) = delete;

    // False for null or an observer already registered.
    bool RegisterObserver(CPlaybackObserver* observer);
    // Returns once no call of the observer runs; false when not registered.
    bool SyncUnregisterObserver(CPlaybackObserver* observer);

    // Start (or turn round) a playback; false when no parameters are set, a
    // start is under way or no recording lies at or after the start time in
    // the direction of play.
    bool StartSequencePlayback(const PlaybackParam& param);
    bool StartReversePlayback(const PlaybackParam& param);
    // Seek: play goes on from the time, or from the nearest recording in the
    // direction of play; exact refuses a time without recording, resume ends
    // a pause.
    bool SetPlaybackTime(std::time_t time, bool exact, bool resume);
    // From the first (or, with fromEnd, the last) moment of a file of the list.
    bool SetPlaybackByFile(unsigned long index, bool fromEnd);

    // A playback runs from its start until it stops, fails or finishes.
    bool IsPlaybacking() const;
    bool IsSequencePlaybacking() const;
    bool IsReversePlaybacking() const;
    bool IsConvertPlaybacking() const;
    bool IsPause() const;
    bool IsFrame() const;
    bool IsClips() const;
    bool IsOpenSound() const;
    // Parameters are set.
    bool IsEnable() const;
    // A start is under way: the stream has not connected yet.
    bool IsAbortToPlayback() const;
    bool IsGetStreamFromNAS() const;
    int GetPlaybackSpeed() const;
    std::time_t GetOSDTime() const;
    // The play port while a playback runs, -1 otherwise.
    int GetPort() const;
    unsigned short GetVolume() const;
    // The file playing now, owned by the playback; null while none plays.
    CPlaybackFile* GetCurPlayFile() const;
    // The stream handle by which tags are set on the recording, 0 while none plays.
    int GetStreamHandle() const;

    // Pause and resume.
    bool Pause(bool pause);
    // One picture on in the direction of play; play then stays still until Normal.
    bool Frame();
    // Continuous play at normal speed again.
    bool Normal();
    // One speed level up or down; false at the limit.
    bool Fast();
    bool Slow();
    // Nonzero when the level (-4 to 4) is set.
    int SetPlaySpeed(int level);

    // Writes the picture shown now as JPEG or BMP, as configured.
    bool Snapshot();
    std::string GetLastSnapshotPath() const;
    // The caller moved the last snapshot (a name of its choice).
    void SetLastSnapshotPath(const std::string& path);
    // A clip records the pictures played from now on into a video file of
    // the site; stopping it (or the end of the playback) saves it with a
    // cover picture, and the saved notice carries both paths.
    bool StartClips();
    bool StopClips();

    // Reverse playback has no sound.
    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);

    // The picture size of the stream playing.
    bool GetPictureSize(unsigned int& width, unsigned int& height) const;
    // The part of the picture to show, as fractions of it; four times -1
    // shows all of it.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Shows the picture in a further window too (show) or no more.
    bool DisplayOnAnotherWindow(unsigned int index, void* window, bool show);
    // A null function unregisters; once this returns the old function is not
    // called again. The flags are kept for the caller and have no meaning here.
    void RegisterDrawFun(DrawFun draw, void* user, unsigned int flags);
    // Paints the picture again; false while no playback runs.
    bool RefreshPlay();
    // Nonzero when the picture is turned by the quarter turns (-1 to 2, as
    // PlaybackParam::iRotate).
    int Rotate(int rotate);
    // Drops the pictures waiting to be shown: the next one is painted anew.
    void ClearAllBuffer();
    // Shapes painted over every picture from the next one on (the layer is
    // kept for the caller); an empty list removes them.
    bool SetRegion(const std::vector<Avlink::Sharp>& shapes, int layer);

    // Thermometry of thermal cameras' recordings. Every picture painted of a
    // thermal camera's recording hands its thermometry block to fn on the
    // library's thread; a recording of any other camera hands nothing. False
    // for another port than the running playback's. A null fn unregisters
    // whatever the port; once that returns no call of the old one runs.
    using ThermometricDataFun = void (*)(long port, Livecore::AdditionDataInfo* info, void* user);
    bool ReisterPlaybackThermometricDataFun(int port, ThermometricDataFun fn, void* user);
    // A thermal camera's rule regions painted over the picture from the next
    // one on; opening needs a running playback, closing always succeeds.
    bool OpenShowRegion();
    bool CloseShowRegion();
    // The temperature at a point (fractions x, y of a width x height
    // picture) of the thermal camera's recording playing; false where it
    // answers none.
    bool GetTemperatureData(Avlink::TemperatureData& data, int width, int height, float x, float y);
    // Where a PTZ camera pointed in the picture shown; this library's
    // recordings carry no position, so it is reported not valid.
    bool GetPTZInfo(Avlink::PTZInfo& info) const;

    // Kept for the panorama view of fish-eye channels, which this library
    // shows as the plain picture.
    void SetVantixPlayBackParam(const corvane::IAbstractChannel::VantixPlayBackStruct& param);
    corvane::IAbstractChannel::VantixPlayBackStruct GetVantixPlayBackParam() const;
    // The cloud session of the search that found the files.
    void SetSkyletSession(const std::string& session);
    std::string GetSkyletSession() const;
    // What the cloud search reported for this playback; logged.
    void SkyletPlayCallback(int kind, int errorModule, int errorCode);

protected:
    CBasePlayback();

    const std::shared_ptr<CPlaybackCore> m_pCore;

private:
    mutable std::mutex m_mutex;
    corvane::IAbstractChannel::VantixPlayBackStruct m_struVantix{};
    std::string m_strSkyletSession;
};

}  // namespace Rewindcore
