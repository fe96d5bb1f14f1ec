#include "Rewindcore/PlaybackCore.h"

#include <algorithm>
#include <atomic>

#include "Avlink/VideoSurface.h"
#include "Rewindcore/LibraryCall.h"
#include "Rewindcore/LibraryThread.h"
#include "Rewindcore/PlaybackFrames.h"
#include "Rewindcore/PlaybackParam.h"
#include "Rewindcore/Rewindcore.h"
#include "Rewindcore/StreamHandles.h"

namespace Rewindcore {

namespace {

constexpr int kMinSpeed = -4;
constexpr int kMaxSpeed = 4;

std::atomic<int> g_nextPort{1};

std::int64_t NowMs()
{
    return CLibraryThread::Instance().NowMs();
}

bool IsSpeedLevel(int level)
{
    return level >= kMinSpeed && level <= kMaxSpeed;
}

// Device time that passes in elapsedMs of the library clock at a speed
// level: 2^level times as much (a fraction of it below 0).
std::int64_t ScaledUs(std::int64_t elapsedMs, int level)
{
    const std::int64_t us = elapsedMs * 1000;
    return level >= 0 ? us << level : us >> -level;
}

int FrameIntervalMs(const simsite::StreamFormat& stream)
{
    return std::max(1000 / std::max(stream.frameRate, 1), 1);
}

CTimeline TimelineOf(const std::vector<const CPlaybackFile*>& files)
{
    std::vector<TimelineSpan> spans;
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i] != nullptr)
            spans.push_back({static_cast<int>(i), files[i]->GetFileBegTime() * kUsPerSecond,
                             files[i]->GetFileEndTime() * kUsPerSecond});
    }
    return CTimeline(std::move(spans));
}

CPlaybackObserver::FileInfo FileInfoOf(const CPlaybackFile& file)
{
    CPlaybackObserver::FileInfo info;
    info.strVideoFilePath = file.GetFileName();
    info.tmVideoBegin = file.GetFileBegTime();
    info.tmVideoEnd = file.GetFileEndTime();
    info.iFileKind = file.GetFileKind();
    info.iRecordType = RecordTypeOf(file);
    info.iFileSize = static_cast<std::int64_t>(file.GetFileSize());
    return info;
}

}  // namespace

CPlaybackCore::CPlaybackCore()
    : m_nOwner(CLibraryThread::Instance().NewOwner()), m_observers(m_nOwner), m_pImage(std::make_unique<QImage>())
{
}

CPlaybackCore::~CPlaybackCore() = default;

// ---- parameters --------------------------------------------------------------------------------

bool CPlaybackCore::SetParams(void* window, const CameraSource& source, Files files)
{
    std::vector<const CPlaybackFile*> listed;
    for (const auto& file : files)
        listed.push_back(file.get());
    CTimeline timeline = TimelineOf(listed);
    if (!BeginCommand("SetParams", {source.strChannelGUID, std::to_string(files.size())}))
        return false;
    if (timeline.Empty())
        return FailCommand(kErrorBadArgument);
    if (GetStatus().bPlaying)
        Stop(false, kDefaultWaitMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnabled = true;
    m_pWindow = window;
    m_source = source;
    m_vecFiles = std::move(files);
    m_timeline = std::move(timeline);
    return true;
}

void CPlaybackCore::DisableParams()
{
    if (GetStatus().bPlaying)
        Stop(false, kDefaultWaitMs);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bEnabled = false;
    m_pWindow = nullptr;
    m_vecFiles.clear();
    m_timeline = CTimeline();
    m_smart = CTimeline();
    m_smartSpeeds.reset();
    m_bSmartOnly = false;
}

void CPlaybackCore::SetCamera(const CameraSource& source)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_source = source;
    m_bDirty = true;
}

// ---- start, stop, seek -------------------------------------------------------------------------

