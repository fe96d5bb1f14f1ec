// Small device reports per second from the device layer's callback to the
// alarm center's listeners, against the basic device report (command 0x1100,
// an alarm input) in the same run: Contact ID events (0x1127), sensor alarms
// (0x1121) and matrix exceptions (0x1104, fans and boards). Sixteen alarm
// hosts report 64 objects each per round through the device layer, the
// factory loop and one center cycle; every alarm ends before the next round,
// so each report opens one. The goal: each kind at least 0.8 times the basic
// reports' items_per_second. The counters show what must stay flat: the open
// alarms, the factory loop's backlog and the process's resident memory.
#include <atomic>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "../tests/logical/RunningLoops.h"
#include "BenchMain.h"
#include "DevicePlugins/MarbDeviceManager.h"
#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "NuvexSDK/AlarmHostRecords.h"
#include "NuvexSDK/AlarmRecords.h"
#include "NuvexSDK/DeviceEventRecords.h"
#include "SimulatedSite/Site.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/MessageLoopForAlarmFactory.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/IAlarmListener.h"
#include "support/AlarmCounter.h"
#include "support/ResidentMemory.h"

namespace {

using corvane_bench::Center;
using corvane_bench::FactoryLoop;

constexpr int kHosts = 16;
constexpr int kObjectsPerHost = 64;
constexpr int kFirstLogin = 300;

enum ReportKind
{
    BasicAlarmInput,
    ContactId,
    Sensor,
    Matrix,
};

// Alarm hosts with 64 alarm inputs and 64 zones each, logged in.
class CHostSite
{
public:
    CHostSite()
    {
        for (int h = 0; h < kHosts; ++h) {
            simsite::DeviceInfo device;
            device.guid = "bench-host-" + std::to_string(h);
            device.name = "Host " + std::to_string(h);
            for (int i = 1; i <= kObjectsPerHost; ++i) {
                device.alarmInputs.push_back({"", i, "Input " + std::to_string(i)});
                device.zones.push_back({"", i, "Zone " + std::to_string(i)});
            }
            m_site.AddDevice(kFirstLogin + h, device);
        }
        Registry().SetIAbstractMarbDeviceManager(&m_manager);
    }
    ~CHostSite() { Registry().SetIAbstractMarbDeviceManager(nullptr); }

private:
    static corvane::CInterfaceSet& Registry() { return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    simsite::CSite m_site;
    DevicePlugins::CMarbDeviceManager m_manager{m_site};
};

template <class Record>
void Deliver(int command, int loginID, const Record& record)
{
    NVX_ALARMER sender{};
    sender.loginID = loginID;
    lbx::sim::DeliverAlarm(lbx::sim::AlarmSource::Device, command, sender, &record, sizeof record);
}

// The report of the kind about object n (1 to 64) of the host.
void ReportObject(ReportKind kind, int loginID, int n)
{
    switch (kind) {
        case BasicAlarmInput: {
            NVX_ALARMINFO report{};
            report.dwAlarmType = 0;
            report.dwAlarmInputNumber = n;
            Deliver(0x1100, loginID, report);
            break;
        }
        case ContactId: {
            tagNVX_CID_ALARM report{};
            std::memset(&report, 0xFF, sizeof report);
            std::memcpy(report.sCIDCode, "1103", 4);
            std::memset(report.sUserName, 0, sizeof report.sUserName);
            std::memset(report.sCenterAccount, 0, sizeof report.sCenterAccount);
            std::memset(report.sDevSerialNo, 0, sizeof report.sDevSerialNo);
            report.byReportType = 1;
            report.wDefenceNo = static_cast<std::uint16_t>(n);
            Deliver(0x1127, loginID, report);
            break;
        }
        case Sensor: {
            tagNVX_SENSOR_ALARM report{};
            std::strcpy(report.sSensorName, "Sensor");
            report.bySensorChannel = static_cast<std::uint8_t>(n);
            report.byAlarmType = 1;
            Deliver(0x1121, loginID, report);
            break;
        }
        case Matrix: {
            tagNVX_MATRIX_EXCEPTION_ALARM report{};
            report.dwSize = sizeof report;
            if (n <= 32) {
                report.byExceptionType = 4;
                report.byFan[n - 1] = 1;
            } else {
                report.byExceptionType = 0;
                report.byBoardNo = static_cast<std::uint8_t>(n);
            }
            Deliver(0x1104, loginID, report);
            break;
        }
    }
}

void BM_DeviceReportsToListeners(benchmark::State& state)
{
    const ReportKind kind = static_cast<ReportKind>(state.range(0));
    CHostSite site;
    std::time_t now = 1000000;
    Center().SetClock([&now] { return now; });
    Center().InitCenter();
    corvane_bench::CAlarmCounter counter;
    Center().RegisterListener(&counter);
    const long residentBefore = corvane_bench::ResidentKiB();
    for (auto _ : state) {
        now += corvane::CAlarmCenter::kQuietSeconds;
        Center().RunCycle();
        for (int h = 0; h < kHosts; ++h)
            for (int n = 1; n <= kObjectsPerHost; ++n)
                ReportObject(kind, kFirstLogin + h, n);
        lbx::sim::WaitDelivered();
        corvane::test::WaitForLoop(FactoryLoop());
        Center().RunCycle();
    }
    state.counters["factory_backlog"] = static_cast<double>(FactoryLoop().GetWorkTaskCount());
    state.counters["rss_growth_kib"] = static_cast<double>(corvane_bench::ResidentKiB() - residentBefore);
    state.counters["alarms_per_round"] =
        state.iterations() > 0 ? static_cast<double>(counter.Begun()) / static_cast<double>(state.iterations()) : 0;
    state.counters["alarms_open"] = static_cast<double>(counter.Open());
    Center().UnregisterListener(&counter);
    Center().ClearAlarm();
    Center().UninitCenter();
    Center().SetClock([] { return std::time(nullptr); });
    state.SetItemsProcessed(state.iterations() * kHosts * kObjectsPerHost);
}

BENCHMARK(BM_DeviceReportsToListeners)
    ->ArgNames({"kind"})  // 0 basic alarm input, 1 Contact ID, 2 sensor, 3 matrix
    ->DenseRange(BasicAlarmInput, Matrix)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(
        argc, argv, [] { lbx::LinkbayInit({}); }, [] { lbx::LinkbayUnInit(); });
}
