#include "Avlink/PlayLocalFile.h"

#include "Avlink/PlayTimer.h"
#include "Avlink/VideoSurface.h"
#include "SiteFrames/FrameFile.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <thread>
#include <vector>

namespace Avlink {

namespace {

const char kPlayerLogger[] = "Avlink";
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
// A file of one picture shows it this long; so does one whose pictures all
// carry one time (a device clock that stood while it recorded), which has no
// length of its own to count a position in.
constexpr std::int64_t kSinglePictureMs = 1000;
// Longer than any clip the client records: a longer span is a damaged time.
constexpr std::int64_t kLongestFileMs = 24LL * 3600 * 1000;
constexpr unsigned short kMaxVolume = 100;

void SetPlayerError(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
}

int NextPort()
{
    static std::atomic<int> s_port{0};
    return ++s_port;
}

// How far a picture lies after the first one; -1 for one before it. Any two
// times of a file, however damaged, give no overflow.
std::int64_t OffsetFromFirst(std::int64_t timeMs, std::int64_t firstMs)
{
    if (timeMs < firstMs)
        return -1;
    const std::uint64_t offset = static_cast<std::uint64_t>(timeMs) - static_cast<std::uint64_t>(firstMs);
    return offset > static_cast<std::uint64_t>(kLongestFileMs) ? kNever : static_cast<std::int64_t>(offset);
}

// The picture times of a file from its first one, checked: a file of no
// pictures, times that go back or a span past a day are refused.
bool ReadTimes(const simsite::CFrameFileReader& reader, const std::string& path, std::vector<std::int64_t>& times)
{
    const std::vector<simsite::FrameEntry>& frames = reader.Frames();
    if (frames.empty()) {
        FOUNDRY_LOG_ERROR(kPlayerLogger, "The video file %s holds no picture; it is not played.", path.c_str());
        return false;
    }
    times.clear();
    for (const simsite::FrameEntry& frame : frames) {
        const std::int64_t offset = OffsetFromFirst(frame.timeMs, frames.front().timeMs);
        if (offset < (times.empty() ? 0 : times.back()) || offset > kLongestFileMs) {
            FOUNDRY_LOG_ERROR(kPlayerLogger, "The picture times of the video file %s are damaged; it is not played.",
                              path.c_str());
            return false;
        }
        times.push_back(offset);
    }
    if (times.size() > 1 && times.back() == 0)
        FOUNDRY_LOG_WARN(kPlayerLogger,
                         "The %zu pictures of the video file %s all carry one time; they play as one picture.",
                         times.size(), path.c_str());
    return true;
}

bool FirstPictureReads(const simsite::CFrameFileReader& reader, const std::string& path)
{
    if (!reader.ReadFrame(0).isNull())
        return true;
    FOUNDRY_LOG_ERROR(kPlayerLogger, "The first picture of the video file %s cannot be read.", path.c_str());
    return false;
}

}  // namespace

struct CPlayLocalFile::ObserverSlot
{
    std::mutex mutex;
    CPlayLocalFileObserver* observer = nullptr;

    void Tell(StateType state)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (observer)
            observer->UpdateLocalPlaybackState(state);
    }
};

// One file played: its position on the library's clock and its thread, which
// moves the pictures, draws them and tells the states. Members under
// PlayTimer::Lock() unless said otherwise.
class CPlayLocalFile::CSession : public PlayTimer::IWaiter
{
public:
    CSession(std::unique_ptr<simsite::CFrameFileReader> reader, std::vector<std::int64_t> times, bool hasSound,
             std::shared_ptr<CSurfaceLink> surface, std::shared_ptr<ObserverSlot> observer, int port)
        : m_reader(std::move(reader)), m_times(std::move(times)),
          m_nLengthMs(m_times.back() > 0
                          ? m_times.back() + m_times.back() / static_cast<std::int64_t>(m_times.size() - 1)
                          : kSinglePictureMs),
          m_bHasSound(hasSound), m_surface(std::move(surface)), m_observer(std::move(observer)), m_nPort(port)
    {
        m_nAnchorClockMs = PlayTimer::NowNTS();
        m_notices.push_back(kStateStartPlay);
        m_bRenderPending = true;
        PlayTimer::JoinNTS(this);
        m_thread = std::thread([this] { Run(); });
    }

