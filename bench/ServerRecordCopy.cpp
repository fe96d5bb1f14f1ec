// Storage-server recording copied at site scale.
//
// CopyTo256CamerasOnFourServers: the record-schedule page's storage-server
// section copies the camera's recording to 256 cameras of one recorder,
// which four PC storage servers record now (64 each): each camera is taken
// off its server (each server read once, its changed group written once)
// and placed on the page's CVR, whose changed groups are written once, and
// then every camera's channel record and record status is written. Every
// device call takes 10 ms (the site's call delay). The copy runs on the
// global thread pool while the GUI thread waits in an event loop, as under
// the page's "Processing..." dialog. Counters: "device_calls", "device_ms"
// = calls x 10 ms, "overhead_ms" = wall time - device time (goal at most 10 %
// of the device time), "stall_ms" the longest the GUI thread kept a zero
// timer waiting (goal under 50 ms).
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QFutureWatcher>
#include <QtConcurrent>

#include "NuvexSDK/DeviceConfig.h"
#include "SimulatedSite/Site.h"
#include "SmokeRun.h"
#include "StallMeter.h"
#include "support/EventPageBench.h"
#include "ui/RecordSchedule/CameraParameterStruct.h"
#include "ui/RecordSchedule/RecordScheduleParameter.h"
#include "ui/RecordSchedule/ServerRecordCfg.h"

namespace {

using corvane_bench::Clock;
using corvane_bench::MsSince;

constexpr int kRecorderLogin = 90;
constexpr char kRecorderGUID[] = "BENCH-REC";
constexpr char kRecorderAddress[] = "10.0.9.90";
const int kCameras = corvane_bench::RealOrSmoke(256, 16);
constexpr int kServers = 4;
const int kPerServer = kCameras / kServers;
constexpr int kFirstServerLogin = 91;
constexpr int kCVRLogin = 99;
constexpr char kCVRGUID[] = "BENCH-CVR";

std::string ServerGUID(int server)
{
    return "BENCH-SRV-" + std::to_string(server);
}

bool AddSite()
{
    NVX_RECORD_V40 record{};
    record.dwSize = sizeof(record);
    record.dwRecord = 1;
    corvane_bench::CopyRecorder recorder{kRecorderLogin, kRecorderGUID, "Copy Recorder", kRecorderAddress, "Lane",
                                         kCameras, ""};
    if (!corvane_bench::AddCopyRecorder(recorder, 1008, &record, sizeof(record)))
        return false;
    for (int server = 0; server < kServers; ++server) {
        simsite::DeviceInfo device;
        device.guid = ServerGUID(server);
        device.name = "Archive " + std::to_string(server + 1);
        device.category = 2;
        device.deviceType = 202;
        for (int slot = 0; slot < kPerServer; ++slot)
            device.recordings.push_back({slot + 1, kRecorderGUID, server * kPerServer + slot + 1});
        if (!corvane_bench::Site().AddDevice(kFirstServerLogin + server, device))
            return false;
    }
    simsite::DeviceInfo cvr;
    cvr.guid = kCVRGUID;
    cvr.name = "Central CVR";
    cvr.category = 2;
    cvr.deviceType = 203;
    cvr.channelCount = 1024;
    return corvane_bench::Site().AddDevice(kCVRLogin, cvr);
}

std::vector<Corvane::CameraParameterStruct> Targets()
{
    std::vector<Corvane::CameraParameterStruct> targets;
    for (int channel = 1; channel <= kCameras; ++channel) {
        Corvane::CameraParameterStruct camera;
        camera.camera.ChannelNo = channel;
        camera.camera.CameraName = "Lane " + std::to_string(channel);
        camera.deviceLogin.Address = kRecorderAddress;
        camera.deviceLogin.Port = 8000;
        camera.deviceLogin.UserName = "admin";
        const int server = (channel - 1) / kPerServer;
        camera.strStorageServerGUID = ServerGUID(server);
        camera.nStorageServerLoginID = kFirstServerLogin + server;
        targets.push_back(camera);
    }
    return targets;
}

void CopyTo256CamerasOnFourServers(benchmark::State& state)
{
    const std::vector<Corvane::CameraParameterStruct> targets = Targets();
    const QList<Corvane::CameraParameterStruct> list(targets.begin(), targets.end());
    corvane_bench::CDeviceCalls calls;
    calls.Install();
    double wallMs = 0;
    double stallMs = 0;
    bool copied = true;
    for (auto _ : state) {
        state.PauseTiming();
        corvane_bench::Site().Config().Reset();
        Corvane::CRecordScheduleParameter parameter;
        Corvane::CServerRecordCfg server(nullptr, parameter);
        server.GetStorageServerParameter(kCVRGUID);
        corvane_bench::CStallMeter stalls;
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        calls.Start();
        stalls.Start();
        QFutureWatcher<bool> watcher;
        QEventLoop loop;
        QObject::connect(&watcher, &QFutureWatcher<bool>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run([&] { return server.CopyParameter(list, kCVRGUID); }));
        if (!watcher.isFinished())
            loop.exec();
        stalls.Stop();
        calls.Stop();
        wallMs += MsSince(start);
        stallMs = std::max(stallMs, stalls.LongestMs());
        copied = copied && watcher.result();
    }
    calls.Report(state, wallMs);
    state.counters["stall_ms"] = stallMs;
    if (!copied)
        state.SkipWithError("a camera was not copied");
}

BENCHMARK(CopyTo256CamerasOnFourServers)->Unit(benchmark::kMillisecond)->Iterations(corvane_bench::RealOrSmoke(2, 1))->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunOverSite(argc, argv, 0, kRecorderGUID, AddSite);
}
