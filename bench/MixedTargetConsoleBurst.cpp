// Mixed-target alarms into the console at 1, 20 and 200 alarms a second for
// 60 seconds of simulated time. Each alarm carries a face, a body and a
// vehicle with their pictures (320 x 180 JPEG scenes, cut-outs), of the one
// camera the console previews. A simulated second's alarms are posted to
// the data controller's queue at once, as a device's burst reaches it; the
// GUI thread then drains them. Reported:
// - "display_lag_ms": the longest time from a second's first alarm being
//   posted to the cards of its last alarm being on screen;
// - "longest_gui_stall_ms": the longest the GUI thread went without a tick
//   of a zero timer (goal: under 50 ms);
// - "face_cards", "human_cards", "vehicle_cards": the lists' lengths at the
//   end (capped at 50 each); "face_counter": the faces counted (every alarm's);
// - "rss_growth_kib": resident memory grown from the 50th to the 60th second,
//   the lists full at every rate: flat when neither the lists nor the queued
//   cards grow without bound.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "BenchWidgets.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "StallMeter.h"
#include "support/ResidentMemory.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixedTargetConsoleFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace mixed_target_console_test;

constexpr int kSimulatedSeconds = 60;
// By then the lists are full at every rate.
constexpr int kWarmUpSeconds = 50;

QByteArray ConsoleBurstJpeg(int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(width / 4, height / 4, width / 2, height / 2, Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

void PointAt(corvane::AlarmPictureBufferInfo& picture, const QByteArray& bytes)
{
    picture.pPicBuffer = bytes.constData();
    picture.nPicLen = std::uint32_t(bytes.size());
}

// The console over the console tests' site, previewing Roof.
class CConsoleBurstSite : public CMixedTargetConsoleFixture
{
public:
    void Begin()
    {
        SetUp();
        DoubleClick("Roof");
    }
    void End() { TearDown(); }
    void TestBody() override {}

    // One alarm of the previewed camera, queued as the alarm center queues it.
    void Post(const IntelAlarmInfoStruct& info)
    {
        Dataloom::ClientAlarmEventRecord record;
        record.action = Dataloom::ClientAlarmEventRecord::AlarmPulse;
        record.alarmType = kMultiTargetAlarm;
        // Not a channel's own alarm: the controller takes the linked camera.
        record.linkCameraID = Cam("Roof");
        record.intelInfo = info;
        m_client->PostClientAlarmEvent(record);
    }

    bool Drained() const { return m_client->GetClientAlarmEventQueue().GetWaitingCount() == 0; }

    using CMixedTargetConsoleFixture::CardCount;
    using CMixedTargetConsoleFixture::Console;
    using CMixedTargetConsoleFixture::Counter;
};

void BM_MixedTargetConsoleBurst(benchmark::State& state)
{
    const int perSecond = int(state.range(0));
    // The alarm layer's bytes: they outlive every alarm that points at them.
    const QByteArray scene = ConsoleBurstJpeg(320, 180, QColor(40, 60, 90));
    const QByteArray cutOut = ConsoleBurstJpeg(64, 96, QColor(90, 60, 40));
    IntelAlarmInfoStruct alarm = Alarm();
    alarm.vecFaceInfo.resize(1);
    PointAt(alarm.vecFaceInfo[0].struBackgroundPic, scene);
    PointAt(alarm.vecFaceInfo[0].struFacePic, cutOut);
    alarm.vecHumanInfo.resize(1);
    PointAt(alarm.vecHumanInfo[0].struBackgroundPic, scene);
    PointAt(alarm.vecHumanInfo[0].struHumanPic, cutOut);
    alarm.vecVehicleInfo.resize(1);
    PointAt(alarm.vecVehicleInfo[0].struBackgroundPic, scene);
    PointAt(alarm.vecVehicleInfo[0].struVehiclePic, cutOut);
    alarm.vecVehicleInfo[0].strPlateNo = "B12345";

    CConsoleBurstSite site;
    site.Begin();
    corvane_bench::CStallMeter stalls;
    double lagMs = 0;
    long residentAfterWarmUp = 0;
    for (auto _ : state) {
        stalls.Start();
        for (int second = 0; second < kSimulatedSeconds; ++second) {
            const Clock::time_point posted = Clock::now();
            for (int n = 0; n < perSecond; ++n)
                site.Post(alarm);
            // The event loop runs until the second's cards are all on screen.
            while (!site.Drained() || site.Console().HasPendingCards())
                QApplication::processEvents();
            lagMs = std::max(lagMs, std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
            if (second + 1 == kWarmUpSeconds)
                residentAfterWarmUp = corvane_bench::ResidentKiB();
        }
        stalls.Stop();
    }
    state.counters["display_lag_ms"] = lagMs;
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["face_cards"] = site.CardCount(kFaceCards);
    state.counters["human_cards"] = site.CardCount(kHumanCards);
    state.counters["vehicle_cards"] = site.CardCount(kVehicleCards);
    state.counters["face_counter"] = site.Counter("labelFace").toDouble();
    state.counters["rss_growth_kib"] = double(corvane_bench::ResidentKiB() - residentAfterWarmUp);
    state.SetItemsProcessed(state.iterations() * perSecond * kSimulatedSeconds);
    site.End();
}

BENCHMARK(BM_MixedTargetConsoleBurst)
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
