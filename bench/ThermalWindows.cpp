// Sixteen video windows of thermal cameras at 25 frames a second, first
// without and then with the temperature display on, in the same run: each
// frame then brings a thermometry block to its window on the render thread,
// read into region outlines that travel to the GUI thread, and the measuring
// regions are painted over the picture.
//
// "cpu_off" and "cpu_on" are the process's CPU cores used in each half and
// "cpu_ratio" the second over the first; "frames_per_s" the frames drawn by
// all windows a second with the display on; "queue_ms" how long a posted
// event waited behind the deliveries at the end of the run (a backlog that
// grows would make it grow); "stall_ms" the longest the GUI thread kept a
// 0 ms timer waiting afterwards, the display still on.
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QTimer>

#include "../tests/CorvaPlayWindow/controller/LiveView/LiveViewControllerFixture.h"
#include "BenchWidgets.h"
#include "CorvaPlayWindow/ui/PlayWindow/StreamPlayWindow.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/LiveViewBenchClient.h"

namespace {

using corvane_bench::RealOrSmoke;

const int kWindows = RealOrSmoke(16, 4);
constexpr unsigned int kFirstID = 3000;
const int kWarmUpMs = RealOrSmoke(1000, 100);
const int kHalfMs = RealOrSmoke(4000, 300);
const int kStallMs = RealOrSmoke(2000, 200);

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds()
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void RunEvents(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The CPU cores the process used while the GUI thread ran its events.
double CoresOver(int milliseconds)
{
    const double cpu = CpuSeconds();
    const double wall = WallSeconds();
    RunEvents(milliseconds);
    return (CpuSeconds() - cpu) / (WallSeconds() - wall);
}

// How long an event posted now waits for its turn.
double QueueMs()
{
    const double posted = WallSeconds();
    double ran = posted;
    QEventLoop loop;
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            ran = WallSeconds();
            loop.quit();
        },
        Qt::QueuedConnection);
    loop.exec();
    return (ran - posted) * 1000;
}

std::atomic<long> g_frames{0};

void CountFrame(int /*port*/, void* /*painter*/, void* /*user*/)
{
    ++g_frames;
}

// A recorder of thermal channels streaming 704 x 576 at 25 frames a second,
// each with an area, a line and a point region, and the operator's client controller.
class CThermalSite
{
public:
    CThermalSite()
    {
        simsite::CSite& site = *simsite::CSite::Instance();
        site.Reset();
        simsite::DeviceInfo recorder;
        recorder.guid = "BENCH-THERM";
        recorder.loginID = live_view_test::kLoginID;
        for (int channel = 1; channel <= kWindows; ++channel) {
            const std::string guid = "BENCH-TCAM-" + std::to_string(channel);
            recorder.channels.push_back({guid, channel, "Boiler"});
            simsite::ThermalChannelInfo thermal;
            thermal.channel = {recorder.guid, channel};
            thermal.regions = {{1, {{100, 100}, {500, 100}, {500, 500}, {100, 500}}, 20, 40, 30, 20},
                               {2, {{600, 700}, {900, 650}}, 21, 25, 23, 0},
                               {3, {{700, 300}}, 0, 0, 41.5f, 0}};
            site.Thermal().SetChannel(thermal);
            const unsigned int id = kFirstID + unsigned(channel - 1);
            m_host.cameras[id] = std::make_unique<live_view_test::CCamera>(
                live_view_test::CameraRecord(id, "Boiler", guid.c_str(), channel));
        }
        m_bReady = site.AddDevice(recorder);
        simsite::ChannelMedia media;
        media.mainStream = {25, 704, 576, 1024};
        media.subStream = {25, 704, 576, 1024};
        site.Media().SetDefault(media);
        m_client.Init();
    }

    ~CThermalSite()
    {
        m_client.Close();
        simsite::CSite::Instance()->Reset();
    }

    CThermalSite(const CThermalSite&) = delete;
    CThermalSite& operator=(const CThermalSite&) = delete;

    bool Ready() const { return m_bReady; }
    live_view_test::CHost& Host() { return m_host; }

private:
    corvane_bench::CLiveViewBenchClient m_client;
    live_view_test::CHost m_host;
    bool m_bReady = false;
};

void BM_TemperatureDisplay(benchmark::State& state)
{
    CThermalSite site;
    if (!site.Ready()) {
        state.SkipWithError("the site refused the recorder");
        return;
    }
    QWidget page;
    auto* layout = new QGridLayout(&page);
    std::vector<CStreamPlayWindow*> windows;
    QList<CLiveViewMenuMgr::LiveViewActionType> actions = {CLiveViewMenuMgr::ActionTemperatureDisplay};
    QList<CorvaPlayWindow::PlaybackMenuParam::PlaybackActionType> playback;
    for (int i = 0; i < kWindows; ++i) {
        windows.push_back(new CStreamPlayWindow(actions, playback, &site.Host(), nullptr, &page));
        layout->addWidget(windows.back(), i / 4, i % 4);
    }
    page.resize(1600, 900);
    page.show();
    for (int i = 0; i < kWindows; ++i) {
        windows[i]->StartLiveView(kFirstID + unsigned(i), Livecore::CBasePreview::kSubStream);
        windows[i]->GetLiveViewController()->GetPreview()->RegisterDrawFun(&CountFrame, nullptr);
    }
    RunEvents(kWarmUpMs);
    double off = 0, on = 0, frames = 0, queue = 0, stall = 0;
    for (auto _ : state) {
        for (CStreamPlayWindow* window : windows)
            window->SetEnableShowTherData(false);
        off = CoresOver(kHalfMs);
        for (CStreamPlayWindow* window : windows)
            window->SetEnableShowTherData(true);
        RunEvents(kWarmUpMs);
        const long before = g_frames;
        on = CoresOver(kHalfMs);
        frames = double(g_frames - before) / (kHalfMs / 1000.0);
        queue = QueueMs();
        // Apart from the CPU halves: the meter's 0 ms timer keeps the GUI thread busy.
        corvane_bench::CStallMeter stalls;
        stalls.Start();
        RunEvents(kStallMs);
        stalls.Stop();
        stall = stalls.LongestMs();
        state.SetIterationTime((2.0 * kHalfMs + kStallMs) / 1000);
    }
    for (CStreamPlayWindow* window : windows) {
        window->GetLiveViewController()->GetPreview()->RegisterDrawFun(nullptr, nullptr);
        window->StopLiveView();
    }
    state.counters["cpu_off"] = off;
    state.counters["cpu_on"] = on;
    state.counters["cpu_ratio"] = off > 0 ? on / off : 0;
    state.counters["frames_per_s"] = frames;
    state.counters["queue_ms"] = queue;
    state.counters["stall_ms"] = stall;
}

BENCHMARK(BM_TemperatureDisplay)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