bool CPlaybackCore::Start(const PlaybackParam& param, bool reverse)
{
    Notices notices;
    std::unique_ptr<ClipRun> previousClip;
    CPlaybackObserver::Param previous;
    std::uint64_t run = 0;
    void* window = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand(reverse ? "StartReversePlayback" : "StartSequencePlayback",
                          {m_source.strChannelGUID, std::to_string(param.tmStart), std::to_string(param.bConvert)}))
            return false;
        if (!m_bEnabled)
            return FailCommand(kErrorNotEnabled);
        if (m_ePhase == Phase::Starting)
            return FailCommand(kErrorBusy);
        const std::int64_t wantedUs = param.tmStart < 0 ? m_timeline.StartUs(reverse) : param.tmStart * kUsPerSecond;
        const std::optional<Placement> place = m_timeline.Place(wantedUs, reverse);
        if (!place)
            return FailCommand(kErrorNoRecording);
        if (m_ePhase != Phase::Idle) {
            // A running playback turns round or changes its stream: the old
            // run ends without a stop notice, the new one is told starting.
            previous = MakeParamNTS(State::kStateNone);
            previousClip = EndRunNTS(true);
        }
        const simsite::ChannelMedia media = MediaOf(m_source);
        m_stream = StreamOf(media, m_source);
        m_nConnectDelayMs = std::max(media.connectDelayMs, 0);
        m_ePhase = Phase::Starting;
        m_bReverse = reverse;
        m_bConvert = param.bConvert;
        m_iRotate = param.iRotate >= 0 && param.iRotate <= 2 ? param.iRotate : -1;
        m_bPaused = false;
        m_bFrame = false;
        m_iSpeed = 0;
        m_bSound = false;
        m_nPositionUs = place->us;
        m_nSpan = place->span;
        m_bHasPicture = false;
        m_iPort = g_nextPort++;
        m_iStreamHandle = OpenStreamHandle(m_source.strChannelGUID);
        notices.push_back(MakeParamNTS(State::kStateStarting));
        CLibraryThread::Instance().Post(m_nOwner, NowMs() + m_nConnectDelayMs, CLibraryThread::TaskKind::Timer,
                                        [self = shared_from_this(), run = m_nRun] { self->Connect(run); });
        run = m_nRun;
        window = m_mainSurface ? nullptr : m_pWindow;
    }
    if (window != nullptr)
        PlaceSurface(run, window, std::nullopt);
    if (previousClip) {
        Notices clipNotices;
        FinishClip(std::move(previousClip), State::kStateClipSavedAtEnd, previous, clipNotices);
        notices.insert(notices.begin(), clipNotices.begin(), clipNotices.end());
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::Stop(bool async, int waitMs)
{
    CPlaybackObserver::Param stopped;
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("StopPlayback", {std::to_string(async), std::to_string(waitMs)}))
            return false;
        if (m_ePhase == Phase::Idle)
            return FailCommand(kErrorNotPlaying);
        stopped = MakeParamNTS(State::kStateStopped);
        clip = EndRunNTS();
    }
    CLibraryThread& thread = CLibraryThread::Instance();
    thread.CancelTimers(m_nOwner);
    Notices notices;
    if (clip)
        FinishClip(std::move(clip), State::kStateClipSavedAtEnd, stopped, notices);
    notices.push_back(stopped);
    auto tell = [self = shared_from_this(), notices] { self->Notify(notices); };
    RemoveRetiredSurfaces();
    if (async)
        thread.PostNow(m_nOwner, CLibraryThread::TaskKind::Notice, std::move(tell));
    else
        thread.RunAndWait(m_nOwner, std::move(tell), waitMs > 0 ? waitMs : kDefaultWaitMs);
    return true;
}