    // Under the lock given, which it gives up while the thread ends.
    void StopNTS(std::unique_lock<std::mutex>& lock)
    {
        m_notices.push_back(kStateStopPlay);
        m_bStop = true;
        m_wake.notify_one();
        lock.unlock();
        m_thread.join();
        lock.lock();
        PlayTimer::LeaveNTS(this);
        if (m_surface)
            m_surface->Remove();
    }

    bool SettledNTS(std::int64_t nowMs) const override
    {
        return m_bIdle && m_notices.empty() && !m_bRenderPending && DueNTS() > nowMs;
    }

    void WakeNTS() override { m_wake.notify_one(); }

    bool IsPauseNTS() const { return m_bPaused; }
    bool IsFrameNTS() const { return m_bFrame; }
    int SpeedNTS() const { return m_nSpeed; }
    std::int64_t LengthMs() const { return m_nLengthMs; }
    bool HasSound() const { return m_bHasSound; }

    std::int64_t FileMsNTS() const
    {
        if (!RunningNTS())
            return m_nAnchorFileMs;
        const double elapsed = static_cast<double>(PlayTimer::NowNTS() - m_nAnchorClockMs);
        const auto played = m_nAnchorFileMs + static_cast<std::int64_t>(elapsed * std::ldexp(1.0, m_nSpeed));
        return std::min(played, m_nLengthMs);
    }

    // The reader's index of pictures never changes after the start.
    std::time_t BeginTime() const { return static_cast<std::time_t>(m_reader->BeginMs() / 1000); }
    std::time_t EndTime() const { return static_cast<std::time_t>(m_reader->EndMs() / 1000); }

    std::time_t PictureTimeNTS() const
    {
        return static_cast<std::time_t>((m_reader->Frames().front().timeMs + m_times[m_nIndex]) / 1000);
    }

    void PauseNTS(bool pause)
    {
        ReanchorNTS();
        m_bPaused = pause;
        TellNTS(pause ? kStatePause : kStateResume);
    }

    bool StepSpeedNTS(int step)
    {
        const int speed = m_nSpeed + step;
        if (speed < kSlowest || speed > kFastest)
            return false;
        ReanchorNTS();
        m_nSpeed = speed;
        m_bFrame = false;
        TellNTS(step > 0 ? kStateFast : kStateSlow);
        return true;
    }

    void NormalNTS()
    {
        ReanchorNTS();
        m_nSpeed = 0;
        m_bFrame = false;
        m_bPaused = false;
        TellNTS(kStateNormal);
    }

    void FrameNTS()
    {
        ReanchorNTS();
        m_bFrame = true;
        m_nSpeed = 0;
        if (m_nIndex + 1 >= m_times.size()) {
            EndNTS();
            return;
        }
        ShowNTS(m_nIndex + 1, m_times[m_nIndex + 1]);
        TellNTS(kStateFrame);
    }

    void SeekNTS(std::int64_t fileMs)
    {
        const auto next = std::upper_bound(m_times.begin(), m_times.end(), fileMs);
        ShowNTS(static_cast<std::size_t>(next - m_times.begin()) - 1, fileMs);
        m_bEnded = false;
    }

    void SetRegionNTS(const QRectF& region)
    {
        if (m_surface)
            m_surface->SetRegion(region);
    }

    void SetDrawNTS(LocalFileDrawFun draw, void* user)
    {
        m_draw = draw;
        m_pDrawUser = user;
    }

    void SoundNTS(bool open)
    {
        m_bSoundOpen = open;
        TellNTS(open ? kStateOpenSound : kStateCloseSound);
    }

    bool SoundOpenNTS() const { return m_bSoundOpen; }

    void Refresh() const
    {
        if (m_surface)
            m_surface->Refresh();
    }

