// Alarm pictures to the storage servers: a site of 1,024 cameras (16
// recorders of 64 channels, each recorder recorded by a storage server of
// its own, all cameras stored in groups), every camera raising one alarm with one picture a second. One
// iteration is one second of the client: the alarms begin, and the picture
// uploader and the URL forwarder make their ten passes. The storage latency
// is how long a server reports an upload as going on (0, 50 or 500 ms); the
// counters give the uploads done per second of real time and the jobs and
// pictures still held after the last second, which must not grow with the
// run. The pairing benchmark times one forwarder pass with 10,000 URLs
// waiting for their alarms, 100 of which meet theirs in that pass.
#include <atomic>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "DevicePlugins/MarbDeviceManager.h"
#include "SimulatedSite/Site.h"
#include "StoredTree.h"
#include "libFoundry/Singleton.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmUrlUploader.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/Entity/Camera.h"
#include "logical/Entity/GroupManager.h"
#include "logical/PublicInterface/IAlarmListener.h"

#include "support/AlarmCounter.h"

namespace {

constexpr int kRecorders = 16;
constexpr int kChannels = 64;
constexpr int kPassesPerSecond = 1000 / corvane::CAlarmImageUploader::kCyclePeriodMs;
const char* const kPlugin = DevicePlugins::CMarbDeviceManager::kPluginID;

corvane::CGroupManager& Manager()
{
    return *Foundry::CSingleton<corvane::CGroupManager>::Instance();
}

simsite::CSite& Site()
{
    return *simsite::CSite::Instance();
}

// Passes are the benchmark's: the threads end right after the start.
class CBenchUploader : public corvane::CAlarmImageUploader
{
public:
    ~CBenchUploader() override { UninitAlarmImageUploader(); }
    void Start()
    {
        InitAlarmImageUploader();
        EndThread();
    }
    void Pass() { Run(); }
};

class CBenchForwarder : public corvane::CAlarmUrlUploader
{
public:
    ~CBenchForwarder() override { UninitAlarmUrlUploader(); }
    void Start()
    {
        InitAlarmUrlUploader();
        EndThread();
    }
    void Pass() { Run(); }
};

// The recorders, their storage servers and a group holding every camera.
class CUploadSite
{
public:
    CUploadSite()
    {
        Site().Reset();
        for (int r = 0; r < kRecorders; ++r) {
            const std::string recorder = "bench-rec-" + std::to_string(r);
            simsite::DeviceInfo device{recorder, "Recorder " + std::to_string(r), "10.1.0." + std::to_string(r + 1),
                                       8000, kChannels};
            simsite::DeviceInfo server{"bench-ss-" + std::to_string(r), "Storage " + std::to_string(r),
                                       "10.2.0." + std::to_string(r + 1), 8000, kChannels};
            server.deviceType = 202;
            server.startChannelNo = 33;
            for (int c = 1; c <= kChannels; ++c) {
                device.channels.push_back({recorder + "-ch-" + std::to_string(c), c, "Cam " + std::to_string(c)});
                server.recordings.push_back({32 + c, recorder, c});
            }
            Site().AddDevice(100 + r, device);
            Site().AddDevice(200 + r, server);
        }
        Registry().SetIAbstractMarbDeviceManager(&m_marb);
        const auto channelGUID = [](std::uint32_t id) {
            return "bench-rec-" + std::to_string((id - 1) / kChannels) + "-ch-" +
                   std::to_string((id - 1) % kChannels + 1);
        };
        const auto cameras = static_cast<std::uint32_t>(kRecorders * kChannels);
        corvane_bench::StoreTree(cameras, kPlugin, channelGUID);
        Manager().InitManager();
        for (std::uint32_t id = 1; id <= cameras; ++id)
            m_cameras.push_back({channelGUID(id), id});
    }
    ~CUploadSite()
    {
        Manager().UninitManager();
        Registry().SetIAbstractMarbDeviceManager(nullptr);
        Site().Reset();
    }

    struct Camera
    {
        std::string channelGUID;
        std::uint32_t id;
    };
    const std::vector<Camera>& Cameras() const { return m_cameras; }

private:
    static corvane::CInterfaceSet& Registry() { return *Foundry::CSingleton<corvane::CInterfaceSet>::Instance(); }