bool CPlaybackCore::Seek(std::time_t time, bool exact, bool resume)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetPlaybackTime", {std::to_string(time), std::to_string(exact), std::to_string(resume)}) ||
            !SeekNTS(time * kUsPerSecond, exact, resume, notices))
            return false;
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::SeekFile(unsigned long index, bool fromEnd)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetPlaybackByFile", {std::to_string(index), std::to_string(fromEnd)}))
            return false;
        if (index >= m_vecFiles.size() || !m_vecFiles[index])
            return FailCommand(kErrorBadArgument);
        const CPlaybackFile& file = *m_vecFiles[index];
        const std::int64_t us =
            fromEnd ? file.GetFileEndTime() * kUsPerSecond - 1 : file.GetFileBegTime() * kUsPerSecond;
        if (!SeekNTS(us, false, false, notices))
            return false;
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::SeekNTS(std::int64_t wantedUs, bool exact, bool resume, Notices& notices)
{
    if (!CheckPlayingNTS())
        return false;
    const std::optional<Placement> place = PlaceNTS(wantedUs);
    if (!place || (exact && place->us != wantedUs))
        return FailCommand(kErrorNoRecording);
    JumpNTS(place, notices);
    notices.push_back(MakeParamNTS(State::kStatePositionChanged));
    if (resume && m_bPaused) {
        m_bPaused = false;
        notices.push_back(MakeParamNTS(State::kStateResumed));
    }
    return true;
}

// ---- pause, frames, speed ----------------------------------------------------------------------

bool CPlaybackCore::Pause(bool pause)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("Pause", {std::to_string(pause)}) || !CheckPlayingNTS())
            return false;
        if (m_bPaused == pause)
            return true;
        m_bPaused = pause;
        m_bDirty = true;
        notices.push_back(MakeParamNTS(pause ? State::kStatePaused : State::kStateResumed));
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::Frame()
{
    Notices notices;
    CPlaybackObserver::Param finished;
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("Frame", {}) || !CheckPlayingNTS())
            return false;
        if (m_ePhase != Phase::Playing)
            return FailCommand(kErrorBusy);
        m_bFrame = true;
        m_bPaused = false;
        notices.push_back(MakeParamNTS(State::kStateFrame));
        if (!MoveNTS(kUsPerSecond / std::max(m_stream.frameRate, 1), notices)) {
            finished = MakeParamNTS(State::kStateFinished);
            clip = EndRunNTS();
        }
    }
    if (finished.state == State::kStateFinished) {
        if (clip)
            FinishClip(std::move(clip), State::kStateClipSavedAtEnd, finished, notices);
        notices.push_back(finished);
        RemoveRetiredSurfaces();
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::Normal()
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("Normal", {}) || !CheckPlayingNTS())
            return false;
        m_bFrame = false;
        m_bPaused = false;
        m_iSpeed = 0;
        m_bDirty = true;
        m_nLastStepMs = NowMs();
        notices.push_back(MakeParamNTS(State::kStateNormal));
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::StepSpeed(int step)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand(step > 0 ? "Fast" : "Slow", {}) || !CheckPlayingNTS())
            return false;
        if (!IsSpeedLevel(m_iSpeed + step))
            return FailCommand(kErrorSpeedLimit);
        SetSpeedNTS(m_iSpeed + step, notices);
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::SetSpeed(int level)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetPlaySpeed", {std::to_string(level)}) || !CheckPlayingNTS())
            return false;
        if (!IsSpeedLevel(level))
            return FailCommand(kErrorBadArgument);
        SetSpeedNTS(level, notices);
    }
    PostNotices(std::move(notices));
    return true;
}

void CPlaybackCore::SetSpeedNTS(int level, Notices& notices)
{
    if (level == m_iSpeed)
        return;
    m_iSpeed = level;
    m_bDirty = true;
    notices.push_back(MakeParamNTS(State::kStateSpeedChanged));
}

// ---- sound, picture, display -------------------------------------------------------------------

bool CPlaybackCore::OpenSound()
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("OpenSound", {}) || !CheckPlayingNTS())
            return false;
        if (m_bReverse)
            return FailCommand(kErrorNoSound);
        if (m_bSound)
            return true;
        m_bSound = true;
        notices.push_back(MakeParamNTS(State::kStateSoundOpened));
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::CloseSound()
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("CloseSound", {}))
            return false;
        if (!m_bSound)
            return FailCommand(kErrorNoSound);
        m_bSound = false;
        notices.push_back(MakeParamNTS(State::kStateSoundClosed));
    }
    PostNotices(std::move(notices));
    return true;
}

