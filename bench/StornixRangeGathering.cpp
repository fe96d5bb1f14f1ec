// The address-range mode of the add-channel dialog over 256 addresses of
// which one in ten answers nobody, each device taking 50 ms to log in. Goals:
// the whole range within 10 % of the summed device time, the GUI thread
// never held for 50 ms or more while the login thread works.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <QApplication>
#include <QEventLoop>
#include <QStandardItemModel>

#include "BenchMain.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "ui/Stornix/LoginDevThread.h"

namespace {

const int kAddresses = corvane_bench::RealOrSmoke(256, 16);
constexpr int kLoginMs = 50;

QString Address(int i)
{
    return QStringLiteral("10.1.%1.%2").arg(i / 256).arg(i % 256);
}

// Every tenth address has no device; the others are one-channel cameras.
int BuildSite()
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    int devices = 0;
    for (int i = 0; i < kAddresses; ++i) {
        if (i % 10 == 9)
            continue;
        const std::string guid = "RANGE-" + std::to_string(i);
        simsite::DeviceInfo camera{guid, guid, Address(i).toStdString(), 8000, 1};
        camera.added = false;
        camera.channels = {{"", 1, "Camera"}};
        site.AddDevice(camera);
        site.SetLoginAnswer(guid, {kLoginMs, false});
        ++devices;
    }
    return devices;
}

void BM_RangeGathering(benchmark::State& state)
{
    const int devices = BuildSite();
    QStringList addresses;
    for (int i = 0; i < kAddresses; ++i)
        addresses << Address(i);
    double wallMs = 0;
    double stallMs = 0;
    for (auto _ : state) {
        QStandardItemModel model;
        corvane_bench::CStallMeter meter;
        CLoginDevThread thread(&model, addresses, QStringLiteral("admin"), QStringLiteral("x"), 8000);
        QEventLoop loop;
        QObject::connect(&thread, &CLoginDevThread::SignalOver, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        const auto start = std::chrono::steady_clock::now();
        meter.Start();
        thread.start();
        loop.exec();
        meter.Stop();
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        stallMs = std::max(stallMs, meter.LongestMs());
        thread.wait();
        if (model.rowCount() != kAddresses)
            state.SkipWithError("a row is missing");
    }
    const double summed = static_cast<double>(devices) * kLoginMs;
    const double each = wallMs / static_cast<double>(state.iterations());
    state.counters["range_ms"] = each;
    state.counters["summed_device_ms"] = summed;
    state.counters["of_summed"] = each / summed;
    state.counters["longest_gui_stall_ms"] = stallMs;
    std::printf("range of %d addresses: %.0f ms, summed device time %.0f ms (%.1f %% over, goal 10 %%), "
                "longest GUI stall %.1f ms (goal < 50 ms)\n",
                kAddresses, each, summed, 100.0 * (each - summed) / summed, stallMs);
}
BENCHMARK(BM_RangeGathering)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv);
}
