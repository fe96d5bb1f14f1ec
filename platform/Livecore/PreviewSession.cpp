#include "Livecore/PreviewSession.h"

#include "Livecore/Livecore.h"
#include "Livecore/PreviewHub.h"
#include "Livecore/RenderThreads.h"
#include "Livecore/RenderTimer.h"
#include "Livecore/ThermometryBlock.h"
#include "Avlink/VideoSurface.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureFile.h"
#include "libFoundry/Error.h"
#include "libFoundry/Log.h"

#include <QFileInfo>
#include <QPainter>
#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace Livecore {

namespace {

const char kSessionLogger[] = "Livecore";
constexpr std::int64_t kReconnectMs = 3000;
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
constexpr auto kStopWait = std::chrono::seconds(5);
// Recordings keep at most this much of a larger stream.
constexpr int kRecordWidth = 1280;
constexpr int kRecordHeight = 720;
constexpr qint64 kLeastRecordSpace = 64LL << 20;

void SetError(std::int32_t code)
{
    Foundry::Error::SetLastError({kErrorModuleSDK, code});
}

// The stream's size, shrunk to fit width x height with its shape kept.
QSize Fitted(const simsite::StreamFormat& stream, int width, int height)
{
    return QSize(stream.width, stream.height)
        .scaled(QSize(width, height).boundedTo(QSize(stream.width, stream.height)), Qt::KeepAspectRatio);
}

simsite::ChannelMedia MediaOf(const PreviewSource& source)
{
    return simsite::CSite::Instance()->Media().GetChannelMedia(source.strChannelGUID);
}

// A new record file: the camera's name and the first free four-digit number
// (cam1_0001.mp4). The client puts the recording's begin and end in front of
// the last "_", so the name itself carries no time to be repeated.
std::string NewRecordPath(const std::string& folder, const std::string& cameraName)
{
    std::string path;
    for (int number = 1; number <= 9999; ++number) {
        const QString stem = QString::fromStdString(simsite::SafeFileName(cameraName)) +
                             QStringLiteral("_%1").arg(number, 4, 10, QLatin1Char('0'));
        path = simsite::NewFilePath(folder, stem.toStdString(), simsite::kFrameFileSuffix);
        // A taken name comes back numbered on; the next free number is wanted instead.
        if (path.empty() || QFileInfo(QString::fromStdString(path)).completeBaseName() == stem)
            return path;
    }
    return path;
}

std::optional<simsite::ChannelRef> ChannelOf(const PreviewSource& source)
{
    const std::optional<simsite::ElementView> element = simsite::CSite::Instance()->FindElement(source.strChannelGUID);
    if (!element)
        return std::nullopt;
    return simsite::ChannelRef{element->device.guid, element->element.number};
}

}  // namespace

std::shared_ptr<CPreviewSession> CPreviewSession::Start(const PreviewSource& source, int streamType, int port,
                                                        std::shared_ptr<Avlink::CSurfaceLink> surface,
                                                        std::shared_ptr<CPreviewHub> hub)
{
    std::shared_ptr<CPreviewSession> session(
        new CPreviewSession(source, streamType, port, std::move(surface), std::move(hub)));
    // Joined and timed before the thread runs, so that a driven step waits
    // for it and counts the connect delay from now.
    CRenderTimer& timer = CRenderTimer::Instance();
    timer.Join(session.get());
    const std::int64_t connectDue = timer.NowMs() + session->m_nConnectDelayMs;
    CRenderThreads::Instance().Run([self = session, connectDue] { self->Run(connectDue); });
    return session;
}

CPreviewSession::CPreviewSession(const PreviewSource& source, int streamType, int port,
                                 std::shared_ptr<Avlink::CSurfaceLink> surface, std::shared_ptr<CPreviewHub> hub)
    : m_source(source), m_channel(ChannelOf(source)), m_nPort(port), m_surface(std::move(surface)),
      m_hub(std::move(hub))
{
    const simsite::ChannelMedia media = MediaOf(source);
    m_stream = media.Stream(streamType);
    m_nConnectDelayMs = media.connectDelayMs;
}

CPreviewSession::~CPreviewSession() = default;

