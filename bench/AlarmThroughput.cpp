// Device alarms per second from the device layer's callback to the alarm
// center's listeners (the alarm-log saver and a counting listener): a
// simulated site of 1,024 or 4,096 cameras (recorders of 64 channels, each
// camera in the stored group tree) reports one motion alarm per camera per
// round through the device layer, the factory loop and one center cycle;
// "written/s" and the share of the log loop's rate count the time until the
// log loop has written the saver's rows. "repeats" reports the same alarms
// again while they are open, so they merge; "fresh" lets every alarm end
// before the next round, so each report opens a new one and gets a row. The
// counters show what must stay flat however long it runs: the open alarms,
// the factory loop's and the log loop's backlogs and the process's resident
// memory, and the alarm-log rows written per alarm. Beside them, the log loop
// alone writing the rows of the same alarms: the listeners should get at
// least 0.8 of its rate.
#include <atomic>
#include <chrono>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/logical/RunningLoops.h"
#include "BenchMain.h"
#include "StoredTree.h"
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
#include "logical/Entity/GroupManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/LocalLog.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "support/AlarmCounter.h"
#include "support/AlarmLogRows.h"
#include "support/ResidentMemory.h"

namespace {

using corvane_bench::Center;
using corvane_bench::FactoryLoop;

constexpr int kChannelsPerRecorder = 64;
constexpr int kFirstLogin = 100;
// The log loop's rows per second by camera count, from BM_LogLoopAlone,
// which runs first: the pipeline's reference in the same run.
std::map<int, double> g_logLoopRates;

corvane::CMessageLoopForLog& LogLoop()
{
    return *Foundry::CSingleton<corvane::CMessageLoopForLog>::Instance();
}

corvane::CGroupManager& GroupTree()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

corvane::CLocalDataManager& LocalData()
{
    return *Foundry::CSingleton<corvane::CLocalDataManager>::Instance();
}

// The channel of camera `cameraID` (from 1): recorders in order, 64 channels each.
std::string ChannelGUID(std::uint32_t cameraID)
{
    const std::uint32_t index = cameraID - 1;
    return "bench-recorder-" + std::to_string(index / kChannelsPerRecorder) + "-channel-" +
           std::to_string(index % kChannelsPerRecorder + 1);
}

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The recorders of the site, logged in, reached by the registry, their
// cameras in the group tree.
class CAlarmSite
{
public:
    explicit CAlarmSite(int cameras)
    {
        for (int r = 0; r < cameras / kChannelsPerRecorder; ++r) {
            simsite::DeviceInfo device;
            device.guid = "bench-recorder-" + std::to_string(r);
            device.name = "Recorder " + std::to_string(r);
            for (int c = 1; c <= kChannelsPerRecorder; ++c) {
                const auto cameraID = static_cast<std::uint32_t>(r * kChannelsPerRecorder + c);
                device.channels.push_back({ChannelGUID(cameraID), c, "Cam " + std::to_string(c)});
            }
            m_site.AddDevice(kFirstLogin + r, device);
        }
        m_nRecorders = static_cast<int>(m_site.GetDevices(simsite::DeviceFamily::Marb).size());
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
        corvane_bench::StoreTree(static_cast<std::uint32_t>(cameras), DevicePlugins::CMarbDeviceManager::kPluginID,
                                 ChannelGUID);
        GroupTree().InitManager();
    }
    ~CAlarmSite()
    {
        GroupTree().UninitManager();
        Registry().SetIAbstractMarbDeviceManager(nullptr);
    }

