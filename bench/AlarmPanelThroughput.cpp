// Alarm events per second into the alarm panel: bursts of 1,000 or 10,000
// starts, pulses and stops of motion alarms go from a "center" thread through
// the data controller's queue, the alarm listener and the alarm model into a
// panel whose list is shown (offscreen) and already holds its 1,000 rows, so
// that every new row drops the oldest. The producer only waits while the
// queue is full, so no event is pushed out. items_per_second counts the rows
// that reached the list (goal: 5,000 a second or more); longest_gui_stall_ms
// is the longest the GUI thread went without a tick of a zero timer while a
// burst drained (goal: under 50 ms); "dropped" the events that never arrived.
// Beside it, the GUI thread's time for one previewable alarm (a start with a
// linked camera and automatic preview in its linkage) reaching the panel:
// the listener's signal, the alarm model, the shown list and the hidden
// preview dialog, which counts the previewable alarms for its page buttons.
// The list already holds 10 or 1,000 such rows (at 1,000 every new row drops
// the oldest); each iteration adds 100 alarms and, outside the timing, takes
// them off again. "us_per_alarm" should grow little with the rows already in
// the list: the goal is the full list within 2.5 times the time of the short
// one ("vs_short_list" on the full list's row; what is left of it is the
// shown list's own work for a row at the top and the oldest dropped).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <QAbstractButton>
#include <QApplication>

#include "BenchWidgets.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "CorvaGUIToolkit/UiSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/PublicClientController.h"
#include "StallMeter.h"
#include "support/AlarmPanel.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/PublicInterface/LocalDataManagerDelegate.h"
#include "logical/PublicInterface/SystemManagerDelegate.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "logical/System/SystemManager.h"
#include "ui/AlarmEvent/AlarmEvent.h"
#include "ui/AlarmEvent/AlarmEventAlarmListener.h"
#include "ui/AlarmEvent/AlarmInfoEvent.h"
#include "ui/AlarmEvent/AlarmModel.h"