void CPreviewSession::Run(std::int64_t connectDueMs)
{
    m_renderThread = std::this_thread::get_id();
    CRenderTimer& timer = CRenderTimer::Instance();
    const CRenderTimer::Ready ready = [this] { return m_bStop.load() || m_bPosted.load(); };
    std::int64_t due = connectDueMs;
    for (;;) {
        timer.WaitUntil(this, due, ready);
        DeliverPosted();
        if (m_bStop)
            break;
        if (timer.NowMs() >= due)
            due = Step(due);
    }
    Finish();
    timer.Leave(this);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bFinished = true;
    m_finished.notify_all();
}

// Steps are timed from when they were due, not from when the thread woke, so
// that a driven step of any length paints every frame due within it.
std::int64_t CPreviewSession::Step(std::int64_t dueMs)
{
    Phase phase;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        phase = m_phase;
    }
    if (phase == Phase::Locked)
        return kNever;
    if (phase != Phase::Streaming)
        return Connect(dueMs);
    // The site is asked again only when something in it changed.
    const std::uint64_t generation = simsite::CSite::Instance()->Generation();
    if (generation != m_nSiteGeneration) {
        m_nSiteGeneration = generation;
        const Probe probe = AskSite(false);
        if (probe.phase != Phase::Streaming) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_phase = Phase::Reconnecting;
            }
            Tell(CPreviewObserver::kStreamLost, std::string(), probe.iErrorCode);
            return dueMs + kReconnectMs;
        }
    }
    PaintFrame();
    int frameRate;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        frameRate = m_stream.frameRate;
    }
    const std::int64_t next = dueMs + 1000 / std::max(frameRate, 1);
    // On the steady clock a thread that fell behind by more than a second
    // skips what it missed.
    const CRenderTimer& timer = CRenderTimer::Instance();
    const std::int64_t now = timer.NowMs();
    return timer.IsDriven() || next > now - 1000 ? next : now;
}

std::int64_t CPreviewSession::Connect(std::int64_t dueMs)
{
    const std::uint64_t generation = simsite::CSite::Instance()->Generation();
    const Probe probe = AskSite(true);
    m_nSiteGeneration = generation;
    const bool connected = probe.phase == Phase::Streaming || probe.phase == Phase::Locked;
    const bool firstFailure = !connected && !std::exchange(m_bToldConnectFailure, true);
    Phase before;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        before = m_phase;
        if (connected)
            m_phase = probe.phase;
    }
    if (probe.phase == Phase::Locked) {
        Tell(CPreviewObserver::kStreamEncrypted, std::string(), probe.iErrorCode);
        return kNever;
    }
    if (probe.phase == Phase::Streaming) {
        if (before == Phase::Connecting) {
            Tell(CPreviewObserver::kStarted);
            Tell(CPreviewObserver::kPictureSize);
        } else {
            Tell(CPreviewObserver::kReconnected);
        }
        return dueMs;
    }
    // A stream that never ran tells once that it cannot connect; a lost one
    // tells every attempt.
    if (before == Phase::Reconnecting)
        Tell(CPreviewObserver::kStreamLost, std::string(), probe.iErrorCode);
    else if (firstFailure)
        Tell(CPreviewObserver::kConnectionStopped, std::string(), probe.iErrorCode);
    return dueMs + kReconnectMs;
}

// Whether the channel can stream now: it must be in the site, online and
// enabled, a connection attempt must pass the site's scripts, and an
// encrypted stream needs the device's key.
CPreviewSession::Probe CPreviewSession::AskSite(bool connecting) const
{
    simsite::CSite& site = *simsite::CSite::Instance();
    const Probe failed{Phase::Connecting, 0};
    const std::optional<simsite::ElementView> channel = site.FindElement(m_source.strChannelGUID);
    if (!channel)
        return Probe{failed.phase, kErrorUnknownChannel};
    if (!channel->element.online || !channel->element.enabled)
        return Probe{failed.phase, kErrorChannelOffline};
    const simsite::Outcome outcome =
        connecting ? site.Call("Livecore.Connect", {m_source.strChannelGUID}) : simsite::Outcome::Success();
    if (!outcome.succeed)
        return Probe{failed.phase, static_cast<std::int32_t>(outcome.errorCode)};
    if (channel->device.encrypted && m_source.strStreamKey != channel->device.streamKey)
        return Probe{Phase::Locked, kErrorStreamKey};
    return Probe{Phase::Streaming, 0};
}

