#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

namespace Avlink {

enum SnapshotType : std::int32_t
{
    kSnapshotJPEG = 0,
    kSnapshotBMP = 1,
};

// What a local-file playback reports to its observer.
enum StateType : std::int32_t
{
    kStateStartPlay = 1,
    kStateStopPlay = 2,
    kStatePause = 3,
    kStateResume = 4,
    kStateFrame = 5,
    kStateFast = 6,
    kStateSlow = 7,
    kStateNormal = 8,
    kStateOpenSound = 10,
    kStateCloseSound = 11,
    kStatePlayEnd = 12,
};

// Failed calls leave one of these as the last error (Foundry::Error) under
// the device SDK's module.
constexpr std::int32_t kErrorModuleSDK = 1;
constexpr std::int32_t kErrorFileOpen = 3201;    // the file is missing or no video file
constexpr std::int32_t kErrorNotPlaying = 3202;  // no file is open
constexpr std::int32_t kErrorFileWrite = 3203;   // the picture file could not be written
constexpr std::int32_t kErrorNoSound = 3204;     // the file has no sound
constexpr std::int32_t kErrorParameter = 3205;   // a region or position out of range, or a speed past the ladder's end

// The text of the library's version.
const char* AvlinkLibVersion();

// Told of every state of a playback, on the playback's own thread.
class CPlayLocalFileObserver
{
public:
    virtual ~CPlayLocalFileObserver() = default;
    virtual void UpdateLocalPlaybackState(StateType state) = 0;
};

// Called on the playback's thread for each picture drawn, with a QPainter*
// over the picture as the context and the value given at registration.
using LocalFileDrawFun = void (*)(int port, void* context, void* user);

// Plays a local video file written by the live-view or playback library (a
// frame file of the simulated site) into the widget whose native window is
// given, on a thread of its own and on the library's clock (PlayClock.h). A
// file has sound when a ".wav" file of the same name lies beside it; nothing
// is heard. Calls come from one thread, never from the observer.
class CPlayLocalFile
{
public:
    // Speed exponents: the speed is 2 to the power of GetPlaySpeed().
    static constexpr int kSlowest = -3;
    static constexpr int kFastest = 3;
    // GetPlayPos and SetPlayPos count the file from 0 to kPosRange.
    static constexpr int kPosRange = 100;

    CPlayLocalFile();
    ~CPlayLocalFile();
    CPlayLocalFile(const CPlayLocalFile&) = delete;
    CPlayLocalFile& operator=(const CPlayLocalFile&) = delete;

    // Returns once no report to the observer runs any more, and none follows.
    void RegisterObserver(CPlayLocalFileObserver* observer);
    void AsyncUnregisterObserver(CPlayLocalFileObserver* observer);

    // Opens the file at its first picture and plays it at 1x, reporting
    // kStateStartPlay; a file playing already is stopped first. The window
    // (a native handle of a widget of this program) may be null: nothing is
    // shown then; the text is not used. False, logged, for a missing file, one
    // of another kind or one whose pictures or times are damaged.
    bool StartPlay(const std::string& path, void* window, const std::string& text);
    // Reports kStateStopPlay; returns once the playback's thread has ended.
    bool StopPlay();
    bool IsPlay() const;
    bool IsPause() const;
    bool IsFrame() const;

    // The frame files hold no B frames: the level is kept only.
    bool ThrowBFrame(unsigned level);
    bool RegisterDrawFun(LocalFileDrawFun draw, void* user);

    bool Pause(bool pause);
    // One speed step up or down the ladder 1/8x ... 8x; back to 1x.
    bool Fast();
    bool Slow();
    bool Normal();
    int GetPlaySpeed() const;
    // One picture forward, then stepping by picture until Normal; past the
    // last picture the file ends.
    bool Frame();

    int GetPlayPos() const;
    bool SetPlayPos(int pos);
    // Seconds played and the file's whole length in seconds.
    int GetPlayedTime() const;
    int GetRecordTime() const;

    // The device times of the file's first and last pictures, in seconds
    // since 1970.
    bool GetFileTime(std::time_t& begin, std::time_t& end) const;
    // The time of the picture shown, in seconds since 1970; -1 when nothing
    // plays.
    std::time_t GetOSDTime() const;

    bool OpenSound();
    bool CloseSound();
    bool IsSoundOpen() const;
    unsigned short GetVolume() const;
    // Kept within 0 to 100.
    bool SetVolume(unsigned short volume);

    // The part shown as fractions of the picture; (0, 0, 0, 0) and (1, 1, 0, 0)
    // are the whole picture. False for any other region not within the
    // picture, or when nothing plays.
    bool SetDisplayRegion(float left, float top, float right, float bottom);
    // Shows the current picture again.
    bool RefreshPlay();

    // Writes the picture shown to a new file (never over one).
    bool Snapshot(const std::string& path, SnapshotType type);
    // The same, as the cover picture of a file: type 0 JPEG, 1 BMP.
    bool SnapshotByCBFunc(const std::string& path, int type);
    std::string GetLastSnapshotPath() const;

private:
    class CSession;
    struct ObserverSlot;

    bool StepSpeed(int step);

    const int m_nPort;
    std::shared_ptr<ObserverSlot> m_observer;
    std::unique_ptr<CSession> m_session;
    unsigned short m_nVolume = 50;
    std::string m_strLastSnapshotPath;
};

}  // namespace Avlink