bool CPlaybackCore::SetVolume(unsigned short volume)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetVolume", {std::to_string(volume)}) || !CheckPlayingNTS())
            return false;
        m_uVolume = volume;
        notices.push_back(MakeParamNTS(State::kStateVolumeChanged));
    }
    PostNotices(std::move(notices));
    return true;
}

// ---- smart (VCA) play --------------------------------------------------------------------------

bool CPlaybackCore::SetSmartFiles(const std::vector<CPlaybackFile*>& files)
{
    CTimeline smart = TimelineOf(std::vector<const CPlaybackFile*>(files.begin(), files.end()));
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!BeginCommand("SetSmartPlayControl", {std::to_string(files.size())}))
        return false;
    if (smart.Empty())
        return FailCommand(kErrorBadArgument);
    m_smart = std::move(smart);
    return true;
}

bool CPlaybackCore::SetSmartOnly(bool only)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!BeginCommand("SetSmartPlayControlMode", {std::to_string(only)}))
        return false;
    if (m_smart.Empty())
        return FailCommand(kErrorNotEnabled);
    m_bSmartOnly = only;
    return true;
}

bool CPlaybackCore::SetSmartSpeeds(int insideLevel, int outsideLevel)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!BeginCommand("SetSmartPlayControlSpeed", {std::to_string(insideLevel), std::to_string(outsideLevel)}))
        return false;
    if (!IsSpeedLevel(insideLevel) || !IsSpeedLevel(outsideLevel))
        return FailCommand(kErrorBadArgument);
    m_smartSpeeds = std::make_pair(insideLevel, outsideLevel);
    return true;
}

bool CPlaybackCore::SeekSmartFile(unsigned long index)
{
    Notices notices;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!BeginCommand("SetPlaySmartFileIndex", {std::to_string(index)}))
            return false;
        const std::optional<std::size_t> span = m_smart.Find(static_cast<int>(index));
        if (!span)
            return FailCommand(kErrorBadArgument);
        if (!SeekNTS(m_smart.At(*span).beginUs, false, false, notices))
            return false;
    }
    PostNotices(std::move(notices));
    return true;
}

void CPlaybackCore::CancelSmart()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_smart = CTimeline();
    m_smartSpeeds.reset();
    m_bSmartOnly = false;
}

// ---- queries -----------------------------------------------------------------------------------

CPlaybackCore::Status CPlaybackCore::GetStatus() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Status status;
    status.bEnabled = m_bEnabled;
    status.bPlaying = m_ePhase != Phase::Idle;
    status.bStarting = m_ePhase == Phase::Starting;
    status.bReverse = status.bPlaying && m_bReverse;
    status.bConvert = status.bPlaying && m_bConvert;
    status.bPause = status.bPlaying && m_bPaused;
    status.bFrame = status.bPlaying && m_bFrame;
    status.bSound = status.bPlaying && m_bSound;
    status.bFromNAS = m_bEnabled && (!m_source.record.StorageServerGUID.empty() ||
                                     std::any_of(m_vecFiles.begin(), m_vecFiles.end(), [](const auto& file) {
                                         return file && file->GetFileKind() == PlaybackFileKind::NASContinuous;
                                     }));
    status.iSpeed = status.bPlaying ? m_iSpeed : 0;
    status.tmOSD = status.bPlaying && m_bHasPicture ? m_nPositionUs / kUsPerSecond : -1;
    status.iPort = status.bPlaying ? m_iPort : -1;
    status.iStreamHandle = status.bPlaying ? m_iStreamHandle : 0;
    status.uVolume = m_uVolume;
    if (status.bPlaying) {
        const bool turned = m_iRotate == 0 || m_iRotate == 2;
        status.uWidth = static_cast<unsigned int>(turned ? m_stream.height : m_stream.width);
        status.uHeight = static_cast<unsigned int>(turned ? m_stream.width : m_stream.height);
    }
    return status;
}

