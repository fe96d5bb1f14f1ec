// Target-capture pictures into the target-capture alarm page at 20 and 200
// pictures a second for 60 seconds of simulated time, every alarm of the
// camera shown in window 0 with one picture, a capture or a match in an
// even mix that no drop pattern of the queue lines up with.
// Simulated time goes in steps of the page's 50 ms timer: a step's alarms
// arrive as the client controller hands them out (their bytes gone right
// after), the running slides move on by 50 ms, and the timer ticks once.
// Reported:
// - "longest_queue": the queue's longest length (bounded, oldest dropped);
// - "dropped": the pictures the bounded queue dropped;
// - "longest_gui_stall_ms": the longest the GUI thread went without a tick of
//   a zero timer, over a step's arrivals and its tick (goal: under 50 ms);
// - "snap_history", "match_history": the history lengths at the end (100 at most);
// - "rss_growth_kib": resident memory grown from the 10th to the 60th second:
//   flat when neither the queue nor the histories grow without bound.
#include <algorithm>
#include <cstdint>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QParallelAnimationGroup>

#include "BenchWidgets.h"
#include "StallMeter.h"
#include "support/ResidentMemory.h"
#include "ui/MainWindow/Title/Intelligent/AlarmHumanSnap/AlarmHumanSnapPageFixture.h"

namespace {

using namespace face_contrast_page_test;

constexpr int kSimulatedSeconds = 60;
constexpr int kWarmUpSeconds = 10;
constexpr int kStepMs = Corvane::CAlarmHumanSnapDlg::kAlarmIntervalMs;
constexpr int kStepsPerSecond = 1000 / kStepMs;

class CTargetCaptureBurstSite : public CAlarmHumanSnapPageFixture
{
public:
    void Begin()
    {
        SetUp();
        Snap().EnableFunction(true);
        Watch(0, "Roof");
    }
    void End() { TearDown(); }
    void TestBody() override {}

    // One step of simulated time for the running slides, then the timer's tick.
    void Step()
    {
        for (const Corvane::CAlarmCardStrip* strip : {&Snap().SnapStrip(), &Snap().MatchStrip()}) {
            QParallelAnimationGroup* slide = strip->Slide();
            if (slide->state() == QAbstractAnimation::Running)
                slide->setCurrentTime(std::min(slide->duration(), slide->currentTime() + kStepMs));
        }
        QMetaObject::invokeMethod(Snap().findChild<QTimer*>(QStringLiteral("m_pAlarmTimer")), "timeout",
                                  Qt::DirectConnection);
    }

    using CAlarmHumanSnapPageFixture::Cam;
    using CAlarmHumanSnapPageFixture::Capture;
    using CAlarmHumanSnapPageFixture::Emit;
    using CAlarmHumanSnapPageFixture::Snap;
};

void BM_TargetCaptureBurst(benchmark::State& state)
{
    const int perSecond = int(state.range(0));
    CTargetCaptureBurstSite site;
    site.Begin();
    const ClientAlarmEventRecord capture = CTargetCaptureBurstSite::Capture(CTargetCaptureBurstSite::Cam("Roof"), {false});
    const ClientAlarmEventRecord match = CTargetCaptureBurstSite::Capture(CTargetCaptureBurstSite::Cam("Roof"), {true});
    corvane_bench::CStallMeter stalls;
    int longestQueue = 0;
    long residentAfterWarmUp = 0;
    for (auto _ : state) {
        stalls.Start();
        int sent = 0;
        for (int step = 0; step < kSimulatedSeconds * kStepsPerSecond; ++step) {
            const int due = int(std::int64_t(step + 1) * perSecond / kStepsPerSecond);
            for (; sent < due; ++sent) {
                CTargetCaptureBurstSite::Emit(((std::uint32_t(sent) * 2654435761U) >> 16) & 1 ? match : capture);
                longestQueue = std::max(longestQueue, site.Snap().QueueSize());
            }
            site.Step();
            QApplication::processEvents();
            if (step + 1 == kWarmUpSeconds * kStepsPerSecond)
                residentAfterWarmUp = corvane_bench::ResidentKiB();
        }
        stalls.Stop();
    }
    state.counters["longest_queue"] = longestQueue;
    state.counters["dropped"] = double(site.Snap().QueueDrops());
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["snap_history"] = site.Snap().SnapStrip().HistoryCards().size();
    state.counters["match_history"] = site.Snap().MatchStrip().HistoryCards().size();
    state.counters["rss_growth_kib"] = double(corvane_bench::ResidentKiB() - residentAfterWarmUp);
    state.SetItemsProcessed(state.iterations() * perSecond * kSimulatedSeconds);
    site.End();
}

BENCHMARK(BM_TargetCaptureBurst)->Arg(20)->Arg(200)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
