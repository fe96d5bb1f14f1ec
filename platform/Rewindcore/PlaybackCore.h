#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Rewindcore/CameraSource.h"
#include "Rewindcore/ObserverList.h"
#include "Rewindcore/PlaybackFile.h"
#include "Rewindcore/PlaybackObserver.h"
#include "Rewindcore/PlaybackTimeline.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/ThermalChannels.h"

class QImage;

namespace Avlink {
class CSurfaceLink;
}  // namespace Avlink

namespace Livecore {
struct AdditionDataInfo;
}  // namespace Livecore

// Inside the playback library only: one playback object's state and its
// steps on the library thread. Commands run on the caller's thread under the
// core's lock and leave their notices to the library thread; the timed steps
// (the stream's connection, one step a frame interval) run on the library
// thread, paint outside the lock and tell their notices last. A step checks
// the run it was made for, so a stopped or restarted playback ignores the
// steps still queued for the old run.
namespace Rewindcore {

struct PlaybackParam;

class CPlaybackCore : public std::enable_shared_from_this<CPlaybackCore>
{
public:
    using DrawFun = void (*)(int port, void* painter, void* user);
    using ThermometryFun = void (*)(long port, Livecore::AdditionDataInfo* info, void* user);
    using Files = std::vector<std::unique_ptr<CPlaybackFile>>;

    // What the queries of a playback answer, read at one moment.
    struct Status
    {
        bool bEnabled = false;
        bool bPlaying = false;
        bool bStarting = false;
        bool bReverse = false;
        bool bConvert = false;
        bool bPause = false;
        bool bFrame = false;
        bool bSound = false;
        bool bFromNAS = false;
        int iSpeed = 0;
        std::time_t tmOSD = -1;
        int iPort = -1;
        int iStreamHandle = 0;
        unsigned short uVolume = 0;
        unsigned int uWidth = 0;
        unsigned int uHeight = 0;
    };

    CPlaybackCore();
    ~CPlaybackCore();
    CPlaybackCore(const CPlaybackCore&) = delete;
    CPlaybackCore& operator=(const CPlaybackCore&) = delete;

    CObserverList<CPlaybackObserver>& Observers() { return m_observers; }

    bool SetParams(void* window, const CameraSource& source, Files files);
    void DisableParams();
    void SetCamera(const CameraSource& source);

    bool Start(const PlaybackParam& param, bool reverse);
    bool Stop(bool async, int waitMs);
    bool Seek(std::time_t time, bool exact, bool resume);
    bool SeekFile(unsigned long index, bool fromEnd);

    bool Pause(bool pause);
    bool Frame();
    bool Normal();
    bool StepSpeed(int step);
    bool SetSpeed(int level);

    bool Snapshot();
    std::string LastSnapshotPath() const;
    void SetLastSnapshotPath(const std::string& path);
    bool StartClip();
    bool StopClip();
    bool IsClipping() const;

    bool OpenSound();
    bool CloseSound();
    bool SetVolume(unsigned short volume);

    bool SetDisplayRegion(float left, float top, float right, float bottom);
    bool DisplayOnWindow(unsigned int index, void* window, bool show);
    void RegisterDrawFun(DrawFun draw, void* user);
    void SetShapes(std::vector<simsite::FrameShape> shapes);
    // Each picture painted hands a thermal channel's block to the function
    // (null: none); once this returns the old function is not called again.
    void RegisterThermometryFun(ThermometryFun fn, void* user);
    // A thermal channel's regions over the pictures; showing needs a
    // running playback.
    bool ShowRegions(bool show);
    bool Refresh();
    bool Rotate(int rotate);

    bool SetSmartFiles(const std::vector<CPlaybackFile*>& files);
    bool SetSmartOnly(bool only);
    bool SetSmartSpeeds(int insideLevel, int outsideLevel);
    bool SeekSmartFile(unsigned long index);
    void CancelSmart();

    Status GetStatus() const;
    CPlaybackFile* CurrentFile() const;
    // The channel GUID of the playback showing pictures; nullopt while none does.
    std::optional<std::string> PlayingChannel() const;

    // For the owner's destruction: the playback ends without notices and no
    // step of it runs after this returns.
    void Close();

private:
    using State = CPlaybackObserver::StateType;
    // How long a stop or a new draw function waits for the library thread.
    static constexpr int kDefaultWaitMs = 3000;

