// The event-management page at site scale.
//
// BuildPageAtStartUp: the entry readied as the start-up readies it (its
// InitUi, which leaves the page to its first showing) over a resource tree of
// 256 groups sharing 4,096 cameras, with the client controller's camera tree
// in place as after the start-up's logical set-up. Goal: at most 10% of the
// start-to-main-window time StartUp_bench measures for the same tree.
// "first_view_ms" is the page built when first shown, "events_ms" the GUI
// thread's work queued by the build and done right after it.
//
// LoadSaveCopy64: the face page of one camera loaded, its sensitivity
// changed and saved with a copy (enable, schedule, sensitivity, client
// actions) to the 64 other cameras of its recorder, every device call taking
// 10 ms (the site's call delay). The copy targets are chosen in the copy
// dialog beforehand, outside the timing ("copy_dialog_ms"). Counters:
// "device_calls" made, "device_ms" = calls x 10 ms, "overhead_ms" = wall time
// - device time (goal at most 10% of the device time), "stall_ms" the longest
// the GUI thread kept a zero timer waiting during load and save (goal under
// 50 ms). The GUI thread waits in the modal "Processing..." dialog, which
// closes by itself when the pool's work ends: no dialog needs a click.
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
#include "ui/EventManagement/EventManagementInterface.h"
#include "ui/EventManagement/FaceEventConfig.h"
#include "ui_EventManagement.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::MsSince;

constexpr std::uint32_t kStoredCameras = 4096;
constexpr int kLogin = 90;
constexpr char kRecorderGUID[] = "BENCH-FACE";
constexpr char kRecorderName[] = "Copy Recorder";
constexpr int kTargets = 64;
constexpr char kFaceAbility[] =
    "<EventAbility><FaceDetection><isSupport>true</isSupport><Sensitivity><min>1</min><max>5</max></Sensitivity>"
    "<maxSegmentsPerDay>8</maxSegmentsPerDay><isSupportRecordLinkage>true</isSupportRecordLinkage>"
    "</FaceDetection></EventAbility>";

// A face record as a recorder of 65 channels keeps it: three outputs, all
// channels recordable (two channel groups).
tagNVX_DETECT_FACE DeviceFace()
{
    tagNVX_DETECT_FACE face{};
    face.dwSize = sizeof(face);
    face.byEnableDetectFace = 1;
    face.byDetectSensitive = 3;
    face.dwHandleType = NVX_HANDLE_ENABLE | NVX_HANDLE_ALARMOUT;
    face.dwMaxRelAlarmOutChanNum = 3;
    face.dwRelAlarmOutChanNum = 1;
    for (std::uint32_t& entry : face.dwRelAlarmOut)
        entry = NVX_EMPTY_ENTRY;
    face.dwRelAlarmOut[0] = 1;
    for (auto& day : face.struAlarmTime) {
        for (NVX_SCHEDTIME& slot : day)
            slot = NVX_SCHEDTIME{0, 0, 0, 0};
        day[0] = NVX_SCHEDTIME{8, 0, 17, 30};
    }
    face.dwMaxRecordChanNum = kTargets + 1;
    face.dwRelRecordChanNum = 1;
    for (std::uint32_t& entry : face.dwRelRecordChan)
        entry = NVX_EMPTY_ENTRY;
    face.dwRelRecordChan[0] = 1;
    return face;
}

// The site's recorder: 65 analog channels with face detection, two outputs.
bool AddRecorder()
{
    const tagNVX_DETECT_FACE face = DeviceFace();
    return corvane_bench::AddCopyRecorder(
        {kLogin, kRecorderGUID, kRecorderName, "10.0.10.90", "Face ", kTargets + 1, kFaceAbility},
        simsite::kFaceDetectionBlock, &face, sizeof(face));
}

void BM_BuildPageAtStartUp(benchmark::State& state)
{
    double firstView = 0;
    double events = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto entry = std::make_unique<Corvane::CEventManagementInterface>();
        entry->InitUi();
        state.SetIterationTime(MsSince(start) / 1000.0);
        const Clock::time_point shown = Clock::now();
        if (!entry->GetOperatorView())
            state.SkipWithError("no page was built");
        firstView += MsSince(shown);
        const Clock::time_point queued = Clock::now();
        corvane_bench::Deliver();
        events += MsSince(queued);
    }
    state.counters["first_view_ms"] = firstView / static_cast<double>(state.iterations());
    state.counters["events_ms"] = events / static_cast<double>(state.iterations());
}

// The face page on a form of its own, shown at its stack page, with its
// client-action rows and sounds filled as the camera tab fills them.
struct FacePage
{
    FacePage()
    {
        form.setupUi(&frame);
        form.m_pStackedWidgetCameraEvent->setCurrentIndex(CFaceEventConfig::kStackIndex);
        page = std::make_unique<CFaceEventConfig>(form, &frame);
        corvane_bench::FillClientActions(*form.m_pTableWidgetFaceOther, *form.m_pComboxFaceSound);
        frame.resize(1200, 900);
        frame.show();
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CFaceEventConfig> page;
};

void BM_LoadSaveCopy64(benchmark::State& state)
{
    const std::vector<unsigned int> cameras = corvane_bench::RecorderCameras(kRecorderName);
    if (cameras.size() != static_cast<std::size_t>(kTargets + 1)) {
        state.SkipWithError("the recorder's cameras are not in the tree");
        return;
    }
    const std::vector<unsigned int> targets(cameras.begin() + 1, cameras.end());
    FacePage face;
    corvane_bench::CDeviceCalls calls;
    calls.Install();
    corvane_bench::CStallMeter loadStalls;
    corvane_bench::CStallMeter saveStalls;
    double wall = 0;
    double dialog = 0;
    int sensitivity = 2;
    for (auto _ : state) {
        Dataloom::CInformationMgr().CloseAllNotices();
        Dataloom::CInformationMgr().ClearEventList();
        sensitivity = sensitivity == 2 ? 4 : 2;
        calls.Start();
        loadStalls.Start();
        const Clock::time_point start = Clock::now();
        const bool loaded = face.page->Load(cameras.front());
        face.page->SetConfigable(loaded);
        double part = MsSince(start);
        corvane_bench::TickOnce();
        loadStalls.Stop();
        calls.Stop();
        if (!loaded) {
            state.SkipWithError("the face page did not load");
            break;
        }
        face.form.m_pHSliderFaceSen->setValue(sensitivity);
        const Clock::time_point chosen = Clock::now();
        // Ticks the targets in "Copy Settings to" with every part and confirms.
        corvane_bench::ScriptCopyDialog(targets, {"m_pCheckBoxEnable", "m_pCheckBoxArmSchedule",
                                                  "m_pCheckBoxSensitivity", "m_pCheckBoxLocalLinkage"});
        face.page->OnCopyto();
        dialog += MsSince(chosen);

        const std::optional<double> save = corvane_bench::TimedSave(state, *face.page, calls, saveStalls);
        if (!save)
            break;
        part += *save;
        state.SetIterationTime(part / 1000.0);
        wall += part;
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    calls.Report(state, wall);
    state.counters["stall_ms"] = std::max(loadStalls.LongestMs(), saveStalls.LongestMs());
    state.counters["stall_load_ms"] = loadStalls.LongestMs();
    state.counters["stall_save_ms"] = saveStalls.LongestMs();
    state.counters["copy_dialog_ms"] = dialog / runs;
}

BENCHMARK(BM_BuildPageAtStartUp)
    ->Iterations(corvane_bench::RealOrSmoke(10, 2))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSaveCopy64)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, kStoredCameras, kRecorderGUID, &AddRecorder);
}