    int Recorders() const { return m_nRecorders; }

private:
    static corvane::CInterfaceSet& Registry() { return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
    // Counted once: the site copies its devices out when asked for them.
    int m_nRecorders = 0;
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

// The whole pipeline over a site of that many cameras: the center on a clock
// of its own, the local log and its loop, the alarm-log saver and the
// counting listener.
class CPipeline
{
public:
    explicit CPipeline(int cameras) : m_site(cameras)
    {
        Center().SetClock([this] { return m_now; });
        Center().InitCenter();
        LocalData().InitManager();
        Center().RegisterListener(&m_saver);
        Center().RegisterListener(&m_counter);
    }
    ~CPipeline()
    {
        Center().UnregisterListener(&m_counter);
        Center().UnregisterListener(&m_saver);
        Center().ClearAlarm();
        Center().UninitCenter();
        LocalData().UninitManager();
        Center().SetClock([] { return std::time(nullptr); });
    }

    // One report per camera to the listeners; fresh ones open new alarms.
    void RunRound(bool repeats)
    {
        if (!repeats) {
            m_now += corvane::CAlarmCenter::kQuietSeconds;
            Center().RunCycle();
        }
        ReportEveryCamera(m_site.Recorders());
        lbx::sim::WaitDelivered();
        corvane::test::WaitForLoop(FactoryLoop());
        Center().RunCycle();
    }

    const corvane_bench::CAlarmCounter& Counter() const { return m_counter; }

private:
    CAlarmSite m_site;
    std::time_t m_now = 1000000;
    corvane::CAlarmLogsSave m_saver;
    corvane_bench::CAlarmCounter m_counter;
};

void BM_AlarmsToListeners(benchmark::State& state)
{
    const int cameras = static_cast<int>(state.range(0));
    const bool repeats = state.range(1) != 0;
    CPipeline pipeline(cameras);
    const long residentBefore = corvane_bench::ResidentKiB();
    const std::int32_t lastRowBefore = corvane::details::idAlarmLogMax;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        pipeline.RunRound(repeats);
    corvane::test::WaitForLoop(LogLoop());
    const double rate = double(state.iterations() * cameras) / Seconds(begin);
    state.counters["log_rows_per_alarm"] =
        double(corvane::details::idAlarmLogMax - lastRowBefore) / double(state.iterations() * cameras);
    // items_per_second stops at the last round; this rate waits for the rows too.
    state.counters["written/s"] = rate;
    if (g_logLoopRates.count(cameras) != 0) {
        state.counters["log_loop_alone/s"] = g_logLoopRates[cameras];
        state.counters["of_log_loop"] = rate / g_logLoopRates[cameras];
    }
    state.counters["factory_backlog"] = static_cast<double>(FactoryLoop().GetWorkTaskCount());
    state.counters["log_backlog"] = static_cast<double>(LogLoop().GetWorkTaskCount());
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - residentBefore);
    state.counters["alarms_opened"] = static_cast<double>(pipeline.Counter().Begun());
    state.counters["alarms_open"] = static_cast<double>(pipeline.Counter().Open());
    state.SetItemsProcessed(state.iterations() * cameras);
}

// The log loop's own part, the pipeline's goal reference (at least 0.8 of
// it): as many alarm-log rows as the site has cameras, each as the saver
// writes it for a fresh motion alarm, posted through the local log and
// waited for until the loop has written them all. The IDs go on after the
// largest stored, as the saver's do, since every call of the benchmark
// writes to the same database.
void BM_LogLoopAlone(benchmark::State& state)
{
    const int cameras = static_cast<int>(state.range(0));
    corvane::CLocalLog store;
    LogLoop().Start();
    // Not timed: the first write opens the system database, and the expiry
    // that a write runs once a day (the rows of earlier calls are old) is
    // done now, as the local data manager does at start.
    store.ClearExpiredLog();
    store.AddAlarmLog(corvane_bench::MotionAlarmRow(static_cast<std::int32_t>(store.MakeAlarmLogID()), 1709290800));
    corvane::test::WaitForLoop(LogLoop());
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (int camera = 0; camera < cameras; ++camera)
            store.AddAlarmLog(
                corvane_bench::MotionAlarmRow(static_cast<std::int32_t>(store.MakeAlarmLogID()), 1709290800));
        corvane::test::WaitForLoop(LogLoop());
    }
    state.SetItemsProcessed(state.iterations() * cameras);
    g_logLoopRates[cameras] = double(state.iterations() * cameras) / Seconds(begin);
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

BENCHMARK(BM_LogLoopAlone)->ArgNames({"cameras"})->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    return corvane_bench::RunWithSiteScaleTree(
        argc, argv, [] { lbx::LinkbayInit({}); },
        [] {
            // A loop still running at exit would log into a logger already gone.
            LogLoop().Stop();
            lbx::LinkbayUnInit();
        });
}
