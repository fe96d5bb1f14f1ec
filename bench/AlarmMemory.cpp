// The memory that alarms leave behind on their way from the site to the alarm
// list, as a client left running for days takes them in: a simulated
// recorder of 64 cameras, recorded by a storage server, reports a
// face capture with its picture per camera a round through the device layer,
// the factory loop and the alarm center (with the alarm-log saver, the
// picture uploader, which puts every picture on the storage server, and the
// URL forwarder) to the data controller's listener and its queue; the GUI
// thread hands them through the alarm listener and the alarm model into the
// alarm panel, shown with its list open (offscreen) and already full, so
// every new row drops the oldest. Every alarm ends before the next round, so
// each report opens a new one and gets a row.
//
// Each iteration is 10,000 alarms. A warm-up of 80,000 first fills the list
// and the caches that alarms fill, up to their bounds (the rounds come far
// faster than the demo's 2.4 alarms a second, so the caches that age their
// entries out fill by count), and the allocator's bins.
// "rss_kib_per_10k_alarms" is the resident memory the iterations kept,
// measured after the allocator gave back the pages it holds free, per 10,000
// alarms; "heap_kib_per_10k_alarms" the allocated bytes they kept. Both
// should stay within the pictures in flight, a few hundred KiB either way:
// whatever grows with the alarms taken in runs a client out of memory in the
// end.
#include <chrono>
#include <cstdint>
#include <ctime>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>
#include <QApplication>

#include "../tests/logical/RunningLoops.h"
#include "BenchMain.h"
#include "CorvaGUIToolkit/ObjectSingleton.h"
#include "Dataloom/ClientAlarmEventQueue.h"
#include "Dataloom/PublicClientController.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "StoredTree.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmLogsSave.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/GroupManager.h"
#include "logical/Local/LocalDataManager.h"
#include "logical/Local/MessageLoopForLog.h"
#include "logical/PublicInterface/AlarmCenterDelegate.h"
#include "logical/PublicInterface/GroupManagerDeletage.h"
#include "support/AlarmCounter.h"
#include "support/AlarmPanel.h"
#include "support/ResidentMemory.h"
#include "ui/AlarmEvent/AlarmEvent.h"

namespace {

using corvane_bench::Center;
using corvane_bench::FactoryLoop;

constexpr int kCameras = 64;
constexpr int kLogin = 100;
constexpr int kAlarmsPerIteration = 10000;
const char kRecorder[] = "memory-recorder";

std::string ChannelGUID(std::uint32_t cameraID)
{
    return "memory-recorder-channel-" + std::to_string(cameraID);
}

CPublicClientController& Controller()
{
    return *CorvaGUIToolkit::CObjectSingleton<CPublicClientController>::Instance();
}

corvane::CLocalDataManager& LocalData()
{
    return *Foundry::CSingleton<corvane::CLocalDataManager>::Instance();
}

corvane::CMessageLoopForLog& LogLoop()
{
    return *Foundry::CSingleton<corvane::CMessageLoopForLog>::Instance();
}

corvane::CInterfaceSet& Registry()
{
    return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance();
}

// The recorder and its storage server on the simulated site, logged in, the
// cameras in the group tree, the alarm center with the alarm-log saver, and
// the data controller listening to it as the client's is.
class CAlarmPath
{
public:
    CAlarmPath()
    {
        simsite::DeviceInfo device;
        device.guid = kRecorder;
        device.name = "Memory Recorder";
        for (int c = 1; c <= kCameras; ++c)
            device.channels.push_back({ChannelGUID(std::uint32_t(c)), c, "Cam " + std::to_string(c)});
        Site().Reset();
        Site().AddDevice(kLogin, device);
        simsite::DeviceInfo server{"memory-storage", "Memory Storage", "10.2.0.1", 8000, kCameras};
        server.deviceType = 202;
        server.startChannelNo = 33;
        for (int c = 1; c <= kCameras; ++c)
            server.recordings.push_back({32 + c, kRecorder, c});
        Site().AddDevice(kLogin + 1, server);
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
        corvane_bench::StoreTree(kCameras, DevicePlugins::CMarbDeviceManager::kPluginID, ChannelGUID);
        Foundry::CSingleton<corvane::CGroupManager>::Instance()->InitManager();
        Center().SetClock([this] { return m_now; });
        Center().InitCenter();
        LocalData().InitManager();
        Center().RegisterListener(&m_saver);
        Controller().InitController(nullptr, nullptr, &m_center, &m_groups);
        Controller().InitAlarmListener(&m_manager, nullptr, nullptr, nullptr, nullptr, nullptr);
        Controller().StartListenAlarm();
    }
    ~CAlarmPath()
    {
        Controller().UninitController();
        Center().UnregisterListener(&m_saver);
        Center().ClearAlarm();
        Center().UninitCenter();
        LocalData().UninitManager();
        Center().SetClock([] { return std::time(nullptr); });
        Foundry::CSingleton<corvane::CGroupManager>::Instance()->UninitManager();
        Registry().SetIAbstractMarbDeviceManager(nullptr);
        Site().Reset();
    }