namespace {

constexpr int kMotion = 3;
constexpr int kChannelObject = 1;

CPublicClientController& Controller()
{
    return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

// The n-th event of a run of alarms: each alarm starts, pulses once and stops.
Dataloom::ClientAlarmEventRecord Event(std::uint32_t n)
{
    static constexpr Dataloom::ClientAlarmEventRecord::Action kCycle[] = {Dataloom::ClientAlarmEventRecord::AlarmStart,
                                                                          Dataloom::ClientAlarmEventRecord::AlarmPulse,
                                                                          Dataloom::ClientAlarmEventRecord::AlarmStop};
    Dataloom::ClientAlarmEventRecord record;
    record.action = kCycle[n % 3];
    record.alarmType = corvane::Alarm::AlarmType(kMotion);
    record.alarmID = n / 3 + 1;
    record.objectType = kChannelObject;
    record.deviceGUID = "bench-recorder";
    record.deviceName = "Recorder";
    record.alarmTime = 1700000000 + n / 3;
    record.pulseTime = record.alarmTime;
    record.pulseNo = n % 3 == 1 ? 1 : 0;
    record.detail = "Motion on channel " + std::to_string(n / 3 % 64 + 1);
    return record;
}

// Pushes the events from a thread of its own, as the alarm center's thread
// does, while the GUI thread drains them.
void Burst(std::uint32_t first, std::uint32_t count)
{
    Dataloom::CClientAlarmEventQueue& queue = Controller().GetClientAlarmEventQueue();
    std::atomic<bool> producing{true};
    std::thread center([&] {
        for (std::uint32_t n = first; n < first + count; ++n) {
            while (queue.GetWaitingCount() + 1 >= Dataloom::CClientAlarmEventQueue::kCapacity)
                std::this_thread::yield();
            Controller().PostClientAlarmEvent(Event(n));
        }
        producing = false;
    });
    while (producing || queue.GetWaitingCount() != 0)
        QApplication::processEvents();
    center.join();
    QApplication::processEvents();
}


void BM_AlarmPanelThroughput(benchmark::State& state)
{
    const auto burst = static_cast<std::uint32_t>(state.range(0));
    Corvane::CAlarmEvent panel(nullptr);
    Corvane::CAlarmModel* model = corvane_bench::ShowAlarmListOpen(panel);
    std::int64_t rows = 0;
    QObject::connect(model, &QAbstractItemModel::rowsInserted, [&rows] { ++rows; });

    // A full list first: from now on every row pushes the oldest out.
    std::uint32_t next = 0;
    Burst(next, Corvane::CAlarmModel::kMaxRows);
    next += Corvane::CAlarmModel::kMaxRows;
    rows = 0;

    corvane_bench::CStallMeter stalls;
    stalls.Start();
    for (auto _ : state) {
        Burst(next, burst);
        next += burst;
    }
    stalls.Stop();
    state.counters["longest_gui_stall_ms"] = stalls.LongestMs();
    state.counters["dropped"] = static_cast<double>(state.iterations() * burst - static_cast<std::uint64_t>(rows));
    state.counters["rows"] = model->rowCount();
    state.SetItemsProcessed(rows);
}

BENCHMARK(BM_AlarmPanelThroughput)->Arg(1000)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int kBatch = 100;
constexpr int kShortList = 10;
constexpr std::int32_t kLinkedCamera = 5;

// A start of a motion alarm that previews its linked camera, as the listener hands it on.
void RaisePreviewable(std::uint32_t alarmID)
{
    Dataloom::ClientAlarmEventRecord record;
    record.alarmType = corvane::Alarm::AlarmType(kMotion);
    record.alarmID = alarmID;
    record.deviceGUID = "bench-recorder";
    record.deviceName = "Recorder";
    record.alarmTime = 1700000000 + alarmID;
    record.pulseTime = record.alarmTime;
    record.detail = "Motion on channel " + std::to_string(alarmID % 64 + 1);
    const Dataloom::CClientAlarmEventPool pool(record);
    corvane::TriggerActionStruct trigger;
    trigger.LinkCameraID = kLinkedCamera;
    trigger.AlarmAutoPreview = true;
    auto* event = new Corvane::CAlarmInfoEvent(&pool, trigger, Corvane::CAlarmInfoEvent::AlarmStart);
    emit CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::Instance()->SignalAlarmInfoEvent(event);
}

// Microseconds per alarm of each list length run so far.
std::map<std::int64_t, double>& PerAlarmByRows()
{
    static std::map<std::int64_t, double> perAlarm;
    return perAlarm;
}

void BM_PreviewableAlarmList(benchmark::State& state)
{
    const auto rows = static_cast<int>(state.range(0));
    Corvane::CAlarmEvent panel(nullptr);
    Corvane::CAlarmModel* model = corvane_bench::ShowAlarmListOpen(panel);
    std::uint32_t next = 1;
    while (model->rowCount() < rows)
        RaisePreviewable(next++);
    QApplication::processEvents();

    double timedUs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kBatch; ++n)
            RaisePreviewable(next++);
        timedUs += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        QApplication::processEvents();
        if (rows < Corvane::CAlarmModel::kMaxRows)
            model->removeRows(0, model->rowCount() - rows);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const double perAlarm = timedUs / double(state.iterations() * kBatch);
    PerAlarmByRows()[rows] = perAlarm;
    state.counters["rows"] = model->rowCount();
    state.counters["us_per_alarm"] = perAlarm;
    const auto shortList = PerAlarmByRows().find(kShortList);
    if (rows != kShortList && shortList != PerAlarmByRows().end())
        state.counters["vs_short_list"] = perAlarm / shortList->second;
    state.SetItemsProcessed(state.iterations() * kBatch);
}

BENCHMARK(BM_PreviewableAlarmList)->Arg(kShortList)->Arg(Corvane::CAlarmModel::kMaxRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    corvane_bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    auto* notify = Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance();
    corvane::CSystemManagerDelegate systemManager;
    corvane::CLocalDataManagerDelegate localData;
    return corvane_bench::RunWithScratchData(
        argc, argv,
        [&] {
            notify->Start();
            Foundry::CSingleton<corvane::CSystemManager>::Instance()->InitManager();
            Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->InitManager();
            Controller().InitController(&systemManager, &localData, nullptr, nullptr);
        },
        [&] {
            CorvaGUIToolkit::CUiSingleton<Corvane::CAlarmEventAlarmListener>::ReleaseInstance();
            Controller().UninitController();
            CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
            Foundry::CSingleton<corvane::CLocalDataManager>::Instance()->UninitManager();
            Foundry::CSingleton<corvane::CSystemManager>::Instance()->UninitManager();
            notify->Stop();
        });
}
