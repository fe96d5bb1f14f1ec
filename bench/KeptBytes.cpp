// The memory the bounded keepers of the alarm pictures' way hold at their
// worst, and the disk the storage servers' pictures take:
// - the picture-URL forwarder with 40,000 URLs of 16 KiB that never meet
//   their begins (an alarm of many pictures, its begin lost);
// - the simulated storage servers with 1,000,000 empty pictures under
//   200-byte URLs, kept in memory;
// - the storage servers keeping pictures of 15 KB in files, as the demo site's
//   alarms upload them, with only their index in memory.
// "heap_mib" is what the allocator handed out and still holds for them once
// they are in, "disk_mib" what the files take as the bound counts them.
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

#include "SimulatedSite/KeptPictures.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "support/ResidentMemory.h"

namespace {

constexpr double kMiB = 1024.0 * 1024.0;

void BM_UrlForwarderLongUrls(benchmark::State& state)
{
    const std::string url(16 * 1024, 'u');
    const std::uint32_t count = corvane_bench::RealOrSmoke(40000u, 2000u);
    for (auto _ : state) {
        const std::size_t before = corvane_bench::PurgedHeapBytes();
        corvane::CAlarmUrlUploader forwarder;
        forwarder.InitAlarmUrlUploader();
        for (std::uint32_t i = 0; i < count; ++i)
            forwarder.PushAlarmUrl(i, 1, "{CHANNEL-GUID-OF-THE-CAMERA-0001}", url);
        state.counters["heap_mib"] = double(corvane_bench::PurgedHeapBytes() - before) / kMiB;
        state.counters["urls_kept"] = double(forwarder.WaitingUrlCount());
        forwarder.UninitAlarmUrlUploader();
    }
}

void BM_SiteEmptyPictures(benchmark::State& state)
{
    const std::string prefix = "http://192.0.2.40:8000/pictures/33/" + std::string(150, 'p');
    const int count = corvane_bench::RealOrSmoke(1000000, 20000);
    for (auto _ : state) {
        const std::size_t before = corvane_bench::PurgedHeapBytes();
        simsite::CSite site;
        for (int i = 0; i < count; ++i)
            site.StorePicture(prefix + std::to_string(1000000 + i) + ".jpeg", {});
        state.counters["heap_mib"] = double(corvane_bench::PurgedHeapBytes() - before) / kMiB;
        state.counters["pictures_kept"] = double(site.Pictures().Count());
    }
}

void BM_SitePicturesOnDisk(benchmark::State& state)
{
    const std::vector<std::uint8_t> picture(15000, 0x5A);
    const int count = corvane_bench::RealOrSmoke(2000, 50);
    for (auto _ : state) {
        QTemporaryDir folder;
        const std::size_t before = corvane_bench::PurgedHeapBytes();
        simsite::CKeptPictures pictures;
        pictures.KeepIn(folder.path().toStdString());
        for (int i = 0; i < count; ++i)
            pictures.Keep("http://192.0.2.40:8000/pictures/33/" + std::to_string(i) + ".jpg", picture);
        state.counters["heap_mib"] = double(corvane_bench::PurgedHeapBytes() - before) / kMiB;
        state.counters["disk_mib"] = double(pictures.DiskBytes()) / kMiB;
        state.counters["pictures_kept"] = double(pictures.Count());
        state.counters["index_bytes_per_picture"] = double(pictures.MemoryBytes()) / double(pictures.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_UrlForwarderLongUrls)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SiteEmptyPictures)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SitePicturesOnDisk)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
