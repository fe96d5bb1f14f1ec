// The mixed-target console's picture saver with 1920 x 1080 scenes, each
// capture cut out of its scene and re-encoded on the saver's worker:
//  - "paced": 200 captures a second for 5 s, queued as the cards queue them;
//    files_per_s is what reached the disk (goal: at least 100), dropped what
//    a full queue refused, max_additem_us the longest AddItem (goal: under
//    1 ms: the GUI thread never waits), with its percentiles and, apart from
//    the time the thread waited for a core, max_additem_cpu_us;
//  - "capacity": the worker flat out, a full queue at a time;
//  - "plain": a plain decode-crop-encode-write loop over the same scenes on
//    one thread, the yardstick; the saver's capacity should be at least half
//    of it. The summary at the end prints both and their ratio.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include "BenchMain.h"
#include "SmokeRun.h"
#include "ui/MainWindow/Title/Intelligent/MixedTargetAlarm/MixTargetSavePicMgr.h"

namespace {

using Corvane::MixTargetSavePicMgr;
using Corvane::MixTargetSavePicParam;
using Clock = std::chrono::steady_clock;
using corvane_bench::RealOrSmoke;

const int kScenes = RealOrSmoke(8, 2);
constexpr int kPerSecond = 200;
// Five seconds of captures; the smoke run's fifth of a second.
const int kPacedCaptures = RealOrSmoke(kPerSecond * 5, kPerSecond / 5);
// The capacity run's full queues, and the plain loop's files.
const int kCapacityRounds = RealOrSmoke(5, 1);
const int kCapacityQueue = RealOrSmoke(100, 20);
const int kPlainFiles = RealOrSmoke(500, 20);
// Where a body stands in the scene, in fractions.
constexpr float kCut[4] = {0.40f, 0.30f, 0.10f, 0.40f};

struct Results
{
    double pacedFilesPerSecond = 0;
    double capacityFilesPerSecond = 0;
    double plainFilesPerSecond = 0;
} g_results;

QByteArray Jpeg(const QImage& image, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A scene with the detail of a camera picture, so that it encodes to the
// size a device sends (some hundred KiB).
QByteArray Scene(int seed)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 1080);
    sky.setColorAt(0, QColor(90 + seed * 10, 120, 160));
    sky.setColorAt(1, QColor(60, 70, 50 + seed * 10));
    painter.fillRect(image.rect(), sky);
    std::mt19937 random{std::uint32_t(seed)};
    std::uniform_int_distribution<int> x(0, 1900), y(0, 1060), side(4, 180), tone(0, 255);
    for (int i = 0; i < 3000; ++i)
        painter.fillRect(x(random), y(random), side(random), side(random) / 2,
                         QColor(tone(random), tone(random), tone(random), 140));
    painter.end();
    return Jpeg(image, 85);
}

const std::vector<QByteArray>& Scenes()
{
    static const std::vector<QByteArray> scenes = [] {
        std::vector<QByteArray> made;
        for (int i = 0; i < kScenes; ++i)
            made.push_back(Scene(i));
        return made;
    }();
    return scenes;
}

