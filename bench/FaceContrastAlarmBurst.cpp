// Face-comparison alarms into the face-comparison alarm page at 1, 20 and
// 200 alarms a second for 60 seconds of simulated time. Each alarm carries a
// captured face and a library face (JPEGs) of one camera. Simulated time
// goes in steps of the page's 100 ms timer: a step's alarms arrive as the
// client controller hands them out, the running slides move on by 100 ms,
// and the timer ticks once. Reported:
// - "display_lag_ms": the longest simulated time, to the step, from an
//   alarm's arrival to its cards (alarms dropped from a full queue are not
//   shown and not counted);
// - "longest_queue": the comparison queue's longest length (bounded);
// - "dropped": the alarms the bounded queue dropped;
// - "longest_gui_stall_ms": the longest the GUI thread went without a tick of
//   a zero timer, over a step's arrivals and its tick (goal: under 50 ms);
// - "snap_history", "contrast_history": the history lengths at the end
//   (capped at 100 each);
// - "rss_growth_kib": resident memory grown from the 10th to the 60th second:
//   flat when neither the queues nor the histories grow without bound.
#include <algorithm>
#include <cstdint>
#include <deque>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QParallelAnimationGroup>

#include "BenchWidgets.h"
#include "StallMeter.h"
#include "support/ResidentMemory.h"
#include "ui/MainWindow/Title/Intelligent/FaceComparisonAlarm/FaceContrastAlarmPageFixture.h"

namespace {

using namespace face_contrast_page_test;

constexpr int kSimulatedSeconds = 60;
constexpr int kWarmUpSeconds = 10;
constexpr int kStepMs = CAlameForFaceContrastDlg::kAlarmIntervalMs;
constexpr int kStepsPerSecond = 1000 / kStepMs;

// The page over the page tests' site, enabled, its timer ticked by the steps.
class CFaceContrastBurstSite : public CFaceContrastPageFixture
{
public:
    void Begin()
    {
        SetUp();
        Page().EnableFunction(true);
    }
    void End() { TearDown(); }
    void TestBody() override {}

    // The running slides move on by one step of simulated time.
    void AdvanceSlides()
    {
        for (const Corvane::CAlarmCardStrip* strip : {&Page().SnapStrip(), &Page().ContrastStrip()}) {
            QParallelAnimationGroup* slide = strip->Slide();
            if (slide->state() == QAbstractAnimation::Running)
                slide->setCurrentTime(std::min(slide->duration(), slide->currentTime() + kStepMs));
        }
    }

    using CFaceContrastPageFixture::Cam;
    using CFaceContrastPageFixture::Emit;
    using CFaceContrastPageFixture::Page;
    using CFaceContrastPageFixture::Pulse;
    using CFaceContrastPageFixture::Tick;
};

// The arrival times of the queued alarms, oldest first, following the page's
// queue: drops take the oldest, each tick shows the oldest.
class CLagMeter
{
public:
    void Arrived(std::int64_t nowMs, int queueSize, std::uint64_t drops)
    {
        m_arrivals.push_back(nowMs);
        Forget(drops);
        m_longestQueue = std::max(m_longestQueue, queueSize);
    }

    void Ticked(std::int64_t nowMs, int queueSize)
    {
        while (int(m_arrivals.size()) > queueSize) {
            m_longestLagMs = std::max(m_longestLagMs, nowMs - m_arrivals.front());
            m_arrivals.pop_front();
        }
    }

    std::int64_t LongestLagMs() const { return m_longestLagMs; }
    int LongestQueue() const { return m_longestQueue; }

private:
    void Forget(std::uint64_t drops)
    {
        for (; m_drops < drops; ++m_drops)
            m_arrivals.pop_front();
    }

    std::deque<std::int64_t> m_arrivals;
    std::uint64_t m_drops = 0;
    std::int64_t m_longestLagMs = 0;
    int m_longestQueue = 0;
};

void BM_FaceContrastAlarmBurst(benchmark::State& state)
{
    const int perSecond = int(state.range(0));
    CFaceContrastBurstSite site;
    site.Begin();
    const ClientAlarmEventRecord alarm =
        CFaceContrastBurstSite::Pulse(kFaceComparison, CFaceContrastBurstSite::Cam("Roof"), 2);
    corvane_bench::CStallMeter stalls;
    CLagMeter lag;
    long residentAfterWarmUp = 0;
    for (auto _ : state) {
        stalls.Start();
        int sent = 0;
        for (int step = 0; step < kSimulatedSeconds * kStepsPerSecond; ++step) {
            const std::int64_t nowMs = std::int64_t(step) * kStepMs;
            // The alarms whose arrival falls into this step, evenly spread.
            const int due = int(std::int64_t(step + 1) * perSecond / kStepsPerSecond);
            for (; sent < due; ++sent) {
                CFaceContrastBurstSite::Emit(alarm);
                lag.Arrived(nowMs, site.Page().ContrastQueueSize(), site.Page().ContrastQueueDrops());
            }
            site.AdvanceSlides();
            site.Tick();
            lag.Ticked(nowMs, site.Page().ContrastQueueSize());
            QApplication::processEvents();
            if (step + 1 == kWarmUpSeconds * kStepsPerSecond)
                residentAfterWarmUp = corvane_bench::ResidentKiB();
        }
        stalls.Stop();
    }
    state.counters["display_lag_ms"] = double(lag.LongestLagMs());
    state.counters["longest_queue"] = lag.LongestQueue();
    state.counters["dropped"] = double(site.Page().ContrastQueueDrops());
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["snap_history"] = site.Page().SnapStrip().HistoryCards().size();
    state.counters["contrast_history"] = site.Page().ContrastStrip().HistoryCards().size();
    state.counters["rss_growth_kib"] = double(corvane_bench::ResidentKiB() - residentAfterWarmUp);
    state.SetItemsProcessed(state.iterations() * perSecond * kSimulatedSeconds);
    site.End();
}

BENCHMARK(BM_FaceContrastAlarmBurst)
    ->Arg(1)
    ->Arg(20)
    ->Arg(200)
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
