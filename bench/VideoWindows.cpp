// Live video windows as the live-view page shows them: 16 or 64 video windows
// in the page's grid, each playing a simulated camera of its own on the
// steady clock at the stream's 25 frames a second.
//
// "OpenView" opens all 64 windows in one go, as a drop of 64 cameras on the
// page does, on channels with no connect delay: "open_ms" from the first
// start to the last window's first frame on screen ("drawn_ms" to the last
// first frame drawn, "start_calls_ms" for the starts themselves), and
// "stall_ms" the longest the GUI thread kept a 0 ms timer waiting meanwhile;
// means over the runs, the worst run, and the process's first open, whose
// render threads are all new. "stop_all_ms" is the GUI thread's time to stop
// the 64 windows again.
//
// "LiveFrames" lets the windows play and counts, per window and second, the
// frames its render thread drew (the library's draw callback, "fps") and the
// paints of its video surface on the GUI thread once frames arrive
// ("shown_fps"): the mean over the windows and the slowest window.
// "cpu_cores" is the process's CPU time over the wall time.
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QTimer>

#include "../tests/CorvaPlayWindow/controller/LiveView/LiveViewControllerFixture.h"
#include "BenchWidgets.h"
#include "support/LiveViewBenchClient.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "LiveViewApp/VideoGrid.h"

namespace {

constexpr unsigned int kFirstCameraID = 1000;
constexpr int kWarmUpMs = 1000;
constexpr int kMeasureMs = 5000;
constexpr int kOpenTimeoutMs = 5000;
constexpr int kOpenRuns = 10;
// The page's video area on a 1920 x 1080 screen.
const QSize kGridSize(1600, 900);

std::int64_t NowNs()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

double ToMs(std::int64_t ns)
{
    return static_cast<double>(ns) / 1e6;
}

// User and system time of the whole process.
double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the GUI thread's event loop for the time.
void RunEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The frames of one window: drawn, counted on the render thread through the
// library's draw callback, and shown, the paints of the window's video
// surface once the first frame reached the GUI thread.
class CFrameCounter : public QObject
{
public:
    static void OnDrawn(int /*port*/, void* /*painter*/, void* user)
    {
        auto* counter = static_cast<CFrameCounter*>(user);
        if (counter->m_nDrawn++ != 0)
            return;
        counter->m_nFirstDrawnNs = NowNs();
        // Queued ahead of the frame itself, so paints after it show frames.
        QMetaObject::invokeMethod(
            counter, [counter] { counter->m_bFrameArrived = true; }, Qt::QueuedConnection);
    }

    void Reset()
    {
        m_nDrawn = 0;
        m_nFirstDrawnNs = 0;
        m_bFrameArrived = false;
        m_nShown = 0;
        m_nFirstShownNs = 0;
    }

    long Drawn() const { return m_nDrawn.load(); }
    std::int64_t FirstDrawnNs() const { return m_nFirstDrawnNs.load(); }
    long Shown() const { return m_nShown; }
    std::int64_t FirstShownNs() const { return m_nFirstShownNs; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_bFrameArrived && m_nShown++ == 0)
            m_nFirstShownNs = NowNs();
        return false;
    }

private:
    std::atomic<long> m_nDrawn{0};
    std::atomic<std::int64_t> m_nFirstDrawnNs{0};
    bool m_bFrameArrived = false;
    long m_nShown = 0;
    std::int64_t m_nFirstShownNs = 0;
};

// A recorder of the simulated site with a channel for every window, streams
// of 25 frames a second that connect at once, the client controller over an
// operator holding every right, and the host's cameras of those channels.
class CBenchSite
{
public:
    explicit CBenchSite(int cameras)
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo recorder;
        recorder.guid = "BENCH-REC";
        recorder.name = "Bench Recorder";
        recorder.loginID = live_view_test::kLoginID;
        for (int channel = 1; channel <= cameras; ++channel) {
            const std::string name = "Camera " + std::to_string(channel);
            const std::string guid = "BENCH-CAM-" + std::to_string(channel);
            recorder.channels.push_back({guid, channel, name});
            const unsigned int id = CameraID(channel - 1);
            m_host.cameras[id] = std::make_unique<live_view_test::CCamera>(
                live_view_test::CameraRecord(id, name.c_str(), guid.c_str(), channel));
        }
        m_bReady = site.AddDevice(recorder);
        simsite::ChannelMedia media;
        media.mainStream = {25, 1920, 1080, 4096};
        media.subStream = {25, 704, 576, 1024};
        media.connectDelayMs = 0;
        site.Media().SetDefault(media);
        m_client.Init();
    }

    ~CBenchSite()
    {
        m_client.Close();
        simsite::CSite::Instance()->Reset();
    }

    CBenchSite(const CBenchSite&) = delete;
    CBenchSite& operator=(const CBenchSite&) = delete;

    // False when the site refused the recorder.
    bool Ready() const { return m_bReady; }
    CLiveViewControllerPlugin& Host() { return m_host; }
    // The camera of the window with this index.
    static unsigned int CameraID(int index) { return kFirstCameraID + static_cast<unsigned int>(index); }