    DevicePlugins::CMarbDeviceManager m_marb{Site()};
    std::vector<Camera> m_cameras;
};

// The alarm center's part: each camera's alarm begins with its picture.
void RaiseEveryCamera(const CUploadSite& site, CBenchUploader& uploader, CBenchForwarder& forwarder, std::time_t now)
{
    static const std::vector<unsigned char> picture(256, 0x5A);
    static std::uint32_t nextAlarmID = 1;
    for (const CUploadSite::Camera& camera : site.Cameras()) {
        const std::uint32_t picID = uploader.PushAlarmPic(picture.data(), picture.size(), false);
        corvane::CChannelAlarm alarm(static_cast<corvane::Alarm::AlarmType>(11), "", "Recorder",
                                     corvane::Device::EncodeDevice, kPlugin, now, camera.channelGUID, "Cam", picID,
                                     corvane::IAlarm::kNoneID);
        alarm.SetAlarmID(nextAlarmID++);
        alarm.SetCameraID(camera.id);
        uploader.PushAlarm(&alarm);
        forwarder.PushBeginAlarm(alarm.GetAlarmID(), corvane::IAlarm::kNoneID, camera.id, now, {});
    }
}

void BM_PictureUploads(benchmark::State& state)
{
    const int latencyMs = static_cast<int>(state.range(0));
    CUploadSite site;
    // A latency under one pass still keeps the upload going on for one.
    const int period = static_cast<int>(corvane::CAlarmImageUploader::kCyclePeriodMs);
    Site().SetUploadScript({(latencyMs + period - 1) / period, 1});
    std::time_t now = 1000000;
    CBenchUploader uploader;
    CBenchForwarder forwarder;
    uploader.SetUrlUploader(&forwarder);
    uploader.SetClock([&now] { return now; });
    forwarder.SetImageUploader(&uploader);
    forwarder.SetClock([&now] { return now; });
    uploader.Start();
    forwarder.Start();
    corvane_bench::CAlarmCounter counter;
    forwarder.RegisterListener(&counter);
    std::size_t mostJobs = 0;
    for (auto _ : state) {
        RaiseEveryCamera(site, uploader, forwarder, now);
        for (int pass = 0; pass < kPassesPerSecond; ++pass) {
            uploader.Pass();
            forwarder.Pass();
        }
        ++now;
        state.PauseTiming();
        mostJobs = std::max(mostJobs, uploader.JobCount());
        Site().ClearJournal();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(counter.Urls());
    state.counters["uploads_per_s"] =
        benchmark::Counter(static_cast<double>(counter.Urls()), benchmark::Counter::kIsRate);
    state.counters["jobs_left"] = static_cast<double>(uploader.JobCount());
    state.counters["most_jobs"] = static_cast<double>(mostJobs);
    state.counters["pictures_left"] = static_cast<double>(uploader.StoredPictureCount());
    state.counters["urls_waiting"] = static_cast<double>(forwarder.WaitingUrlCount());
    forwarder.UnregisterListener(&counter);
}

void BM_PairingPass(benchmark::State& state)
{
    const auto waiting = static_cast<std::uint32_t>(state.range(0));
    constexpr std::uint32_t kPairedPerPass = 100;
    CUploadSite site;
    CBenchUploader uploader;
    CBenchForwarder forwarder;
    forwarder.SetImageUploader(&uploader);
    forwarder.Start();
    corvane_bench::CAlarmCounter counter;
    forwarder.RegisterListener(&counter);
    const CUploadSite::Camera& camera = site.Cameras().front();
    std::uint32_t next = 0;
    for (; next < waiting; ++next)
        forwarder.PushAlarmUrl(next, corvane::IAlarm::kNoneID, camera.channelGUID, "http://ss/picture.jpg");
    std::uint32_t oldest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The oldest URLs meet their alarms; as many new ones come to wait.
        for (std::uint32_t i = 0; i < kPairedPerPass; ++i, ++oldest, ++next) {
            forwarder.PushBeginAlarm(oldest, corvane::IAlarm::kNoneID, camera.id, 1000, {});
            forwarder.PushAlarmUrl(next, corvane::IAlarm::kNoneID, camera.channelGUID, "http://ss/picture.jpg");
        }
        state.ResumeTiming();
        forwarder.Pass();
    }
    state.counters["urls_waiting"] = static_cast<double>(forwarder.WaitingUrlCount());
    state.counters["urls_delivered"] = static_cast<double>(counter.Urls());
    forwarder.UnregisterListener(&counter);
}

BENCHMARK(BM_PictureUploads)->Arg(0)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PairingPass)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return corvane_bench::RunWithSiteScaleTree(argc, argv);
}
