// A device that reports the same picture again and again (an analysis alarm
// of a channel carries the picture of one fixed device time): the site's
// picture of one channel and seed asked again, against painting and encoding
// it afresh, as every report did before the site kept its newest pictures.
// Goal: asked again at least 20 times faster than afresh.
#include <cstdint>

#include <benchmark/benchmark.h>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>

#include "BenchWidgets.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureServer.h"

namespace {

constexpr std::int64_t kSeed = 1615107902;

simsite::CSite& SiteWithCamera()
{
    static simsite::CSite site;
    if (!site.FindDeviceByGUID("bench-camera")) {
        simsite::DeviceInfo camera{"bench-camera", "Lobby Camera", "10.0.0.21", 8000};
        camera.channels = {{"bench-channel", 1, "Lobby"}};
        site.AddDevice(camera);
    }
    return site;
}

void BM_SeededPictureAfresh(benchmark::State& state)
{
    simsite::CSite& site = SiteWithCamera();
    for (auto _ : state)
        benchmark::DoNotOptimize(simsite::JpegOf(simsite::SeededFrame(site, {"bench-camera", 1}, kSeed)));
}
BENCHMARK(BM_SeededPictureAfresh)->Unit(benchmark::kMicrosecond);

void BM_SeededPictureAskedAgain(benchmark::State& state)
{
    simsite::CSite& site = SiteWithCamera();
    for (auto _ : state)
        benchmark::DoNotOptimize(simsite::SeededPicture(site, {"bench-camera", 1}, kSeed));
}
BENCHMARK(BM_SeededPictureAskedAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QGuiApplication app(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv);
}