    // Any thread, without the lock: the reader has a lock of its own.
    QImage ReadPicture(std::size_t index) const
    {
        std::lock_guard<std::mutex> lock(m_readerMutex);
        return m_reader->ReadFrame(index);
    }

    std::size_t IndexNTS() const { return m_nIndex; }

private:
    bool RunningNTS() const { return !m_bPaused && !m_bFrame && !m_bEnded; }

    // The clock time at which the next picture, or the end, is due.
    std::int64_t DueNTS() const
    {
        if (!RunningNTS())
            return kNever;
        const std::int64_t target = m_nIndex + 1 < m_times.size() ? m_times[m_nIndex + 1] : m_nLengthMs;
        const double wait = static_cast<double>(target - m_nAnchorFileMs) / std::ldexp(1.0, m_nSpeed);
        return m_nAnchorClockMs + static_cast<std::int64_t>(std::ceil(wait));
    }

    void ReanchorNTS()
    {
        m_nAnchorFileMs = FileMsNTS();
        m_nAnchorClockMs = PlayTimer::NowNTS();
    }

    void ShowNTS(std::size_t index, std::int64_t fileMs)
    {
        m_nIndex = index;
        m_nAnchorFileMs = fileMs;
        m_nAnchorClockMs = PlayTimer::NowNTS();
        m_bRenderPending = true;
        m_wake.notify_one();
    }

    void EndNTS()
    {
        m_nAnchorFileMs = m_nLengthMs;
        m_bEnded = true;
        TellNTS(kStatePlayEnd);
    }

    void TellNTS(StateType state)
    {
        m_notices.push_back(state);
        m_wake.notify_one();
    }

    // Moves to the picture of the present time, or ends the file.
    void StepNTS()
    {
        const std::int64_t fileMs = FileMsNTS();
        if (fileMs >= m_nLengthMs) {
            m_nIndex = m_times.size() - 1;
            EndNTS();
            return;
        }
        const auto next = std::upper_bound(m_times.begin(), m_times.end(), fileMs);
        m_nIndex = static_cast<std::size_t>(next - m_times.begin()) - 1;
        m_bRenderPending = true;
    }

    void Render(std::size_t index, LocalFileDrawFun draw, void* user) const
    {
        if (!m_surface && !draw)
            return;
        QImage picture = ReadPicture(index);
        if (picture.isNull()) {
            FOUNDRY_LOG_ERROR(kPlayerLogger, "Picture %zu of a video file cannot be read; it is skipped.", index);
            return;
        }
        if (draw) {
            QPainter painter(&picture);
            draw(m_nPort, &painter, user);
        }
        if (m_surface)
            m_surface->Publish(picture);
    }

    void Run()
    {
        std::unique_lock<std::mutex> lock(PlayTimer::Lock());
        for (;;) {
            if (!m_notices.empty()) {
                const StateType state = m_notices.front();
                m_notices.pop_front();
                lock.unlock();
                m_observer->Tell(state);
                lock.lock();
                continue;
            }
            if (m_bStop)
                return;
            if (m_bRenderPending) {
                m_bRenderPending = false;
                const std::size_t index = m_nIndex;
                const LocalFileDrawFun draw = m_draw;
                void* const user = m_pDrawUser;
                lock.unlock();
                Render(index, draw, user);
                lock.lock();
                continue;
            }
            const std::int64_t due = DueNTS();
            const std::int64_t now = PlayTimer::NowNTS();
            if (due <= now) {
                StepNTS();
                continue;
            }
            m_bIdle = true;
            PlayTimer::TellSettledNTS();
            if (PlayTimer::IsDrivenNTS() || due == kNever)
                m_wake.wait(lock);
            else
                m_wake.wait_for(lock, std::chrono::milliseconds(due - now));
            m_bIdle = false;
        }
    }

    const std::unique_ptr<simsite::CFrameFileReader> m_reader;
    mutable std::mutex m_readerMutex;
    const std::vector<std::int64_t> m_times;
    const std::int64_t m_nLengthMs;
    const bool m_bHasSound;
    const std::shared_ptr<CSurfaceLink> m_surface;
    const std::shared_ptr<ObserverSlot> m_observer;
    const int m_nPort;

