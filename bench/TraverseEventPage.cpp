// The line-crossing page saving with a copy to the 64 other cameras of its
// recorder, every device call taking 10 ms (the site's call delay).
//
// SaveCopy64: the page of one camera is loaded, a line's sensitivity changed,
// the copy targets chosen in the copy dialog ("Enable", "Arm Schedule", "Arm
// Regions", "Client Action Linkage") outside the timing, then saved. The
// source record links two channel groups, so the save writes both groups and
// reads and writes group 0 of every target. Counters: "device_calls" made
// during the save, "device_ms" = calls x 10 ms, "overhead_ms" = wall time -
// device time (goal at most 10% of the device time), "stall_ms" the longest
// the GUI thread kept a zero timer waiting during the save (goal under 50 ms).
// The GUI thread waits in the modal "Processing..." dialog, which closes by
// itself when the pool's work ends.
#include <algorithm>
#include <optional>
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include <QFrame>
#include <QStackedWidget>

#include "CorvaGUIToolkit/Slider.h"
#include "Dataloom/InformationMgr.h"
#include "NuvexSDK/EventRecords.h"
#include "NuvexSDK/NuvexSDK.h"
#include "SimulatedSite/DeviceConfig.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/EventPageBench.h"
#include "ui/EventManagement/TraverseEventConfig.h"
#include "ui_EventManagement.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::MsSince;

constexpr int kLogin = 91;
constexpr char kRecorderGUID[] = "BENCH-LINE";
constexpr char kRecorderName[] = "Line Recorder";
constexpr int kTargets = 64;
// The save copies to every other camera; the smoke run to a few of them, the record still of two channel groups.
const int kCopies = corvane_bench::RealOrSmoke(kTargets, 4);
constexpr int kStackIndex = 7;
constexpr char kLineAbility[] =
    "<EventAbility><TraversePlane><isSupport>true</isSupport><maxSegmentsPerDay>8</maxSegmentsPerDay>"
    "<maxLineNum>4</maxLineNum><SensitivityList><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "</SensitivityList><DrawModes>vectorMode</DrawModes></TraversePlane></EventAbility>";

// A line-crossing record as a recorder of 65 channels keeps it: two lines,
// one output linked, all channels recordable (two channel groups).
tagNVX_VCA_TRAVERSE_PLANEPARAM DeviceLines()
{
    tagNVX_VCA_TRAVERSE_PLANEPARAM record{};
    record.dwSize = sizeof(record);
    record.byEnable = 1;
    record.struLine[0] = NVX_TRAVERSE_LINE{0.1f, 0.1f, 0.9f, 0.1f, NVX_CROSS_A_TO_B, 50, {}};
    record.struLine[1] = NVX_TRAVERSE_LINE{0.1f, 0.5f, 0.9f, 0.6f, NVX_CROSS_BOTH, 70, {}};
    for (auto& day : record.struAlarmTime)
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    record.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT;
    record.dwMaxRelAlarmOutChanNum = 2;
    record.dwRelAlarmOutChanNum = 1;
    for (std::uint32_t& entry : record.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelAlarmOut[0] = 1;
    record.dwMaxRecordChanNum = kTargets + 1;
    record.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : record.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    record.dwRelRecordChan[0] = 1;
    return record;
}

// The site's recorder: 65 analog channels with line crossing, two outputs.
bool AddRecorder()
{
    const tagNVX_VCA_TRAVERSE_PLANEPARAM record = DeviceLines();
    return corvane_bench::AddCopyRecorder(
        {kLogin, kRecorderGUID, kRecorderName, "10.0.10.91", "Line ", kTargets + 1, kLineAbility},
        simsite::kTraversePlaneBlock, &record, sizeof(record));
}

// The line-crossing page on a form of its own, shown at its stack page, with
// its client-action rows and sound filled as the camera tab fills them.
struct LinePage
{
    LinePage()
    {
        form.setupUi(&frame);
        form.m_pStackedWidgetCameraEvent->setCurrentIndex(kStackIndex);
        page = std::make_unique<CTraverseEventConfig>(form, &frame);
        corvane_bench::FillClientActions(*form.m_pTableWidget_TPlane_Other, *form.m_pComboxTPlaneSound);
        frame.resize(1600, 1000);
        frame.show();
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CTraverseEventConfig> page;
};

void BM_SaveCopy64(benchmark::State& state)
{
    const std::vector<unsigned int> cameras = corvane_bench::RecorderCameras(kRecorderName);
    if (cameras.size() != static_cast<std::size_t>(kTargets + 1)) {
        state.SkipWithError("the recorder's cameras are not in the tree");
        return;
    }
    const std::vector<unsigned int> targets(cameras.begin() + 1, cameras.begin() + 1 + kCopies);
    LinePage line;
    corvane_bench::CDeviceCalls calls;
    calls.Install();
    corvane_bench::CStallMeter stalls;
    double wall = 0;
    int sensitivity = 40;
    for (auto _ : state) {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        const bool loaded = line.page->Load(cameras.front());
        line.page->SetConfigable(loaded);
        corvane_bench::Deliver();
        if (!loaded) {
            state.SkipWithError("the line-crossing page did not load");
            break;
        }
        sensitivity = sensitivity == 40 ? 60 : 40;
        line.form.m_pSlider_TPlane_Sensitivity->setValue(sensitivity);
        // Ticks the targets in "Copy Settings to" with the offered parts and confirms.
        corvane_bench::ScriptCopyDialog(targets, {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule",
                                                  "m_pCheckBoxArmRegions", "m_pCheckBoxLocalLinkage"});
        line.page->OnCopyto();

        const std::optional<double> save = corvane_bench::TimedSave(state, *line.page, calls, stalls);
        if (!save)
            break;
        const double part = *save;
        state.SetIterationTime(part / 1000.0);
        wall += part;
    }
    calls.Report(state, wall);
    state.counters["stall_ms"] = stalls.LongestMs();
}

BENCHMARK(BM_SaveCopy64)->Iterations(corvane_bench::RealOrSmoke(3, 1))->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, 0, kRecorderGUID, &AddRecorder);
}
