// Face snapshots per second from the device layer's callback to the alarm
// center's listeners: a simulated site of 1,024 cameras (recorders of 64
// channels) sends one face snapshot report (command 0x1112) with a 200 KB
// picture per camera per round, through the device layer (which copies the
// record and its picture as a device's would), the factory (which stores the
// picture), the factory loop and one center cycle. items_per_second counts
// the face capture alarms the listener was told of; the goal is at least
// 2,000 a second. "repeats" reports the same cameras again while their
// alarms are open, so they merge; "fresh" lets every alarm end first.
// "pictures_kept" counts the stored pictures left at the end (goal: 0);
// "factory_backlog" and "rss_growth_kib" must stay flat.
#include <atomic>
#include <cstddef>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/logical/RunningLoops.h"
#include "BenchMain.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "support/AlarmCounter.h"
#include "support/ResidentMemory.h"

namespace {

using corvane_bench::Center;
using corvane_bench::FactoryLoop;

constexpr int kCameras = 1024;
constexpr int kChannelsPerRecorder = 64;
constexpr int kFirstLogin = 300;
constexpr std::size_t kPictureBytes = 200 * 1024;
constexpr int kFaceSnapCommand = 0x1112;

// The recorders of the site, logged in, reached by the registry.
class CFaceSite
{
public:
    CFaceSite()
    {
        for (int r = 0; r < kCameras / kChannelsPerRecorder; ++r) {
            simsite::DeviceInfo device;
            device.guid = "face-recorder-" + std::to_string(r);
            device.name = "Face recorder " + std::to_string(r);
            for (int c = 1; c <= kChannelsPerRecorder; ++c)
                device.channels.push_back({"", c, "Face cam " + std::to_string(c)});
            m_site.AddDevice(kFirstLogin + r, device);
        }
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
    }
    ~CFaceSite() { Registry().SetIAbstractMarbDeviceManager(nullptr); }

private:
    static corvane::CInterfaceSet& Registry() { return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
};

// One face snapshot with its picture per camera.
void ReportEveryCamera(const std::vector<char>& picture)
{
    for (int r = 0; r < kCameras / kChannelsPerRecorder; ++r) {
        NVX_ALARMER sender{};
        sender.loginID = kFirstLogin + r;
        for (int c = 1; c <= kChannelsPerRecorder; ++c) {
            NVX_FACESNAP_RESULT report{};
            report.byChannel = static_cast<std::uint8_t>(c);
            report.nFaceID = c;
            report.nFaceScore = 80;
            report.byAgeGroup = 5;
            report.bySex = 1;
            report.byGlasses = 1;
            report.fStayDuration = 1.5f;
            report.dwPicLen = static_cast<std::uint32_t>(picture.size());
            lbx::sim::DeliverAlarmWithBlocks(lbx::sim::AlarmSource::Device, kFaceSnapCommand, sender, &report,
                                             sizeof report, sizeof report,
                                             {{offsetof(NVX_FACESNAP_RESULT, pPicData), picture}});
        }
    }
}

// The pictures given out since firstID that are still stored.
double PicturesKept(std::uint32_t firstID)
{
    double kept = 0;
    for (std::uint32_t id = firstID; id <= corvane::details::uPicIDRefCount.load(); ++id) {
        unsigned char* data = nullptr;
        std::uint32_t length = 0;
        kept += corvane::CAlarmImageUploader::Instance()->GetAlarmPic(data, length, id) ? 1 : 0;
    }
    return kept;
}

void BM_FaceSnapshotsToListeners(benchmark::State& state)
{
    const bool repeats = state.range(0) != 0;
    CFaceSite site;
    const std::vector<char> picture(kPictureBytes, '\x5A');
    std::time_t now = 2000000;
    Center().SetClock([&now] { return now; });
    Center().InitCenter();
    corvane_bench::CAlarmCounter counter;
    Center().RegisterListener(&counter);
    const std::uint32_t firstID = corvane::details::uPicIDRefCount.load() + 1;
    const long residentBefore = corvane_bench::ResidentKiB();
    for (auto _ : state) {
        if (!repeats) {
            now += corvane::CAlarmCenter::kQuietSeconds;
            Center().RunCycle();
        }
        ReportEveryCamera(picture);
        lbx::sim::WaitDelivered();
        corvane::test::WaitForLoop(FactoryLoop());
        Center().RunCycle();
    }
    state.counters["factory_backlog"] = static_cast<double>(FactoryLoop().GetWorkTaskCount());
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - residentBefore);
    Center().UnregisterListener(&counter);
    Center().ClearAlarm();
    Center().RunCycle();
    state.counters["pictures_kept"] = PicturesKept(firstID);
    state.SetItemsProcessed(counter.Pulses());
    Center().UninitCenter();
    Center().SetClock([] { return std::time(nullptr); });
}

BENCHMARK(BM_FaceSnapshotsToListeners)
    ->ArgNames({"repeats"})
    ->Arg(0)
    ->Arg(1)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(
        argc, argv, [] { lbx::LinkbayInit({}); }, [] { lbx::LinkbayUnInit(); });
}
