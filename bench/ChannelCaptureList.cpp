// The import page's capture list at site scale: 256 recorders of 64 channels,
// the captures of every second recorder on disk and those of the others
// asked and not yet come (8,192 channels waiting), over the device plug-ins
// and the simulated site.
//
// "tick_ms" is one capture tick (the list's 500 ms timer's work: every
// channel of every waiting recorder looked at); goal under 5 ms. "walk_ms"
// is a plain walk of the same rows in the same run (each waiting recorder's
// row found and its channels' capture roles read); "of_walk" is tick_ms over
// walk_ms, at most 2. "rss_growth_kib" is the resident memory gained over
// 1,200 ticks (10 minutes of the timer), which must stay flat.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMetaObject>
#include <QTimer>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/ItemDataRole.h"
#include "Dataloom/DataItemRole.h"
#include "DevicePlugins/SiteCapture.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "support/ResidentMemory.h"
#include "tests/ui/Public/PublicWidget/ResourceSiteTest.h"
#include "ui/Public/PublicWidget/EncodeDeviceCombinationModel.h"
#include "ui/ResourceManage/ChannelCaptureList.h"

namespace {

const int kRecorders = corvane_bench::RealOrSmoke(256, 16);
constexpr int kChannels = 64;
const int kTicksIn10Minutes = corvane_bench::RealOrSmoke(1200, 60);

std::string RecorderGUID(int recorder)
{
    return "REC-CAP-" + std::to_string(recorder);
}

class CCaptureListSite : public corvane::test::ResourceSiteTest
{
public:
    bool Start()
    {
        SetUp();
        for (int recorder = 0; recorder < kRecorders; ++recorder) {
            simsite::DeviceInfo device;
            device.guid = RecorderGUID(recorder);
            device.name = "Capture Recorder " + std::to_string(recorder);
            device.loginID = 1000 + recorder;
            for (int number = 1; number <= kChannels; ++number)
                device.channels.push_back({"", number, "Cam" + std::to_string(number)});
            if (!Site().AddDevice(device))
                return false;
        }
        return true;
    }
    void Stop() { TearDown(); }
    static void HoldCaptures(const std::string& channelGUID) { Site().HoldCaptures(channelGUID, true); }

private:
    void TestBody() override {}
};

double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// What a tick reads, without the list: each waiting recorder's row found by
// scanning, and its channels' capture roles.
int PlainWalk(const QAbstractItemModel& model)
{
    int awaited = 0;
    for (int recorder = 0; recorder < kRecorders; recorder += 2) {
        const QString guid = QString::fromStdString(RecorderGUID(recorder));
        QModelIndex device;
        for (int row = 0; row < model.rowCount() && !device.isValid(); ++row) {
            if (model.index(row, 0).data(CorvaGUIToolkit::DeviceGUIDRole).toString() == guid)
                device = model.index(row, 0);
        }
        for (int channel = 0; channel < model.rowCount(device); ++channel)
            awaited += model.index(channel, 0, device).data(Dataloom::CapturePathRole).isValid() ? 0 : 1;
    }
    return awaited;
}

// The model and the list give their channel copies back before the site's
// plug-ins go.
void MeasureTicks(benchmark::State& state)
{
    CEncodeDeviceCombinationModel model(nullptr, {false, true, true});
    // Every second recorder has its captures on disk; the others' are asked and held.
    QImage picture(96, 54, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex device = model.index(row, 0);
        const std::string guid = device.data(CorvaGUIToolkit::DeviceGUIDRole).toString().toStdString();
        if (guid.rfind("REC-CAP-", 0) != 0)
            continue;
        const bool waiting = std::stoi(guid.substr(8)) % 2 == 0;
        for (int channel = 0; channel < model.rowCount(device); ++channel) {
            const std::string channelGUID =
                model.index(channel, 0, device).data(Dataloom::ChannelGUIDRole).toString().toStdString();
            const QString path = QString::fromStdString(DevicePlugins::CapturePathOf(channelGUID));
            if (waiting) {
                CCaptureListSite::HoldCaptures(channelGUID);
            } else {
                QDir().mkpath(QFileInfo(path).path());
                picture.save(path, "JPG");
            }
        }
    }
    CChannelCaptureList list(nullptr);
    list.SetDeviceModel(&model);
    if (!list.CaptureTimer()->isActive() || PlainWalk(model) != kRecorders / 2 * kChannels) {
        state.SkipWithError("the waiting recorders are not pending");
        return;
    }
    double tickMs = 0;
    double walkMs = 0;
    int awaited = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QMetaObject::invokeMethod(&list, "OnLoadCaptureTimerOut");
        const double tick = MsSince(start);
        start = std::chrono::steady_clock::now();
        awaited = PlainWalk(model);
        walkMs += MsSince(start);
        tickMs += tick;
        state.SetIterationTime(tick / 1000.0);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["tick_ms"] = tickMs / iterations;
    state.counters["walk_ms"] = walkMs / iterations;
    state.counters["of_walk"] = walkMs > 0 ? tickMs / walkMs : 0;
    state.counters["awaited"] = awaited;

    const long before = corvane_bench::ResidentKiB();
    for (int tick = 0; tick < kTicksIn10Minutes; ++tick)
        QMetaObject::invokeMethod(&list, "OnLoadCaptureTimerOut");
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - before);
    if (!list.CaptureTimer()->isActive())
        state.SkipWithError("the list stopped waiting while captures were held");
}

void BM_CaptureTick(benchmark::State& state)
{
    CCaptureListSite site;
    if (site.Start())
        MeasureTicks(state);
    else
        state.SkipWithError("the site's recorders did not come up");
    site.Stop();
}
BENCHMARK(BM_CaptureTick)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(corvane_bench::RealOrSmoke(50, 5));

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