CPlaybackFile* CPlaybackCore::CurrentFile() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ePhase == Phase::Idle || m_timeline.Empty())
        return nullptr;
    return m_vecFiles[static_cast<std::size_t>(m_timeline.At(m_nSpan).iFileIndex)].get();
}

std::optional<std::string> CPlaybackCore::PlayingChannel() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_ePhase != Phase::Playing)
        return std::nullopt;
    return m_source.strChannelGUID;
}

void CPlaybackCore::Close()
{
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_ePhase != Phase::Idle)
            clip = EndRunNTS();
    }
    m_observers.Clear();
    CLibraryThread::Instance().CancelAll(m_nOwner);
    RemoveRetiredSurfaces();
    if (clip) {
        Notices unheard;
        FinishClip(std::move(clip), State::kStateClipSavedAtEnd, CPlaybackObserver::Param(), unheard);
    }
}

// ---- inside the lock ---------------------------------------------------------------------------

bool CPlaybackCore::CheckPlayingNTS() const
{
    return m_ePhase != Phase::Idle || FailCommand(kErrorNotPlaying);
}

CPlaybackObserver::Param CPlaybackCore::MakeParamNTS(CPlaybackObserver::StateType state) const
{
    CPlaybackObserver::Param param;
    param.state = state;
    param.bReverse = m_bReverse;
    param.struCamera = m_source.record;
    if (m_ePhase == Phase::Idle || m_timeline.Empty())
        return param;
    const TimelineSpan& span = m_timeline.At(m_nSpan);
    param.iCurFileIndex = span.iFileIndex;
    param.struCurFile = FileInfoOf(*m_vecFiles[static_cast<std::size_t>(span.iFileIndex)]);
    const std::optional<Placement> smart = m_smart.Empty() ? std::nullopt : m_smart.Place(m_nPositionUs, false);
    if (smart && m_smart.At(smart->span).beginUs <= m_nPositionUs)
        param.iCurVCAFileIndex = m_smart.At(smart->span).iFileIndex;
    return param;
}

std::optional<Placement> CPlaybackCore::PlaceNTS(std::int64_t us) const
{
    if (m_bSmartOnly && !m_smart.Empty()) {
        const std::optional<Placement> smart = m_smart.Place(us, m_bReverse);
        if (!smart)
            return std::nullopt;
        us = smart->us;
    }
    return m_timeline.Place(us, m_bReverse);
}

int CPlaybackCore::SpeedNowNTS() const
{
    if (!m_smartSpeeds || m_smart.Empty())
        return m_iSpeed;
    const std::optional<Placement> smart = m_smart.Place(m_nPositionUs, false);
    const bool inside = smart && m_smart.At(smart->span).beginUs <= m_nPositionUs;
    return inside ? m_smartSpeeds->first : m_smartSpeeds->second;
}

bool CPlaybackCore::MoveNTS(std::int64_t deltaUs, Notices& notices)
{
    return JumpNTS(PlaceNTS(m_bReverse ? m_nPositionUs - deltaUs : m_nPositionUs + deltaUs), notices);
}

bool CPlaybackCore::JumpNTS(std::optional<Placement> place, Notices& notices)
{
    if (!place)
        return false;
    m_bDirty = m_bDirty || place->us != m_nPositionUs;
    m_nPositionUs = place->us;
    m_nLastStepMs = NowMs();
    if (place->span != m_nSpan) {
        m_nSpan = place->span;
        notices.push_back(MakeParamNTS(State::kStateFileSwitched));
    }
    return true;
}