simsite::FrameInfo CPreviewSession::FrameNTS(int width, int height) const
{
    simsite::FrameInfo frame;
    frame.cameraName = m_source.strCameraName;
    frame.deviceTimeMs = simsite::CSite::Instance()->Media().NowMs();
    frame.frameNumber = m_nFrameNumber;
    frame.width = width;
    frame.height = height;
    if (m_channel) {
        if (const std::optional<simsite::PTZPosition> view =
                simsite::CSite::Instance()->PTZ().Position(*m_channel, frame.deviceTimeMs)) {
            frame.pan = view->pan;
            frame.tilt = view->tilt;
            frame.zoom = view->zoom;
        }
    }
    return frame;
}

// The window's picture is painted at the window's size, so that the draw
// function draws in the window's pixels; a recording gets a clean picture of
// its own.
void CPreviewSession::PaintFrame()
{
    simsite::FrameInfo frame;
    bool recording;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_nFrameNumber;
        frame = FrameNTS(m_surface->Width(), m_surface->Height());
        recording = m_writer.IsOpen();
    }
    const std::vector<simsite::ThermalRegion> regions = DeliverThermometry();
    if (frame.width > 0 && frame.height > 0) {
        frame.shapes = m_hub->Shapes();
        for (simsite::FrameShape& shape : frame.shapes) {
            if (shape.spaceWidth == 0 && shape.spaceHeight == 0) {
                shape.spaceWidth = frame.width;
                shape.spaceHeight = frame.height;
            }
        }
        if (m_hub->IsShowRegion()) {
            const std::vector<simsite::FrameShape> shown = ThermometryShapes(regions);
            frame.shapes.insert(frame.shapes.begin(), shown.begin(), shown.end());
        }
        simsite::PaintFrame(m_display, frame);
        {
            QPainter painter(&m_display);
            m_hub->Draw(m_nPort, painter, m_bSilenced);
        }
        m_surface->Publish(m_display);
        // The surface shares the picture; the next one is painted anew.
        m_display = QImage();
    }
    if (recording) {
        frame.shapes.clear();
        Record(frame);
    }
}

std::vector<simsite::ThermalRegion> CPreviewSession::DeliverThermometry()
{
    const ThermometryDelivery deliver = [this](AdditionDataInfo& info) {
        m_hub->Thermometry(m_nPort, info, m_bSilenced);
    };
    return Livecore::DeliverThermometry(m_source.strChannelGUID, m_hub->HasThermometricFun() ? deliver : nullptr);
}

void CPreviewSession::Record(const simsite::FrameInfo& shown)
{
    simsite::FrameInfo frame = shown;
    std::lock_guard<std::mutex> lock(m_mutex);
    const QSize size = Fitted(m_stream, kRecordWidth, kRecordHeight);
    frame.width = size.width();
    frame.height = size.height();
    simsite::PaintFrame(m_recorded, frame);
    if (m_writer.IsOpen() && !m_writer.Append(frame.deviceTimeMs, m_recorded))
        CloseRecordNTS(true);
}

// Tells 3 and 4 (with the file) through the render thread.
void CPreviewSession::CloseRecordNTS(bool tell)
{
    const std::string path = m_writer.Path();
    m_writer.Close();
    if (!tell)
        return;
    for (const CPreviewObserver::Param& param :
         {CPreviewObserver::Param{CPreviewObserver::kRecordStopped, m_source.uCameraID, std::string(), 0, 0},
          CPreviewObserver::Param{CPreviewObserver::kRecordFileFinished, m_source.uCameraID, path, 0, 0}})
        m_posted.push_back(param);
    m_bPosted = true;
    CRenderTimer::Instance().Wake(this);
}

void CPreviewSession::Tell(CPreviewObserver::State state, const std::string& text, std::int32_t errorCode)
{
    CPreviewObserver::Param param;
    param.state = state;
    param.uCameraID = m_source.uCameraID;
    param.strText = text;
    param.iErrorModule = errorCode != 0 ? kErrorModuleSDK : 0;
    param.iErrorCode = errorCode;
    m_hub->Notify(param, m_bSilenced);
}

