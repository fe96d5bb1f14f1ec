// The I/O control over a large site.
//
// Reload100Devices: the dialog shown over 100 encoding recorders of 96 alarm
// outputs each (32 own, 64 of their IP devices), every device SDK call taking
// 20 ms (the site's call delay), so a reload reads about 9,900 records.
// Counters: "device_calls" made per reload, "device_ms" = calls x 20 ms (the
// time the devices take one after another), "wall_ms" the reload as the
// operator waits for it, "longest_gui_stall_ms" the longest the GUI thread kept
// a zero timer waiting (goal under 50 ms, "goal_ms"), and "rows" listed.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>

#include "BenchMain.h"
#include "BenchWidgets.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/TableView.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "ui/MainWindow/ToolDialogs/AlarmIOControlDialog.h"
#include "ui/ResourceManage/DeviceManager.h"

namespace {

using Clock = std::chrono::steady_clock;

const int kDevices = corvane_bench::RealOrSmoke(100, 4);
constexpr int kOwnOutputs = 32;
constexpr int kIPOutputs = 64;
const int kCallDelayMs = corvane_bench::RealOrSmoke(20, 2);
constexpr int kFirstLogin = 500;
constexpr double kStallGoalMs = 50;

simsite::CSite& Site()
{
    return *simsite::CSite::Instance();
}

bool AddRecorders()
{
    for (int i = 0; i < kDevices; ++i) {
        simsite::DeviceInfo device;
        device.guid = "BENCH-IO-" + std::to_string(i);
        device.name = "I/O Recorder " + std::to_string(i);
        device.address = "10.0.12." + std::to_string(i + 1);
        device.port = 8000;
        device.channelCount = kIPOutputs;
        device.loginID = kFirstLogin + i;
        for (int number = 1; number <= kOwnOutputs + kIPOutputs; ++number)
            device.alarmOutputs.push_back({"", number, "Out " + std::to_string(number)});
        if (!Site().AddDevice(device))
            return false;
    }
    return true;
}

void BM_Reload100Devices(benchmark::State& state)
{
    std::atomic<int> calls{0};
    Site().SetCallDelay([&calls](const std::string& function) {
        if (function.rfind("NVX_", 0) != 0)
            return;
        ++calls;
        std::this_thread::sleep_for(std::chrono::milliseconds(kCallDelayMs));
    });
    QWidget window;
    CAlarmIOControlDialog dialog(&window);
    corvane_bench::CStallMeter stalls;
    double wallMs = 0;
    int rows = 0;
    for (auto _ : state) {
        calls = 0;
        stalls.Start();
        const Clock::time_point start = Clock::now();
        dialog.Show();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        QCoreApplication::processEvents();
        stalls.Stop();
        state.SetIterationTime(ms / 1000);
        wallMs += ms;
        rows = dialog.findChild<CorvaGUIToolkit::CTableView*>("m_pTreeView")->model()->rowCount();
    }
    Site().SetCallDelay({});
    if (rows != kDevices * (kOwnOutputs + kIPOutputs))
        state.SkipWithError("not every output was listed");
    state.counters["device_calls"] = calls.load();
    state.counters["device_ms"] = double(calls.load()) * kCallDelayMs;
    state.counters["wall_ms"] = wallMs / double(state.iterations());
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["goal_ms"] = kStallGoalMs;
    state.counters["rows"] = rows;
}

BENCHMARK(BM_Reload100Devices)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication application(argc, argv);
    DevicePlugins::CMarbDeviceManager marb;
    const auto controller = [] { return CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance(); };
    return corvane_bench::RunWithScratchData(
        argc, argv,
        [&] {
            Site().Reset();
            if (!AddRecorders())
                std::fprintf(stderr, "the recorders could not be added\n");
            controller()->InitAlarmListener(&marb, nullptr, nullptr, nullptr, nullptr, nullptr);
        },
        [&] {
            CorvaGUIToolkit::CUiSingleton<CDeviceManager>::ReleaseInstance();
            controller()->UninitAlarmListener();
            Site().Reset();
        });
}
