// Device alarms per second from the device layer's callback to the alarm
// center's listeners (the alarm-log saver and a counting listener): a
// simulated site of 1,024 or 4,096 cameras (recorders of 64 channels) reports
// one motion alarm per camera per round through the device layer, the factory
// loop and one center cycle. "repeats" reports the same alarms again while
// they are open, so they merge; "fresh" lets every alarm end before the next
// round, so each report opens a new one. The counters show what must stay
// flat however long it runs: the open alarms, the factory loop's and the log
// loop's backlogs and the process's resident memory.
#include <atomic>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/logical/RunningLoops.h"
#include "BenchMain.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "NuvexSDK/AlarmRecords.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "support/AlarmCounter.h"
#include "support/ResidentMemory.h"

namespace {

using corvane_bench::Center;
using corvane_bench::FactoryLoop;

constexpr int kChannelsPerRecorder = 64;
constexpr int kFirstLogin = 100;

corvane::CMessageLoopForLog& LogLoop()
{
    return *Foundry::CSingleton<corvane::CMessageLoopForLog>::Instance();
}

// The recorders of the site, logged in, reached by the registry.
class CAlarmSite
{
public:
    explicit CAlarmSite(int cameras)
    {
        for (int r = 0; r < cameras / kChannelsPerRecorder; ++r) {
            simsite::DeviceInfo device;
            device.guid = "bench-recorder-" + std::to_string(r);
            device.name = "Recorder " + std::to_string(r);
            for (int c = 1; c <= kChannelsPerRecorder; ++c)
                device.channels.push_back({"", c, "Cam " + std::to_string(c)});
            m_site.AddDevice(kFirstLogin + r, device);
        }
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
    }
    ~CAlarmSite() { Registry().SetIAbstractMarbDeviceManager(nullptr); }

    int Recorders() const { return static_cast<int>(m_site.GetDevices(simsite::DeviceFamily::Marb).size()); }

private:
    static corvane::CInterfaceSet& Registry() { return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
};

// One motion report per camera: a V30 record with one channel flagged.
void ReportEveryCamera(int recorders)
{
    for (int r = 0; r < recorders; ++r) {
        NVX_ALARMER sender{};
        sender.loginID = kFirstLogin + r;
        for (int c = 0; c < kChannelsPerRecorder; ++c) {
            NVX_ALARMINFO_V30 report{};
            report.dwAlarmType = 3;
            report.byChannel[c] = 1;
            lbx::sim::DeliverAlarm(lbx::sim::AlarmSource::Device, 0x4000, sender, &report, sizeof(report));
        }
    }
}

void BM_AlarmsToListeners(benchmark::State& state)
{
    const int cameras = static_cast<int>(state.range(0));
    const bool repeats = state.range(1) != 0;
    CAlarmSite site(cameras);
    std::time_t now = 1000000;
    Center().SetClock([&now] { return now; });
    Center().InitCenter();
    LogLoop().Start();
    corvane::CAlarmLogsSave saver;
    corvane_bench::CAlarmCounter counter;
    Center().RegisterListener(&saver);
    Center().RegisterListener(&counter);
    const long residentBefore = corvane_bench::ResidentKiB();
    for (auto _ : state) {
        if (!repeats) {
            now += corvane::CAlarmCenter::kQuietSeconds;
            Center().RunCycle();
        }
        ReportEveryCamera(site.Recorders());
        lbx::sim::WaitDelivered();
        corvane::test::WaitForLoop(FactoryLoop());
        Center().RunCycle();
    }
    state.counters["factory_backlog"] = static_cast<double>(FactoryLoop().GetWorkTaskCount());
    state.counters["log_backlog"] = static_cast<double>(LogLoop().GetWorkTaskCount());
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - residentBefore);
    state.counters["alarms_opened"] = static_cast<double>(counter.Begun());
    state.counters["alarms_open"] = static_cast<double>(counter.Open());
    Center().UnregisterListener(&counter);
    Center().UnregisterListener(&saver);
    corvane::test::WaitForLoop(LogLoop());
    Center().ClearAlarm();
    Center().UninitCenter();
    Center().SetClock([] { return std::time(nullptr); });
    state.SetItemsProcessed(state.iterations() * cameras);
}

// The center's own part: alarms as the factories hand them over, pushed and
// delivered by one cycle; "repeats" as above.
void BM_CenterAlone(benchmark::State& state)
{
    const int cameras = static_cast<int>(state.range(0));
    const bool repeats = state.range(1) != 0;
    std::vector<std::string> channelGUIDs;
    for (int c = 0; c < cameras; ++c)
        channelGUIDs.push_back("bench-channel-" + std::to_string(c));
    std::time_t now = 1000000;
    Center().SetClock([&now] { return now; });
    corvane_bench::CAlarmCounter counter;
    Center().RegisterListener(&counter);
    for (auto _ : state) {
        if (!repeats) {
            now += corvane::CAlarmCenter::kQuietSeconds;
            Center().RunCycle();
        }
        for (const std::string& channelGUID : channelGUIDs)
            Center().PushAlarm(new corvane::CChannelAlarm(corvane::Alarm::AlarmType(3), "bench-recorder", "Recorder",
                                                          corvane::Device::EncodeDevice, "bench", now, channelGUID,
                                                          "Cam", 0xFFFFFFFF, 0xFFFFFFFF));
        Center().RunCycle();
    }
    state.counters["alarms_open"] = static_cast<double>(counter.Open());
    Center().UnregisterListener(&counter);
    Center().ClearAlarm();
    Center().SetClock([] { return std::time(nullptr); });
    state.SetItemsProcessed(state.iterations() * cameras);
}

BENCHMARK(BM_CenterAlone)
    ->ArgNames({"cameras", "repeats"})
    ->Args({4096, 0})
    ->Args({4096, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_AlarmsToListeners)
    ->ArgNames({"cameras", "repeats"})
    ->Args({1024, 0})
    ->Args({1024, 1})
    ->Args({4096, 0})
    ->Args({4096, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(
        argc, argv, [] { lbx::LinkbayInit({}); }, [] { lbx::LinkbayUnInit(); });
}