private:
    corvane_bench::CLiveViewBenchClient m_client;
    live_view_test::CHost m_host;
    bool m_bReady = false;
};

// The page's grid of windows, shown, with a frame counter on every window;
// the windows play the sub stream, as the page's do in layouts of more than
// one window.
class CVideoPage
{
public:
    CVideoPage(CLiveViewControllerPlugin& host, int windows)
        : m_grid([&host](int index, QWidget* parent) { return MakeWindow(host, index, parent); })
    {
        m_grid.SetWindowCount(windows);
        m_grid.resize(kGridSize);
        m_grid.show();
        for (int index = 0; index < windows; ++index) {
            m_counters.push_back(std::make_unique<CFrameCounter>());
            Preview(index).RegisterDrawFun(&CFrameCounter::OnDrawn, m_counters.back().get());
        }
        QApplication::processEvents();
    }

    ~CVideoPage()
    {
        StopAll();
        for (int index = 0; index < Count(); ++index)
            Preview(index).RegisterDrawFun(nullptr, nullptr);
    }

    CVideoPage(const CVideoPage&) = delete;
    CVideoPage& operator=(const CVideoPage&) = delete;

    int Count() const { return m_grid.WindowCount(); }
    const CFrameCounter& Counter(int index) const { return *m_counters[index]; }

    // Starts every window and watches the paints of its video surface.
    void StartAll()
    {
        for (int index = 0; index < Count(); ++index) {
            Window(index).StartLiveView(CBenchSite::CameraID(index), Livecore::CBasePreview::kSubStream);
            if (QWidget* surface = Window(index).findChild<QWidget*>(QStringLiteral("AvlinkVideoSurface")))
                surface->installEventFilter(m_counters[index].get());
        }
    }

    void StopAll()
    {
        for (int index = 0; index < Count(); ++index)
            Window(index).StopLiveView();
        QApplication::processEvents();
        for (const std::unique_ptr<CFrameCounter>& counter : m_counters)
            counter->Reset();
    }

    bool AllShown() const
    {
        return std::all_of(m_counters.begin(), m_counters.end(),
                           [](const std::unique_ptr<CFrameCounter>& counter) { return counter->Shown() > 0; });
    }

private:
    static QWidget* MakeWindow(CLiveViewControllerPlugin& host, int index, QWidget* parent)
    {
        QList<CLiveViewMenuMgr::LiveViewActionType> liveActions = {
            CLiveViewMenuMgr::ActionStopPreview, CLiveViewMenuMgr::ActionSnapshot, CLiveViewMenuMgr::ActionRecord,
            CLiveViewMenuMgr::ActionPlayback};
        QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playbackActions = {
            CorvaPlayWindow::PlaybackMenuParam::Preview};
        auto* window = new CStreamPlayWindow(liveActions, playbackActions, &host, nullptr, parent);
        window->SetWindowIndex(index);
        return window;
    }

    CStreamPlayWindow& Window(int index) const { return *static_cast<CStreamPlayWindow*>(m_grid.Window(index)); }
    Livecore::CPreviewICamera& Preview(int index) const { return *Window(index).GetLiveViewController()->GetPreview(); }

    LiveViewApp::CVideoGrid m_grid;
    std::vector<std::unique_ptr<CFrameCounter>> m_counters;
};

// The longest gap between two runs of a 0 ms timer on the GUI thread.
class CStallProbe
{
public:
    explicit CStallProbe(std::function<void()> onTick)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this, onTick = std::move(onTick)] {
            const std::int64_t now = NowNs();
            m_nLongestNs = std::max(m_nLongestNs, now - m_nLastNs);
            m_nLastNs = now;
            onTick();
        });
        m_nLastNs = NowNs();
        m_timer.start();
    }

    std::int64_t LongestNs() const { return m_nLongestNs; }

private:
    QTimer m_timer;
    std::int64_t m_nLastNs = 0;
    std::int64_t m_nLongestNs = 0;
};