    enum class Phase
    {
        Idle,
        Starting,
        Playing,
    };
    using Notices = std::vector<CPlaybackObserver::Param>;
    using Surface = std::shared_ptr<Avlink::CSurfaceLink>;
    struct ClipRun;
    struct FrameJob;

    bool CheckPlayingNTS() const;
    CPlaybackObserver::Param MakeParamNTS(CPlaybackObserver::StateType state) const;
    std::optional<Placement> PlaceNTS(std::int64_t us) const;
    int SpeedNowNTS() const;
    // Moves play by deltaUs in its direction; false past the last recording.
    bool MoveNTS(std::int64_t deltaUs, Notices& notices);
    bool JumpNTS(std::optional<Placement> place, Notices& notices);
    bool SeekNTS(std::int64_t wantedUs, bool exact, bool resume, Notices& notices);
    void SetSpeedNTS(int level, Notices& notices);
    // Ends the run: no port, no stream, no sound; hands back a running clip.
    // Unless the run turns into another one, its surfaces are retired.
    std::unique_ptr<ClipRun> EndRunNTS(bool keepSurfaces = false);
    void ScheduleStepNTS();
    std::optional<FrameJob> TakeFrameJobNTS();
    simsite::FrameInfo FrameInfoNTS() const;

    // Surfaces are placed in and taken out of the client's windows outside
    // the lock: the window's own handlers may call the playback meanwhile.
    void PlaceSurface(std::uint64_t run, void* window, std::optional<unsigned int> otherIndex);
    void RemoveRetiredSurfaces();

    void Connect(std::uint64_t run);
    void Step(std::uint64_t run);
    void Paint(FrameJob& job, Notices& notices);
    // The block of a thermal channel's picture to the function; the regions
    // it measured.
    std::vector<simsite::ThermalRegion> DeliverThermometry(const FrameJob& job) const;
    void AppendToClip(const FrameJob& job, Notices& notices);
    void PaintDisplay(const FrameJob& job);
    // Closes the clip and adds its notices; its cover is its first picture.
    void FinishClip(std::unique_ptr<ClipRun> clip, CPlaybackObserver::StateType saved,
                    const CPlaybackObserver::Param& base, Notices& notices) const;
    void PostNotices(Notices notices);
    void Notify(const Notices& notices);

    const std::uint64_t m_nOwner;
    CObserverList<CPlaybackObserver> m_observers;

    mutable std::mutex m_mutex;
    bool m_bEnabled = false;
    void* m_pWindow = nullptr;
    CameraSource m_source;
    Files m_vecFiles;
    CTimeline m_timeline;
    simsite::StreamFormat m_stream;
    int m_nConnectDelayMs = 0;

    Phase m_ePhase = Phase::Idle;
    std::uint64_t m_nRun = 0;
    bool m_bReverse = false;
    bool m_bConvert = false;
    int m_iRotate = -1;
    bool m_bPaused = false;
    bool m_bFrame = false;
    int m_iSpeed = 0;
    std::int64_t m_nPositionUs = 0;
    std::size_t m_nSpan = 0;
    bool m_bHasPicture = false;
    bool m_bDirty = false;
    std::int64_t m_nLastStepMs = 0;
    int m_iPort = -1;
    int m_iStreamHandle = 0;
    bool m_bSound = false;
    unsigned short m_uVolume = 0;
    std::string m_strLastSnapshot;

    // Left, top, right, bottom as fractions of the picture; none: all of it.
    std::optional<std::vector<float>> m_region;
    Surface m_mainSurface;
    std::map<unsigned int, Surface> m_mapOtherSurfaces;
    std::vector<Surface> m_vecRetiredSurfaces;
    // Painted over every picture.
    std::vector<simsite::FrameShape> m_vecShapes;
    DrawFun m_pDraw = nullptr;
    void* m_pDrawUser = nullptr;
    ThermometryFun m_pThermometry = nullptr;
    void* m_pThermometryUser = nullptr;
    bool m_bShowRegions = false;

    CTimeline m_smart;
    bool m_bSmartOnly = false;
    std::optional<std::pair<int, int>> m_smartSpeeds;  // inside, outside the smart files

    // The clip being written; its own lock, since pictures are appended
    // outside the core's lock. Taken after m_mutex, never before.
    mutable std::mutex m_clipMutex;
    std::unique_ptr<ClipRun> m_clip;

    // Painted into on the library thread only.
    const std::unique_ptr<QImage> m_pImage;
};

}  // namespace Rewindcore
