// A record schedule copied from one channel to 256 others of the same
// recorder, as the record-schedule page's save does it: per target the
// device's record is read (to see whether the stream type changes) and the
// schedule written. Goal: under 0.5 s of client time with devices that answer
// at once (delay 0); the site's delay of 10 ms per SDK call shows what the
// operator waits for on a slow network, where the device time dominates.
#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <QList>

#include "BenchMain.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/CameraStruct.h"
#include "ui/RecordSchedule/LocalRecordCfg.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"

namespace {

constexpr int kLogin = 7;
constexpr int kTargets = 256;

void BM_CopyScheduleTo256Channels(benchmark::State& state)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::DeviceInfo recorder{"GUID-COPY", "Copy recorder", "10.0.0.7", 8000, kTargets + 1};
    site.AddDevice(kLogin, recorder);
    const auto delay = std::chrono::milliseconds(state.range(0));
    site.SetCallDelay([delay](const std::string&) {
        if (delay.count() > 0)
            std::this_thread::sleep_for(delay);
    });

    Corvane::CRecordScheduleParameter parameter;
    Corvane::CLocalRecordCfg record(parameter);
    corvane::CameraStruct source;
    source.UserID = kLogin;
    source.ChannelNo = 1;
    parameter.GetDeviceParameter(kLogin);
    if (!record.GetChannelRecordParameter(source))
        state.SkipWithError("the source schedule could not be read");
    QList<corvane::CameraStruct> targets;
    for (int channel = 2; channel <= kTargets + 1; ++channel) {
        corvane::CameraStruct target;
        target.UserID = kLogin;
        target.ChannelNo = channel;
        target.CameraName = "Camera " + std::to_string(channel);
        targets.append(target);
    }
    for (auto _ : state) {
        if (!record.CopyParameter(targets))
            state.SkipWithError("a copy target refused the schedule");
    }
    state.SetItemsProcessed(state.iterations() * kTargets);
    site.SetCallDelay(nullptr);
    site.Reset();
}
BENCHMARK(BM_CopyScheduleTo256Channels)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyScheduleTo256Channels)->Arg(10)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithScratchData(argc, argv);
}
