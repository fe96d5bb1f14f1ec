#pragma once

#include <QImage>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Livecore/BasePreview.h"
#include "Livecore/PreviewObserver.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/ThermalChannels.h"
#include "SiteFrames/FrameFile.h"

// Inside the live-view library only: one running stream of a preview and its
// render thread, a thread of the library's pool (RenderThreads.h) for as long
// as the stream runs. The thread connects after the channel's connect delay,
// asks the site whether the channel can stream, paints a frame at every tick
// of the stream's rate, hands it to the window's surface and to a running
// recording, and tells the states. Commands of other threads leave their
// states for the render thread to tell.
namespace Avlink {
class CSurfaceLink;
}  // namespace Avlink

namespace Livecore {

class CPreviewHub;

class CPreviewSession : public std::enable_shared_from_this<CPreviewSession>
{
public:
    static std::shared_ptr<CPreviewSession> Start(const PreviewSource& source, int streamType, int port,
                                                  std::shared_ptr<Avlink::CSurfaceLink> surface,
                                                  std::shared_ptr<CPreviewHub> hub);
    ~CPreviewSession();
    CPreviewSession(const CPreviewSession&) = delete;
    CPreviewSession& operator=(const CPreviewSession&) = delete;

    // Ends the stream with its last states; see CBasePreview::StopPreview.
    void Stop();

    int Port() const { return m_nPort; }
    const PreviewSource& Source() const { return m_source; }
    Avlink::CSurfaceLink& Surface() const { return *m_surface; }

    bool HasPicture() const;
    simsite::StreamFormat Stream() const;
    void SetStreamType(int streamType);
    // The picture shown now, at the stream's size, without drawings; null
    // before the first picture.
    QImage Picture() const;

    // False with the last error set.
    bool StartRecord(const std::string& folder);
    bool StopRecord();
    bool IsRecord() const;
    bool SetSound(bool open);
    bool IsSoundOpen() const;

private:
    enum class Phase
    {
        Connecting,  // not streamed yet
        Streaming,
        Reconnecting,  // lost after it streamed
        Locked,        // encrypted with another key
    };

    struct Probe
    {
        Phase phase = Phase::Streaming;
        std::int32_t iErrorCode = 0;
    };

    CPreviewSession(const PreviewSource& source, int streamType, int port, std::shared_ptr<Avlink::CSurfaceLink> surface,
                    std::shared_ptr<CPreviewHub> hub);

    void Run(std::int64_t connectDueMs);
    // One due step of the thread; answers when the next one is due.
    std::int64_t Step(std::int64_t dueMs);
    std::int64_t Connect(std::int64_t dueMs);
    // connecting: an attempt to connect, which the site's scripts may fail.
    Probe AskSite(bool connecting) const;
    void PaintFrame();
    // A thermal channel's block of the frame to the registered function; the
    // regions it measured.
    std::vector<simsite::ThermalRegion> DeliverThermometry();
    void Record(const simsite::FrameInfo& frame);
    // Callers hold m_mutex.
    simsite::FrameInfo FrameNTS(int width, int height) const;
    void CloseRecordNTS(bool tell);

    void Tell(CPreviewObserver::State state, const std::string& text = std::string(), std::int32_t errorCode = 0);
    void Post(CPreviewObserver::State state, const std::string& text = std::string(), std::int32_t errorCode = 0);
    void DeliverPosted();
    void Finish();

    const PreviewSource m_source;
    // The site's channel of the source, for a PTZ camera's view; none when
    // the site has no such channel.
    const std::optional<simsite::ChannelRef> m_channel;
    const int m_nPort;
    const std::shared_ptr<Avlink::CSurfaceLink> m_surface;
    const std::shared_ptr<CPreviewHub> m_hub;

    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bPosted{false};
    std::atomic<bool> m_bSilenced{false};
    std::atomic<bool> m_bFinishTold{false};

    // Set before the thread starts.
    int m_nConnectDelayMs = 0;

    // Guards what follows, up to the render thread's own.
    mutable std::mutex m_mutex;
    Phase m_phase = Phase::Connecting;
    simsite::StreamFormat m_stream;
    std::uint64_t m_nFrameNumber = 0;
    bool m_bSound = false;
    simsite::CFrameFileWriter m_writer;
    std::deque<CPreviewObserver::Param> m_posted;
    bool m_bFinished = false;
    std::condition_variable m_finished;
    QImage m_recorded;

    // The render thread's own.
    QImage m_display;
    std::uint64_t m_nSiteGeneration = 0;
    bool m_bToldConnectFailure = false;

    // The pool thread the loop runs on, once it runs.
    std::atomic<std::thread::id> m_renderThread{};
};

}  // namespace Livecore
