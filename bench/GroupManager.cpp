// The resource tree at site scale: import of a device with 256 channels,
// start-up load of 256 groups holding 4,096 and 16,384 cameras from the database, and the
// alarm path's camera look-up by channel GUID with 1,024 and 4,096 cameras,
// from one thread and from four at once. The look-up's goal is at least
// 1,000,000 a second at 4,096 cameras: items_per_second, which with four
// threads counts the look-ups of all four in wall-clock time.
#include <benchmark/benchmark.h>

#include "BenchMain.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "StoredTree.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/GroupManager.h"

namespace {

corvane::CGroupManager& Manager()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

std::string ChannelGUID(std::uint32_t cameraID)
{
    return "{0F6C2D9A-3E1B-4C7D-8A5F-" + std::to_string(100000000000ull + cameraID) + "}";
}

void BM_LoadTree(benchmark::State& state)
{
    const auto cameraCount = static_cast<std::uint32_t>(state.range(0));
    corvane_bench::StoreTree(cameraCount, "plugin.marb", ChannelGUID);
    for (auto _ : state) {
        Manager().InitManager();
        if (Manager().GetCurrentCameraCount() != cameraCount)
            state.SkipWithError("the cameras did not all load");
        state.PauseTiming();
        Manager().UninitManager();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cameraCount);
}

// The first thread builds the tree; the others wait for it where the timed
// loop starts, and it takes the tree down once they have all left the loop.
void BM_FindCameraByChannelGUID(benchmark::State& state)
{
    const auto cameraCount = static_cast<std::uint32_t>(state.range(0));
    if (state.thread_index() == 0) {
        corvane_bench::StoreTree(cameraCount, "plugin.marb", ChannelGUID);
        Manager().InitManager();
    }
    std::vector<std::string> guids;
    for (std::uint32_t id = 1 + static_cast<std::uint32_t>(state.thread_index()); id <= cameraCount; id += 97)
        guids.push_back(ChannelGUID(id));
    std::size_t next = 0;
    for (auto _ : state) {
        corvane::CGroupManager::GroupPtr group;
        corvane::CGroupManager::CameraPtr camera;
        if (!Manager().FindGroupAndCameraByIChannelGUID(group, camera, guids[next], "plugin.marb"))
            state.SkipWithError("a camera was not found");
        next = (next + 1) % guids.size();
        benchmark::DoNotOptimize(camera.get());
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0)
        Manager().UninitManager();
}

void BM_ImportDevice(benchmark::State& state)
{
    const auto channelCount = static_cast<int>(state.range(0));
    simsite::CSite site;
    simsite::DeviceInfo recorder;
    recorder.guid = "REC-256";
    recorder.name = "Recorder 256";
    for (int i = 1; i <= channelCount; ++i)
        recorder.channels.push_back({"", i, "Cam " + std::to_string(i)});
    site.AddDevice(recorder);
    DevicePlugins::CMarbDeviceManager manager(site);
    auto* registry = Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
    registry->SetIAbstractMarbDeviceManager(&manager);
    Manager().InitManager();
    for (auto _ : state) {
        if (!Manager().ImportDevice2Group(corvane::IGroupManagerObserver::kNoID, recorder.guid, manager.GetPluginID(),
                                          corvane::Device::EncodeDevice, false) ||
            Manager().GetCurrentCameraCount() != static_cast<std::uint64_t>(channelCount))
            state.SkipWithError("the device was not imported whole");
        state.PauseTiming();
        Manager().DeleteGroup(Manager().FindGroupByName(recorder.name)->GetID());
        state.ResumeTiming();
    }
    Manager().UninitManager();
    registry->SetIAbstractMarbDeviceManager(nullptr);
    state.SetItemsProcessed(state.iterations() * channelCount);
}

BENCHMARK(BM_ImportDevice)->Arg(256)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTree)->Arg(4096)->Arg(16384)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindCameraByChannelGUID)->Arg(1024)->Arg(4096)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindCameraByChannelGUID)->Arg(4096)->Threads(4)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithSiteScaleTree(argc, argv);
}