std::unique_ptr<CPlaybackCore::ClipRun> CPlaybackCore::EndRunNTS(bool keepSurfaces)
{
    m_ePhase = Phase::Idle;
    ++m_nRun;
    m_iPort = -1;
    CloseStreamHandle(m_iStreamHandle);
    m_iStreamHandle = 0;
    m_bSound = false;
    m_bPaused = false;
    m_bFrame = false;
    m_bHasPicture = false;
    for (auto& other : m_mapOtherSurfaces)
        m_vecRetiredSurfaces.push_back(std::move(other.second));
    m_mapOtherSurfaces.clear();
    if (m_mainSurface && !keepSurfaces)
        m_vecRetiredSurfaces.push_back(std::move(m_mainSurface));
    std::lock_guard<std::mutex> lock(m_clipMutex);
    return std::move(m_clip);
}

void CPlaybackCore::ScheduleStepNTS()
{
    CLibraryThread::Instance().Post(m_nOwner, m_nLastStepMs + FrameIntervalMs(m_stream),
                                    CLibraryThread::TaskKind::Timer,
                                    [self = shared_from_this(), run = m_nRun] { self->Step(run); });
}

// ---- on the library thread ---------------------------------------------------------------------

void CPlaybackCore::Connect(std::uint64_t run)
{
    Notices notices;
    std::optional<FrameJob> job;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (run != m_nRun || m_ePhase != Phase::Starting)
            return;
        const std::int32_t error = CheckChannel(m_source);
        const bool keyWrong = error == 0 && IsStreamKeyWrong(m_source);
        if (error != 0 || keyWrong) {
            if (keyWrong)
                notices.push_back(MakeParamNTS(State::kStateStreamEncrypted));
            CPlaybackObserver::Param failed = MakeParamNTS(State::kStateFailed);
            failed.iErrorModule = kErrorModuleSDK;
            failed.iErrorCode = keyWrong ? kErrorStreamKey : error;
            EndRunNTS();
            notices.push_back(failed);
        } else {
            m_ePhase = Phase::Playing;
            m_bHasPicture = true;
            m_bDirty = true;
            m_nLastStepMs = NowMs();
            job = TakeFrameJobNTS();
            notices.push_back(MakeParamNTS(State::kStateStarted));
            notices.push_back(MakeParamNTS(State::kStatePictureSizeChanged));
            ScheduleStepNTS();
        }
    }
    RemoveRetiredSurfaces();
    if (job)
        Paint(*job, notices);
    Notify(notices);
}

void CPlaybackCore::Step(std::uint64_t run)
{
    Notices notices;
    std::optional<FrameJob> job;
    CPlaybackObserver::Param finished;
    std::unique_ptr<ClipRun> clip;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (run != m_nRun || m_ePhase != Phase::Playing)
            return;
        const std::int64_t now = NowMs();
        const std::int64_t elapsedMs = now - m_nLastStepMs;
        m_nLastStepMs = now;
        const bool moving = !m_bPaused && !m_bFrame;
        if (moving && !MoveNTS(ScaledUs(elapsedMs, SpeedNowNTS()), notices)) {
            finished = MakeParamNTS(State::kStateFinished);
            clip = EndRunNTS();
        } else {
            job = TakeFrameJobNTS();
            ScheduleStepNTS();
        }
    }
    if (job)
        Paint(*job, notices);
    if (finished.state == State::kStateFinished) {
        if (clip)
            FinishClip(std::move(clip), State::kStateClipSavedAtEnd, finished, notices);
        notices.push_back(finished);
        RemoveRetiredSurfaces();
    }
    Notify(notices);
}

void CPlaybackCore::PostNotices(Notices notices)
{
    if (notices.empty())
        return;
    CLibraryThread::Instance().PostNow(
        m_nOwner, CLibraryThread::TaskKind::Notice,
        [self = shared_from_this(), notices = std::move(notices)] { self->Notify(notices); });
}

void CPlaybackCore::Notify(const Notices& notices)
{
    for (const CPlaybackObserver::Param& param : notices)
        m_observers.Notify(&CPlaybackObserver::UpdatePlaybackState, param);
}

}  // namespace Rewindcore