    // One fresh face capture per camera, until the GUI thread has taken
    // every event in.
    void RunRound()
    {
        m_now += corvane::CAlarmCenter::kQuietSeconds;
        Center().RunCycle();
        for (int c = 1; c <= kCameras; ++c)
            lbx::sim::RaiseAlarm("faceSnap", kLogin, c);
        lbx::sim::WaitDelivered();
        corvane::test::WaitForLoop(FactoryLoop());
        Center().RunCycle();
        while (Controller().GetClientAlarmEventQueue().GetWaitingCount() != 0)
            QApplication::processEvents();
        QApplication::processEvents();
    }

    // Then waits until the uploader has put every picture on the server and
    // the alarm log is written, so that no picture in flight is counted.
    void RunAlarms(int count)
    {
        for (int alarms = 0; alarms < count; alarms += kCameras)
            RunRound();
        const corvane::CAlarmImageUploader& uploader = *corvane::CAlarmImageUploader::Instance();
        while (uploader.JobCount() != 0 || uploader.StoredPictureCount() != 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        corvane::test::WaitForLoop(LogLoop());
    }

private:
    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }

    DevicePlugins::CMarbDeviceManager m_manager{Site()};
    corvane::CAlarmCenterDelegate m_center;
    corvane::CGroupManagerDeletage m_groups;
    corvane::CAlarmLogsSave m_saver;
    std::time_t m_now = 1000000;
};

void BM_AlarmMemoryKept(benchmark::State& state)
{
    CAlarmPath path;
    Corvane::CAlarmEvent panel(nullptr);
    Corvane::CAlarmModel* model = corvane_bench::ShowAlarmListOpen(panel);
    path.RunAlarms(corvane_bench::RealOrSmoke(8 * kAlarmsPerIteration, Corvane::CAlarmModel::kMaxRows));
    const std::size_t heapBefore = corvane_bench::PurgedHeapBytes();
    const long residentBefore = corvane_bench::ResidentKiB();
    for (auto _ : state)
        path.RunAlarms(kAlarmsPerIteration);
    const std::size_t heapAfter = corvane_bench::PurgedHeapBytes();
    const long residentAfter = corvane_bench::ResidentKiB();
    const double iterations = double(state.iterations());
    state.counters["rss_kib_per_10k_alarms"] = double(residentAfter - residentBefore) / iterations;
    state.counters["heap_kib_per_10k_alarms"] = (double(heapAfter) - double(heapBefore)) / 1024 / iterations;
    state.counters["rows"] = model->rowCount();
    state.SetItemsProcessed(state.iterations() * kAlarmsPerIteration);
}

BENCHMARK(BM_AlarmMemoryKept)
    ->Iterations(corvane_bench::RealOrSmoke(6, 1))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return corvane_bench::RunWithSiteScaleTree(
        argc, argv, [] { lbx::LinkbayInit({}); },
        [] {
            // A loop still running at exit would log into a logger already gone.
            LogLoop().Stop();
            lbx::LinkbayUnInit();
        });
}
