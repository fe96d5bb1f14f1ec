// The loitering page at site scale.
//
// ShowLoadedPage: the page of a camera loaded once, then shown again as the
// host shows it after "do not save" (Restore) and after a change of user
// (Update), with 4,096 cameras in 256 groups in the client's camera tree and
// the rule's linked camera the last of them, so that finding it walks the
// whole tree. Goal: each showing under 20 ms. The live video restarts with
// every showing; the device answers at once.
#include <algorithm>
#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include <QFrame>
#include <QStackedWidget>

#include "Dataloom/EncodeLogicModel.h"
#include "Dataloom/PublicClientController.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/ICamera.h"
#include "logical/PublicInterface/TriggerActionStruct.h"
#include "support/EventPageBench.h"
#include "ui/EventManagement/LoiteringEventConfig.h"
#include "CorvaPlayWindow/ui/PublicWidget/GroupComboBox.h"
#include "ui_EventManagement.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::Deliver;
using corvane_bench::MsSince;
using corvane_bench::Site;

constexpr std::uint32_t kStoredCameras = 4096;
constexpr int kLogin = 91;
constexpr char kRecorderGUID[] = "BENCH-RULES";
constexpr int kLoiteringStackPage = 11;
constexpr int kLoiteringEvent = 108;
constexpr char kSmart[] =
    "<SmartCap><isSupport>true</isSupport><isSupportLoitering>true</isSupportLoitering></SmartCap>";
constexpr char kLoitering[] =
    "<RegionLoiteringCap><isSupport>true</isSupport><Sensitivity><min>1</min><max>100</max></Sensitivity>"
    "<Duration><min>1</min><max>600</max></Duration><maxRegionNum>4</maxRegionNum></RegionLoiteringCap>";

// A camera with the loitering rule, streaming at the rule space's size.
bool AddRecorder()
{
    simsite::ChannelMedia media;
    media.mainStream = {25, 352, 288, 512};
    media.subStream = {25, 176, 144, 128};
    media.connectDelayMs = 0;
    Site().Media().SetDefault(media);
    simsite::DeviceInfo device;
    device.guid = kRecorderGUID;
    device.name = "Rule Recorder";
    device.address = "10.0.10.91";
    device.port = 8000;
    device.analogChannelCount = 1;
    device.capabilities["SmartCap"] = kSmart;
    device.capabilities["RegionLoiteringCap"] = kLoitering;
    simsite::ElementInfo channel;
    channel.number = 1;
    channel.name = "Hall";
    device.channels.push_back(channel);
    simsite::ElementInfo output;
    output.number = 1;
    output.name = "Out1";
    device.alarmOutputs.push_back(output);
    return Site().AddDevice(kLogin, device);
}

// The page on a form of its own at its stack page, with the client-action
// rows and the sound the camera tab gives it.
struct LoiteringPage
{
    LoiteringPage()
    {
        form.setupUi(&frame);
        form.m_pStackedWidgetCameraEvent->setCurrentIndex(kLoiteringStackPage);
        page = std::make_unique<CLoiteringEventConfig>(form, &frame);
        corvane_bench::FillClientActions(*form.m_pTableWidget_Loitering_Other, *form.m_pComboxLoiteringSound);
        frame.resize(1600, 1000);
        frame.show();
    }

    QFrame frame;
    Ui::CEventManagement form;
    std::unique_ptr<CLoiteringEventConfig> page;
};

void BM_ShowLoadedPage(benchmark::State& state)
{
    const auto* tree =
        dynamic_cast<const Dataloom::CLogicModel*>(corvane_bench::Controller()->GetEncodeGroupMgrModel());
    const unsigned int camera = kStoredCameras + 1;  // the recorder's, after the stored ones
    corvane::ICamera* element = tree ? tree->FindCameraByCameraID(camera) : nullptr;
    if (!element) {
        state.SkipWithError("the recorder's camera is not in the tree");
        return;
    }
    corvane::TriggerActionStruct linkage{};
    linkage.AlarmAutoPreview = true;
    linkage.LinkCameraID = static_cast<std::int32_t>(kStoredCameras);
    element->SetEvent(static_cast<corvane::Event::EventType>(kLoiteringEvent), linkage);

    LoiteringPage loitering;
    if (!loitering.page->Load(camera)) {
        state.SkipWithError("the loitering page did not load");
        return;
    }
    loitering.page->SetConfigable(true);
    Deliver();
    double restore = 0;
    double update = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        loitering.page->Restore();
        const double restored = MsSince(start);
        const Clock::time_point again = Clock::now();
        loitering.page->Update();
        const double updated = MsSince(again);
        state.SetIterationTime(std::max(restored, updated) / 1000.0);
        restore += restored;
        update += updated;
        Deliver();
        if (loitering.form.m_pCmb_Loitering_TriggerCamera->GetCurrentIndex().data(676).toUInt() != kStoredCameras) {
            state.SkipWithError("the linked camera was not shown");
            break;
        }
    }
    const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["restore_ms"] = restore / runs;
    state.counters["update_ms"] = update / runs;
}

BENCHMARK(BM_ShowLoadedPage)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, kStoredCameras, kRecorderGUID, &AddRecorder);
}