    std::size_t m_nIndex = 0;
    std::int64_t m_nAnchorClockMs = 0;
    std::int64_t m_nAnchorFileMs = 0;
    int m_nSpeed = 0;
    bool m_bPaused = false;
    bool m_bFrame = false;
    bool m_bEnded = false;
    bool m_bSoundOpen = false;
    LocalFileDrawFun m_draw = nullptr;
    void* m_pDrawUser = nullptr;
    std::deque<StateType> m_notices;
    bool m_bRenderPending = false;
    bool m_bStop = false;
    bool m_bIdle = false;
    std::condition_variable m_wake;
    std::thread m_thread;
};

const char* AvlinkLibVersion()
{
    return "Avlink 1.0 Linux64";
}

CPlayLocalFile::CPlayLocalFile() : m_nPort(NextPort()), m_observer(std::make_shared<ObserverSlot>()) {}

CPlayLocalFile::~CPlayLocalFile()
{
    StopPlay();
}

void CPlayLocalFile::RegisterObserver(CPlayLocalFileObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observer->mutex);
    m_observer->observer = observer;
}

void CPlayLocalFile::AsyncUnregisterObserver(CPlayLocalFileObserver* observer)
{
    std::lock_guard<std::mutex> lock(m_observer->mutex);
    if (m_observer->observer == observer)
        m_observer->observer = nullptr;
}

bool CPlayLocalFile::StartPlay(const std::string& path, void* window, const std::string& /*text*/)
{
    StopPlay();
    auto reader = std::make_unique<simsite::CFrameFileReader>();
    std::vector<std::int64_t> times;
    if (!reader->Open(path) || !ReadTimes(*reader, path, times) || !FirstPictureReads(*reader, path)) {
        FOUNDRY_LOG_ERROR(kPlayerLogger, "The video file %s cannot be played.", path.c_str());
        SetPlayerError(kErrorFileOpen);
        return false;
    }
    const QFileInfo file(QString::fromLocal8Bit(path.c_str()));
    const bool hasSound = QFileInfo::exists(file.path() + '/' + file.completeBaseName() + QStringLiteral(".wav"));
    std::shared_ptr<CSurfaceLink> surface = window ? CSurfaceLink::Create(window) : nullptr;
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    m_session = std::make_unique<CSession>(std::move(reader), std::move(times), hasSound, std::move(surface),
                                           m_observer, m_nPort);
    return true;
}

bool CPlayLocalFile::StopPlay()
{
    std::unique_lock<std::mutex> lock(PlayTimer::Lock());
    if (!m_session)
        return false;
    m_session->StopNTS(lock);
    m_session.reset();
    return true;
}

bool CPlayLocalFile::IsPlay() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session != nullptr;
}

bool CPlayLocalFile::IsPause() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session && m_session->IsPauseNTS();
}

bool CPlayLocalFile::IsFrame() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session && m_session->IsFrameNTS();
}

bool CPlayLocalFile::ThrowBFrame(unsigned /*level*/)
{
    return IsPlay();
}

bool CPlayLocalFile::RegisterDrawFun(LocalFileDrawFun draw, void* user)
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    m_session->SetDrawNTS(draw, user);
    return true;
}

bool CPlayLocalFile::Pause(bool pause)
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    m_session->PauseNTS(pause);
    return true;
}

bool CPlayLocalFile::Fast()
{
    return StepSpeed(1);
}

bool CPlayLocalFile::Slow()
{
    return StepSpeed(-1);
}

bool CPlayLocalFile::StepSpeed(int step)
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session || !m_session->StepSpeedNTS(step)) {
        SetPlayerError(m_session ? kErrorParameter : kErrorNotPlaying);
        return false;
    }
    return true;
}

bool CPlayLocalFile::Normal()
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    m_session->NormalNTS();
    return true;
}

