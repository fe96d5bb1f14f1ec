// Client alarm events per second from the alarm center's thread to a receiver
// on the GUI thread, through the data controller over a stored tree of 1,024
// or 4,096 cameras: each round the "center" thread hands one pulse of a motion
// alarm per camera to the controller's listener while the GUI thread drains
// the events and ticks a zero timer. items_per_second counts the events that
// reached the receiver; "longest_gui_stall_ms" is the longest the GUI thread
// went without a timer tick, the goal being under 50 ms at 5,000 events a
// second or more; "dropped" the events the bounded queue let go.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QTimer>

#include "BenchMain.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "StallMeter.h"
#include "StoredTree.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"

namespace {

constexpr const char* kPlugin = "plugin.marb";

corvane::CGroupManager& Manager()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

std::string ChannelGUID(std::uint32_t cameraID)
{
    return "intake-channel-" + std::to_string(cameraID);
}

void BM_ClientAlarmIntake(benchmark::State& state)
{
    const auto cameraCount = static_cast<std::uint32_t>(state.range(0));
    corvane_bench::StoreTree(cameraCount, kPlugin, ChannelGUID);
    Manager().InitManager();
    corvane::CGroupManagerDeletage groups;
    CPublicClientController controller;
    controller.InitController(nullptr, nullptr, nullptr, &groups);
    Dataloom::CControllerAlarmListener listener(controller);
    std::int64_t received = 0;
    QObject::connect(&controller, &CPublicClientController::SignalClientAlarmEvent, [&received](QObject* event) {
        benchmark::DoNotOptimize(event);
        ++received;
    });
    std::vector<std::unique_ptr<corvane::CChannelAlarm>> alarms;
    for (std::uint32_t id = 1; id <= cameraCount; ++id)
        alarms.push_back(std::make_unique<corvane::CChannelAlarm>(
            corvane::Alarm::AlarmType(3), "intake-recorder", "Recorder", corvane::Device::EncodeDevice, kPlugin, 1000,
            ChannelGUID(id), "Cam", 0xFFFFFFFF, 0xFFFFFFFF));
    corvane_bench::CStallMeter stalls;
    stalls.Start();
    for (auto _ : state) {
        std::atomic<bool> producing{true};
        std::thread center([&] {
            for (const auto& alarm : alarms)
                listener.AlarmPulseCallBack(alarm.get());
            producing = false;
        });
        while (producing || controller.GetClientAlarmEventQueue().GetWaitingCount() != 0)
            QCoreApplication::processEvents();
        center.join();
        QCoreApplication::processEvents();
    }
    stalls.Stop();
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["dropped"] =
        static_cast<double>(state.iterations() * cameraCount - static_cast<std::uint64_t>(received));
    state.SetItemsProcessed(received);
    controller.UninitController();
    Manager().UninitManager();
}

BENCHMARK(BM_ClientAlarmIntake)->Arg(1024)->Arg(4096)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return corvane_bench::RunWithSiteScaleTree(argc, argv);
}
