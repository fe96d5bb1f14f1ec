// Access-control alarms per second through the cross-device listener on the
// GUI thread: each client alarm event is converted, the rule cache is asked
// for its card and its event, and the trigger tasks found are counted (not
// run, so no device time is measured). With 0 rules every lookup is empty;
// with 200 rules (the table's limit) spread over 20 source devices, half the
// alarms come from a device with rules and some of those answer one.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <QCoreApplication>

#include "BenchMain.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/PublicClientController.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/Task.h"
#include "logical/ACCEventManage/CrossDeviceAlarmListener.h"
#include "logical/ACCEventManage/CrossDeviceLinkCfgManager.h"

namespace {

constexpr int kSourceDevices = 20;
constexpr int kEventsPerRound = 1024;
// Device event codes: a card swipe (card reader event 25) and a door opened (door event 0).
constexpr int kCardSwipe = 0x30101;
constexpr int kDoorOpened = 0x30704;

CORVANE::CCrossDeviceLinkCfgManager& Rules()
{
    return *Foundry::CSingleton<CORVANE::CCrossDeviceLinkCfgManager>::Instance();
}

std::string SourceHost(int index)
{
    return "bench-acs-" + std::to_string(index % kSourceDevices);
}

std::string CardNo(int index)
{
    return std::to_string(100000 + index);
}

// Card rules on readers 1 to 4 and door rules on door 3, in turn.
std::vector<std::string> AddRules(int count)
{
    std::vector<std::string> ids;
    for (int r = 0; r < count; ++r) {
        CORVANE::CrossDeviceLinkCfgStruct rule;
        rule.Id = "bench-rule-" + std::to_string(r);
        rule.struSource.IdSourceHost = SourceHost(r);
        const bool card = r % 2 == 0;
        rule.struSource.iProMode = card ? 1 : 0;
        rule.struSource.iMainType = card ? 3 : 2;
        rule.struSource.iSubType = card ? 25 : 0;
        rule.struSource.CardNo = card ? CardNo(r) : "";
        rule.struSource.iEventSourceID = card ? 1 + r % 4 : 3;
        rule.struTarget.IdTargetHost = "bench-target-" + std::to_string(r % 7);
        rule.struTarget.LinkAlarmOut = {1, 2};
        rule.struTarget.LinkDoorOpen = {1 + r % 4};
        if (Rules().AddLink(rule))
            ids.push_back(rule.Id);
    }
    return ids;
}

// Card swipes and door events of the source devices and of as many devices without rules.
std::vector<std::unique_ptr<Dataloom::CClientAlarmEventPool>> MakeEvents()
{
    std::vector<std::unique_ptr<Dataloom::CClientAlarmEventPool>> events;
    for (int e = 0; e < kEventsPerRound; ++e) {
        Dataloom::ClientAlarmEventRecord record;
        record.action = Dataloom::ClientAlarmEventRecord::AlarmPulse;
        record.alarmID = static_cast<std::uint32_t>(e);
        record.deviceGUID = e % 2 == 0 ? SourceHost(e / 2) : "bench-quiet-" + std::to_string(e % 50);
        record.deviceName = "Controller";
        record.objectID = static_cast<std::uint32_t>(1 + e % 4);
        record.objectName = "Element";
        const bool swipe = e % 3 != 0;
        record.objectType = swipe ? 15 : 14;
        record.acsInfo.ExtEventCode = swipe ? kCardSwipe : kDoorOpened;
        record.acsInfo.ExtEventReaderID = 1 + e % 4;
        record.acsInfo.ExtEventDoorID = 1 + e % 4;
        record.acsInfo.ExtEventCardNo = swipe ? CardNo(e % 400) : "";
        events.push_back(std::make_unique<Dataloom::CClientAlarmEventPool>(record));
    }
    return events;
}

void BM_CrossDeviceLinkage(benchmark::State& state)
{
    const std::vector<std::string> ruleIds = AddRules(static_cast<int>(state.range(0)));
    CPublicClientController* controller = CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
    std::int64_t tasks = 0;
    CORVANE::CCrossDeviceAlarmListener listener(nullptr, [&tasks](std::unique_ptr<Foundry::CTask> task) {
        benchmark::DoNotOptimize(task.get());
        ++tasks;
    });
    const auto events = MakeEvents();
    for (auto _ : state)
        for (const auto& event : events)
            emit controller->SignalClientAlarmEvent(event.get());
    state.SetItemsProcessed(state.iterations() * kEventsPerRound);
    state.counters["rules"] = static_cast<double>(ruleIds.size());
    state.counters["tasks_per_event"] =
        static_cast<double>(tasks) / static_cast<double>(state.iterations() * kEventsPerRound);
    for (const std::string& id : ruleIds)
        Rules().DeleteLinkByLinkId(id);
    CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::ReleaseInstance();
}

BENCHMARK(BM_CrossDeviceLinkage)->ArgName("rules")->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return corvane_bench::RunWithScratchData(argc, argv);
}