MixTargetSavePicParam Capture(const QByteArray& scene, int n)
{
    MixTargetSavePicParam param;
    param.strFolderName = QStringLiteral("Camera %1").arg(n % 4);
    param.strFileName = QStringLiteral("Human_Sub_20261219220000_%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
    param.pPicBuf = reinterpret_cast<const unsigned char*>(scene.constData());
    param.dwPicLen = std::uint32_t(scene.size());
    param.fX = kCut[0];
    param.fY = kCut[1];
    param.fWidth = kCut[2];
    param.fHeight = kCut[3];
    return param;
}

// The calling thread's own CPU time: AddItem's cost without the time the
// thread spent waiting for a core on a loaded machine.
double ThreadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

std::unique_ptr<MixTargetSavePicMgr> Saver(const QString& root)
{
    auto saver = std::make_unique<MixTargetSavePicMgr>();
    saver->SetPicPath(root);
    saver->SetSavePic(true);
    return saver;
}

void BM_SaverPaced(benchmark::State& state)
{
    const std::vector<QByteArray>& scenes = Scenes();
    for (auto _ : state) {
        QTemporaryDir root;
        auto saver = Saver(root.path());
        const auto step = std::chrono::microseconds(1000000 / kPerSecond);
        std::vector<double> took;
        double longestCpu = 0;
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < kPacedCaptures; ++n) {
            std::this_thread::sleep_until(start + step * n);
            const MixTargetSavePicParam capture = Capture(scenes[std::size_t(n % kScenes)], n);
            const double cpuBefore = ThreadCpuMicroseconds();
            const Clock::time_point before = Clock::now();
            saver->AddItem(capture);
            took.push_back(std::chrono::duration<double, std::micro>(Clock::now() - before).count());
            longestCpu = std::max(longestCpu, ThreadCpuMicroseconds() - cpuBefore);
        }
        saver->Flush();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const auto written = double(saver->GetCount(MixTargetSavePicMgr::Outcome::Written));
        g_results.pacedFilesPerSecond = written / seconds;
        state.counters["files_per_s"] = g_results.pacedFilesPerSecond;
        state.counters["dropped"] = double(saver->GetCount(MixTargetSavePicMgr::Outcome::Dropped));
        std::sort(took.begin(), took.end());
        state.counters["p50_additem_us"] = took[took.size() / 2];
        state.counters["p99_additem_us"] = took[took.size() * 99 / 100];
        state.counters["max_additem_us"] = took.back();
        state.counters["max_additem_cpu_us"] = longestCpu;
        state.counters["additem_over_1ms"] = double(took.end() - std::upper_bound(took.begin(), took.end(), 1000.0));
    }
}
BENCHMARK(BM_SaverPaced)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_SaverCapacity(benchmark::State& state)
{
    const std::vector<QByteArray>& scenes = Scenes();
    for (auto _ : state) {
        QTemporaryDir root;
        auto saver = Saver(root.path());
        const Clock::time_point start = Clock::now();
        for (int round = 0; round < kCapacityRounds; ++round) {
            for (int n = 0; n < kCapacityQueue; ++n)
                saver->AddItem(Capture(scenes[std::size_t(n % kScenes)], round * kCapacityQueue + n));
            saver->Flush();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        g_results.capacityFilesPerSecond = double(saver->GetCount(MixTargetSavePicMgr::Outcome::Written)) / seconds;
        state.counters["files_per_s"] = g_results.capacityFilesPerSecond;
        state.counters["dropped"] = double(saver->GetCount(MixTargetSavePicMgr::Outcome::Dropped));
    }
}
BENCHMARK(BM_SaverCapacity)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_PlainLoop(benchmark::State& state)
{
    const std::vector<QByteArray>& scenes = Scenes();
    for (auto _ : state) {
        QTemporaryDir root;
        const Clock::time_point start = Clock::now();
        for (int n = 0; n < kPlainFiles; ++n) {
            QImage scene;
            scene.loadFromData(scenes[std::size_t(n % kScenes)]);
            const QImage cut = scene.copy(int(float(scene.width()) * kCut[0]), int(float(scene.height()) * kCut[1]),
                                          int(float(scene.width()) * kCut[2]), int(float(scene.height()) * kCut[3]));
            const QByteArray encoded = Jpeg(cut, 50);
            QFile file(root.filePath(QStringLiteral("%1.jpg").arg(n)));
            file.open(QIODevice::WriteOnly);
            file.write(encoded);
        }
        g_results.plainFilesPerSecond = kPlainFiles / std::chrono::duration<double>(Clock::now() - start).count();
        state.counters["files_per_s"] = g_results.plainFilesPerSecond;
    }
}
BENCHMARK(BM_PlainLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv, {}, [] {
        std::printf("saver at 200/s: %.1f files/s; saver flat out: %.1f files/s; plain loop: %.1f files/s; "
                    "saver / plain = %.2f\n",
                    g_results.pacedFilesPerSecond, g_results.capacityFilesPerSecond, g_results.plainFilesPerSecond,
                    g_results.plainFilesPerSecond > 0 ? g_results.capacityFilesPerSecond / g_results.plainFilesPerSecond
                                                      : 0.0);
    });
}
