// Camera table throughput: 4,096 cameras inserted in one transaction, loaded
// back group by group, and the largest ID looked up, in a scratch database.
#include <benchmark/benchmark.h>

#include "libFoundry/Singleton.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/CameraSession.h"
#include "BenchMain.h"

namespace {

constexpr std::uint32_t kCameraCount = 4096;
constexpr std::uint32_t kCamerasPerGroup = 256;
constexpr std::uint32_t kGroupCount = kCameraCount / kCamerasPerGroup;

corvane::CEntityDBConn& EntityDB()
{
    return *Foundry::CSingleton<corvane::CEntityDBConn>::Instance();
}

corvane::CameraInfo MakeCamera(std::uint32_t id)
{
    corvane::CameraInfo camera;
    camera.ID = id;
    camera.GroupID = 1 + (id - 1) / kCamerasPerGroup;
    camera.Sequence = static_cast<std::int32_t>((id - 1) % kCamerasPerGroup);
    camera.Name = "Camera " + std::to_string(id);
    camera.ChannelID = id;
    camera.PID = "{8C1B0C0E-4B4A-4F3B-9E57-0D3C2A1B6F10}";
    camera.ChannelGUID = "{0F6C2D9A-3E1B-4C7D-8A5F-" + std::to_string(100000000000 + id) + "}";
    return camera;
}

void InsertAllCameras()
{
    corvane::CameraSession::Begin();
    for (std::uint32_t id = 1; id <= kCameraCount; ++id)
        corvane::CameraSession::Insert(MakeCamera(id));
    corvane::CameraSession::Commit();
}

void FillTable(const benchmark::State&)
{
    EntityDB().Execute("DELETE FROM Camera");
    InsertAllCameras();
}

void BM_InsertInOneTransaction(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EntityDB().Execute("DELETE FROM Camera");
        state.ResumeTiming();
        InsertAllCameras();
    }
    state.SetItemsProcessed(state.iterations() * kCameraCount);
}

void BM_QueryAllGroups(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<corvane::CameraInfo> cameras;
        for (std::uint32_t groupId = 1; groupId <= kGroupCount; ++groupId)
            corvane::CameraSession::Query(cameras, groupId);
        if (cameras.size() != kCameraCount)
            state.SkipWithError("the cameras did not all come back");
        benchmark::DoNotOptimize(cameras.data());
    }
    state.SetItemsProcessed(state.iterations() * kCameraCount);
}

void BM_QueryMaxID(benchmark::State& state)
{
    for (auto _ : state) {
        const std::int32_t maxId = corvane::CameraSession::QueryMaxID();
        if (maxId != static_cast<std::int32_t>(kCameraCount))
            state.SkipWithError("wrong largest ID");
        benchmark::DoNotOptimize(maxId);
    }
}

BENCHMARK(BM_InsertInOneTransaction)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryAllGroups)->Setup(FillTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QueryMaxID)->Setup(FillTable)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv);
}
