// A PTZ panel given a new camera whose device answers every request in
// 50 ms: the panel reads the channel's information, event and PTZ abilities,
// the preset names, the face-snap and de-icing states. "requests" is the
// device requests one SetCamera made (at most six), "ms" how long it took and
// "answers" that time in device answers (under 6.5).
#include <chrono>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>

#include "../tests/CorvaPlayWindow/controller/LiveView/LiveViewControllerFixture.h"
#include "BenchWidgets.h"
#include "CorvaPlayWindow/ui/PTZ/PTZControlWnd.h"
#include "DevicePlugins/SitePTZ.h"

namespace {

constexpr int kAnswerMs = 50;

class CBenchCamera : public live_view_test::CCamera
{
public:
    using live_view_test::CCamera::CCamera;
    corvane::IAbstractPTZ* GetAbstractPTZ() override { return &ptz; }

    DevicePlugins::CSitePTZ ptz{"BENCH-DOME"};
};

void PanelSetCamera(benchmark::State& state)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::DeviceInfo recorder;
    recorder.guid = "BENCH-PTZ";
    recorder.loginID = live_view_test::kLoginID;
    recorder.channels = {{"BENCH-DOME-1", 1, "Dome"}, {"BENCH-DOME-2", 2, "Dome"}};
    recorder.capabilities["PTZAbility"] =
        "<PTZAbility><isSupport>true</isSupport><Preset><isSupport>true</isSupport><maxNum>300</maxNum>"
        "<isSupportName>true</isSupportName></Preset><Patrol><maxPoints>32</maxPoints></Patrol></PTZAbility>";
    if (!site.AddDevice(recorder)) {
        state.SkipWithError("the site refused the recorder");
        return;
    }
    for (int channel : {1, 2}) {
        simsite::PTZChannelInfo dome;
        dome.channel = {recorder.guid, channel};
        site.PTZ().SetChannel(dome);
    }
    site.SetCallDelay([](const std::string&) { std::this_thread::sleep_for(std::chrono::milliseconds(kAnswerMs)); });
    CBenchCamera cameras[] = {CBenchCamera(live_view_test::CameraRecord(1, "Dome 1", "BENCH-DOME-1", 1)),
                              CBenchCamera(live_view_test::CameraRecord(2, "Dome 2", "BENCH-DOME-2", 2))};
    CPTZControlWnd panel(nullptr);
    int next = 0;
    double requests = 0;
    double seconds = 0;
    for (auto _ : state) {
        site.ClearJournal();
        const auto start = std::chrono::steady_clock::now();
        panel.SetCamera(&cameras[next], std::string());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        requests += double(site.GetJournal().size());
        next = 1 - next;
    }
    site.SetCallDelay(nullptr);
    site.Reset();
    const double runs = double(state.iterations());
    state.counters["requests"] = requests / runs;
    state.counters["ms"] = seconds * 1000 / runs;
    state.counters["answers"] = seconds * 1000 / runs / kAnswerMs;
}

BENCHMARK(PanelSetCamera)->Iterations(6)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWidgetsWithScratchData(argc, argv);
}