void CPreviewSession::Post(CPreviewObserver::State state, const std::string& text, std::int32_t errorCode)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_posted.push_back(
            CPreviewObserver::Param{state, m_source.uCameraID, text, errorCode != 0 ? kErrorModuleSDK : 0, errorCode});
        m_bPosted = true;
    }
    CRenderTimer::Instance().Wake(this);
}

void CPreviewSession::DeliverPosted()
{
    std::deque<CPreviewObserver::Param> posted;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        posted.swap(m_posted);
        m_bPosted = false;
    }
    for (const CPreviewObserver::Param& param : posted)
        m_hub->Notify(param, m_bSilenced);
}

// The last states of the stream, told once: a recording finished, the sound
// closed, the stream stopped.
void CPreviewSession::Finish()
{
    if (m_bFinishTold.exchange(true))
        return;
    bool soundWasOpen;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_writer.IsOpen())
            CloseRecordNTS(true);
        soundWasOpen = std::exchange(m_bSound, false);
    }
    DeliverPosted();
    if (soundWasOpen)
        Tell(CPreviewObserver::kSoundOff);
    Tell(CPreviewObserver::kStopped);
}

void CPreviewSession::Stop()
{
    m_bStop = true;
    CRenderTimer::Instance().Wake(this);
    if (std::this_thread::get_id() == m_renderThread.load()) {
        // Called from a call out of this very stream: its last states are
        // told here, and the loop ends on its own once the call returns.
        Finish();
        m_hub->Silence(m_bSilenced);
        return;
    }
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool finished = m_finished.wait_for(lock, kStopWait, [this] { return m_bFinished; });
    lock.unlock();
    m_hub->Silence(m_bSilenced);
    if (!finished)
        FOUNDRY_LOG_ERROR(kSessionLogger,
                          "The render loop of camera %u did not end within 5 s; it is left to end on its own.",
                          m_source.uCameraID);
}

bool CPreviewSession::HasPicture() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_phase == Phase::Streaming;
}

simsite::StreamFormat CPreviewSession::Stream() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stream;
}

void CPreviewSession::SetStreamType(int streamType)
{
    const simsite::StreamFormat stream = MediaOf(m_source).Stream(streamType);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stream = stream;
    }
    Post(CPreviewObserver::kPictureSize);
}

QImage CPreviewSession::Picture() const
{
    simsite::FrameInfo frame;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_phase != Phase::Streaming)
            return QImage();
        frame = FrameNTS(m_stream.width, m_stream.height);
    }
    QImage picture;
    simsite::PaintFrame(picture, frame);
    return picture;
}

bool CPreviewSession::StartRecord(const std::string& folder)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_writer.IsOpen())
        return true;
    if (m_phase != Phase::Streaming) {
        SetError(kErrorNoPicture);
        return false;
    }
    const QStorageInfo storage(QString::fromStdString(folder));
    if (storage.isValid() && storage.bytesAvailable() < kLeastRecordSpace) {
        lock.unlock();
        FOUNDRY_LOG_ERROR(kSessionLogger, "Recording of camera %u not started: the disk of %s is nearly full.",
                          m_source.uCameraID, folder.c_str());
        Post(CPreviewObserver::kNoRecordSpace);
        SetError(kErrorNoDiskSpace);
        return false;
    }
    const std::string path = NewRecordPath(folder, m_source.strCameraName);
    if (path.empty() || !m_writer.Create(path)) {
        SetError(kErrorFileWrite);
        return false;
    }
    // The picture of the moment opens the file, so that it has a cover
    // however soon it is stopped.
    const simsite::FrameInfo first = FrameNTS(0, 0);
    lock.unlock();
    Record(first);
    Post(CPreviewObserver::kRecordStarted);
    return true;
}

bool CPreviewSession::StopRecord()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_writer.IsOpen())
        return false;
    CloseRecordNTS(true);
    return true;
}

bool CPreviewSession::IsRecord() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writer.IsOpen();
}

bool CPreviewSession::SetSound(bool open)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_phase != Phase::Streaming) {
            SetError(kErrorNoPicture);
            return false;
        }
        if (std::exchange(m_bSound, open) == open)
            return true;
    }
    Post(open ? CPreviewObserver::kSoundOn : CPreviewObserver::kSoundOff);
    return true;
}

bool CPreviewSession::IsSoundOpen() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bSound;
}

}  // namespace Livecore