int CPlayLocalFile::GetPlaySpeed() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session ? m_session->SpeedNTS() : 0;
}

bool CPlayLocalFile::Frame()
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    m_session->FrameNTS();
    return true;
}

int CPlayLocalFile::GetPlayPos() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session)
        return 0;
    return static_cast<int>(m_session->FileMsNTS() * kPosRange / m_session->LengthMs());
}

bool CPlayLocalFile::SetPlayPos(int pos)
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session || pos < 0 || pos >= kPosRange) {
        SetPlayerError(m_session ? kErrorParameter : kErrorNotPlaying);
        return false;
    }
    m_session->SeekNTS(m_session->LengthMs() * pos / kPosRange);
    return true;
}

int CPlayLocalFile::GetPlayedTime() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session ? static_cast<int>(m_session->FileMsNTS() / 1000) : 0;
}

int CPlayLocalFile::GetRecordTime() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session ? static_cast<int>(m_session->LengthMs() / 1000) : 0;
}

bool CPlayLocalFile::GetFileTime(std::time_t& begin, std::time_t& end) const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session) {
        SetPlayerError(kErrorNotPlaying);
        return false;
    }
    begin = m_session->BeginTime();
    end = m_session->EndTime();
    return true;
}

std::time_t CPlayLocalFile::GetOSDTime() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session ? m_session->PictureTimeNTS() : -1;
}

bool CPlayLocalFile::OpenSound()
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session || !m_session->HasSound()) {
        SetPlayerError(m_session ? kErrorNoSound : kErrorNotPlaying);
        return false;
    }
    m_session->SoundNTS(true);
    return true;
}

bool CPlayLocalFile::CloseSound()
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session || !m_session->SoundOpenNTS())
        return false;
    m_session->SoundNTS(false);
    return true;
}

bool CPlayLocalFile::IsSoundOpen() const
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    return m_session && m_session->SoundOpenNTS();
}

unsigned short CPlayLocalFile::GetVolume() const
{
    return m_nVolume;
}

bool CPlayLocalFile::SetVolume(unsigned short volume)
{
    m_nVolume = std::min(volume, kMaxVolume);
    return true;
}

bool CPlayLocalFile::SetDisplayRegion(float left, float top, float right, float bottom)
{
    const bool whole = right == 0 && bottom == 0 && left == top && (left == 0 || left == 1);
    const bool inside = left >= 0 && top >= 0 && right <= 1 && bottom <= 1 && left < right && top < bottom;
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session || !(whole || inside)) {
        SetPlayerError(m_session ? kErrorParameter : kErrorNotPlaying);
        return false;
    }
    m_session->SetRegionNTS(whole ? QRectF() : QRectF(QPointF(left, top), QPointF(right, bottom)));
    return true;
}

bool CPlayLocalFile::RefreshPlay()
{
    std::lock_guard<std::mutex> lock(PlayTimer::Lock());
    if (!m_session)
        return false;
    m_session->Refresh();
    return true;
}

bool CPlayLocalFile::Snapshot(const std::string& path, SnapshotType type)
{
    std::size_t index = 0;
    {
        std::lock_guard<std::mutex> lock(PlayTimer::Lock());
        if (!m_session) {
            SetPlayerError(kErrorNotPlaying);
            return false;
        }
        index = m_session->IndexNTS();
    }
    // The session lives on: only this thread stops it.
    const QImage picture = m_session->ReadPicture(index);
    if (picture.isNull() || !simsite::SavePicture(picture, path, type == kSnapshotBMP ? "BMP" : "JPG")) {
        SetPlayerError(kErrorFileWrite);
        return false;
    }
    m_strLastSnapshotPath = path;
    return true;
}

bool CPlayLocalFile::SnapshotByCBFunc(const std::string& path, int type)
{
    return Snapshot(path, type == kSnapshotBMP ? kSnapshotBMP : kSnapshotJPEG);
}

std::string CPlayLocalFile::GetLastSnapshotPath() const
{
    return m_strLastSnapshotPath;
}

}  // namespace Avlink