void BM_LiveFrames(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    CBenchSite site(windows);
    if (!site.Ready()) {
        state.SkipWithError("the site refused the recorder");
        return;
    }
    CVideoPage page(site.Host(), windows);
    page.StartAll();
    RunEvents(kWarmUpMs);
    std::vector<long> drawn(windows, 0);
    std::vector<long> shown(windows, 0);
    double seconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        for (int index = 0; index < windows; ++index) {
            drawn[index] -= page.Counter(index).Drawn();
            shown[index] -= page.Counter(index).Shown();
        }
        const double cpuBefore = ProcessCpuSeconds();
        const std::int64_t before = NowNs();
        RunEvents(kMeasureMs);
        const double elapsed = static_cast<double>(NowNs() - before) / 1e9;
        cpuSeconds += ProcessCpuSeconds() - cpuBefore;
        seconds += elapsed;
        for (int index = 0; index < windows; ++index) {
            drawn[index] += page.Counter(index).Drawn();
            shown[index] += page.Counter(index).Shown();
        }
        state.SetIterationTime(elapsed);
    }
    const auto mean = [&](const std::vector<long>& frames) {
        return static_cast<double>(std::accumulate(frames.begin(), frames.end(), 0L)) / windows / seconds;
    };
    const auto slowest = [&](const std::vector<long>& frames) {
        return static_cast<double>(*std::min_element(frames.begin(), frames.end())) / seconds;
    };
    state.counters["fps"] = mean(drawn);
    state.counters["fps_slowest"] = slowest(drawn);
    state.counters["shown_fps"] = mean(shown);
    state.counters["shown_fps_slowest"] = slowest(shown);
    state.counters["cpu_cores"] = cpuSeconds / seconds;
}

struct OpenTimes
{
    double openMs = 0;
    double drawnMs = 0;
    double startCallsMs = 0;
    double stallMs = 0;
};

// Starts every window from a GUI-thread event, as a drop does, and runs the
// event loop until every window shows a frame (or the time-out).
OpenTimes OpenOnce(CVideoPage& page)
{
    QEventLoop loop;
    CStallProbe probe([&] {
        if (page.AllShown())
            loop.quit();
    });
    std::int64_t start = 0;
    std::int64_t startsDone = 0;
    QTimer::singleShot(0, [&] {
        start = NowNs();
        page.StartAll();
        startsDone = NowNs();
    });
    QTimer::singleShot(kOpenTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    OpenTimes times;
    times.startCallsMs = ToMs(startsDone - start);
    times.stallMs = ToMs(probe.LongestNs());
    times.openMs = page.AllShown() ? 0 : kOpenTimeoutMs;
    for (int index = 0; index < page.Count(); ++index) {
        const CFrameCounter& counter = page.Counter(index);
        times.openMs = std::max(times.openMs, ToMs(counter.FirstShownNs() - start));
        times.drawnMs = std::max(times.drawnMs, ToMs(counter.FirstDrawnNs() - start));
    }
    return times;
}

void BM_OpenView(benchmark::State& state)
{
    const int windows = static_cast<int>(state.range(0));
    CBenchSite site(windows);
    if (!site.Ready()) {
        state.SkipWithError("the site refused the recorder");
        return;
    }
    CVideoPage page(site.Host(), windows);
    OpenTimes sum;
    OpenTimes worst;
    double stopMs = 0;
    bool first = true;
    for (auto _ : state) {
        const OpenTimes times = OpenOnce(page);
        if (!page.AllShown()) {
            state.SkipWithError("a window showed no frame");
            break;
        }
        state.SetIterationTime(times.openMs / 1000);
        if (std::exchange(first, false)) {
            state.counters["open_ms_first"] = times.openMs;
            state.counters["stall_ms_first"] = times.stallMs;
        }
        sum.openMs += times.openMs;
        sum.drawnMs += times.drawnMs;
        sum.startCallsMs += times.startCallsMs;
        sum.stallMs += times.stallMs;
        worst.openMs = std::max(worst.openMs, times.openMs);
        worst.stallMs = std::max(worst.stallMs, times.stallMs);
        state.PauseTiming();
        const std::int64_t stopStart = NowNs();
        page.StopAll();
        stopMs += ToMs(NowNs() - stopStart);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["open_ms"] = sum.openMs / runs;
    state.counters["open_ms_worst"] = worst.openMs;
    state.counters["drawn_ms"] = sum.drawnMs / runs;
    state.counters["start_calls_ms"] = sum.startCallsMs / runs;
    state.counters["stall_ms"] = sum.stallMs / runs;
    state.counters["stall_ms_worst"] = worst.stallMs;
    state.counters["stop_all_ms"] = stopMs / runs;
}

// The view opens first, so that a run of the whole file measures the
// process's first open (every render thread new) in open_ms_first.
BENCHMARK(BM_OpenView)
    ->ArgName("windows")
    ->Arg(64)
    ->Iterations(kOpenRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LiveFrames)
    ->ArgName("windows")
    ->Arg(16)
    ->Arg(64)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    // The client has drawn its main window's texts long before a view opens:
    // the font database is read by then.
    QFontMetrics(QApplication::font()).horizontalAdvance(QStringLiteral("Live View"));
    return corvane_bench::RunWithScratchData(argc, argv);
}
