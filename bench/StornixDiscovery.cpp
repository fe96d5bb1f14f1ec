// LAN discovery of the add-channel dialog over a large network: 500 devices of
// 16 channels each (8,000 rows). Goals: an online report applied in under
// 2 ms, an offline report with the renumbering in under 5 ms, each at most
// twice a plain insert of the same 16 rows into a table of the same size,
// measured in the same run and printed as the reference.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QStandardItemModel>

#include "BenchMain.h"
#include "SmokeRun.h"
#include "ui/Stornix/DOVRAItemModel.h"
#include "ui/Stornix/DovraEvent.h"
#include "ui/Stornix/DovraFeed.h"

namespace {

const int kDevices = corvane_bench::RealOrSmoke(500, 50);
constexpr int kChannels = 16;

Corvane::tagDovraDeviceInfoV20 Device(int index)
{
    Corvane::tagDovraDeviceInfoV20 device{};
    std::snprintf(device.szSerialNumber, sizeof device.szSerialNumber, "IPC-BENCH-%05d", index);
    std::snprintf(device.szIPv4Address, sizeof device.szIPv4Address, "10.%d.%d.%d", index / 65536 % 256,
                  index / 256 % 256, index % 256);
    std::snprintf(device.szDeviceDescription, sizeof device.szDeviceDescription, "IPC-B16");
    device.dwPort = 8000;
    device.dwChannelNumber = kChannels;
    device.dwDeviceType = 31;
    return device;
}

std::unique_ptr<Corvane::CDovraFeed> FullFeed()
{
    auto feed = std::make_unique<Corvane::CDovraFeed>();
    for (int i = 0; i < kDevices; ++i)
        feed->OnDeviceOnline(Device(i));
    return feed;
}

// The report as the library's callback hands it to the feed.
void Apply(Corvane::CDovraFeed& feed, const Corvane::tagDovraDeviceInfoV20& device, int operation)
{
    feed.TakeReport({device, operation});
}

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The same 16 rows of eight cells appended plainly to a model of 8,000 rows.
double PlainInsertMs()
{
    CDOVRAItemModel model(nullptr);
    for (int i = 0; i < kDevices * kChannels; ++i) {
        QList<QStandardItem*> row;
        for (int column = 0; column < 8; ++column)
            row << new QStandardItem(QStringLiteral("cell"));
        model.appendRow(row);
    }
    const auto start = std::chrono::steady_clock::now();
    for (int channel = 1; channel <= kChannels; ++channel) {
        QList<QStandardItem*> row;
        for (int column = 0; column < 8; ++column)
            row << new QStandardItem(QString::number(channel));
        model.appendRow(row);
    }
    return Ms(std::chrono::steady_clock::now() - start);
}

void Count(benchmark::State& state, const char* what, double totalMs, double goalMs)
{
    const double each = totalMs / static_cast<double>(state.iterations());
    double plain = 0;
    for (int i = 0; i < 5; ++i)
        plain += PlainInsertMs();
    plain /= 5;
    state.counters["report_ms"] = each;
    state.counters["goal_ms"] = goalMs;
    state.counters["plain_insert_ms"] = plain;
    state.counters["of_plain_insert"] = each / plain;
    std::printf("%s: %.3f ms a report (goal %.1f ms), plain insert of the same rows %.3f ms, ratio %.2f (goal 2)\n",
                what, each, goalMs, plain, each / plain);
}

void BM_OnlineReport(benchmark::State& state)
{
    const std::unique_ptr<Corvane::CDovraFeed> feed = FullFeed();
    const Corvane::tagDovraDeviceInfoV20 extra = Device(kDevices);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Apply(*feed, extra, Corvane::kDovraOnline);
        total += Ms(std::chrono::steady_clock::now() - start);
        state.PauseTiming();
        Apply(*feed, extra, Corvane::kDovraOffline);
        state.ResumeTiming();
    }
    Count(state, "online report", total, 2);
}
BENCHMARK(BM_OnlineReport)->Unit(benchmark::kMillisecond);

// A device in the middle goes: its rows go and all after them are renumbered.
void BM_OfflineReportWithRenumbering(benchmark::State& state)
{
    const std::unique_ptr<Corvane::CDovraFeed> feed = FullFeed();
    int next = kDevices / 2;
    double total = 0;
    for (auto _ : state) {
        const Corvane::tagDovraDeviceInfoV20 leaving = Device(next++ % kDevices);
        const auto start = std::chrono::steady_clock::now();
        Apply(*feed, leaving, Corvane::kDovraOffline);
        total += Ms(std::chrono::steady_clock::now() - start);
        state.PauseTiming();
        Apply(*feed, leaving, Corvane::kDovraOnline);
        state.ResumeTiming();
    }
    Count(state, "offline report with renumbering", total, 5);
}
BENCHMARK(BM_OfflineReportWithRenumbering)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv);
}
