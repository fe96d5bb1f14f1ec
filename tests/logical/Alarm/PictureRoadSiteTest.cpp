// The picture road as the running client drives it: the alarm center hands
// alarms to the process's uploader and forwarder, whose threads run; and all
// of the road at once on real threads, for ThreadSanitizer.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/PictureRoadTest.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/IntelligentAlarmStream.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageDownloader.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Entity/ImportedLinkage.h"

namespace corvane::test {
namespace picture_road_site_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;

// Waits, at most a guard's length, until done() holds.
template <class Done>
bool Eventually(Done done)
{
    for (int i = 0; i < 3000 && !done(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

class PictureRoadSiteTest : public PictureRoadTest
{
protected:
    void SetUp() override
    {
        PictureRoadTest::SetUp();
        Uploader().InitAlarmImageUploader();
        Forwarder().InitAlarmUrlUploader();
        Center().SetClock([this] { return m_now.load(); });
        Center().RegisterListener(&m_centerListener);
        Center().RunCycle();
    }
    void TearDown() override
    {
        Center().ClearAlarm();
        Center().RunCycle();
        Center().UnregisterListener(&m_centerListener);
        Center().SetClock([] { return std::time(nullptr); });
        Forwarder().UninitAlarmUrlUploader();
        Uploader().UninitAlarmImageUploader();
        PictureRoadTest::TearDown();
    }

    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }
    static CAlarmImageUploader& Uploader() { return *CAlarmImageUploader::Instance(); }
    static CAlarmUrlUploader& Forwarder() { return *CAlarmUrlUploader::Instance(); }

    IAlarm* ChannelAlarmOf(int channel, std::uint32_t picID)
    {
        // A type without event: the alarm shows the camera of its own channel.
        return new CChannelAlarm(static_cast<Alarm::AlarmType>(11), "CAM-DEV", "Camera recorder",
                                 Device::EncodeDevice, kPlugin, m_now, "CH-" + std::to_string(channel), "Camera",
                                 picID, kNone);
    }

    std::vector<AlarmEvent> UrlsHeard()
    {
        std::vector<AlarmEvent> urls;
        for (const AlarmEvent& event : m_centerListener.Take())
            if (event.kind == AlarmEvent::Url)
                urls.push_back(event);
        return urls;
    }

    CRecordingAlarmListener m_centerListener;
};

// A picture the camera's alarm brought and a capture for an alarm without
// one both reach the listeners as URLs; then nothing is kept.
TEST_F(PictureRoadSiteTest, AlarmsOfRecordedCamerasBringUrlsAndLeaveNothingBehind)
{
    const std::string bytes = "front door picture";
    const std::uint32_t picID =
        Uploader().PushAlarmPic(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), false);
    Center().PushAlarm(ChannelAlarmOf(1, picID));
    Center().PushAlarm(ChannelAlarmOf(2, kNone));
    Center().RunCycle();
    std::vector<AlarmEvent> urls;
    ASSERT_TRUE(Eventually([&] {
        for (const AlarmEvent& event : UrlsHeard())
            urls.push_back(event);
        return urls.size() >= 2;
    }));
    ASSERT_EQ(urls.size(), 2u);
    for (const AlarmEvent& url : urls) {
        SCOPED_TRACE(url.url);
        EXPECT_TRUE(Site().FindPicture(url.url).has_value());
        EXPECT_EQ(url.pulseNo, kNone);
    }
    EXPECT_TRUE(Eventually([] { return Uploader().JobCount() == 0; }));
    m_now += 10;
    Center().RunCycle();
    EXPECT_EQ(Uploader().StoredPictureCount(), 0u);
    EXPECT_EQ(Forwarder().WaitingBeginCount(), 0u);
    EXPECT_EQ(Forwarder().WaitingUrlCount(), 0u);
    EXPECT_EQ(Site().OpenUploadCount(), 0u);
}

// Reports storing pictures, uploads, pairing, listeners coming and going and
// downloads interrupted by the next, all at once on their own threads.
TEST_F(PictureRoadTest, TheWholeRoadRunsAtOnce)
{
    CCycledImageUploader& uploader = m_uploader;
    CCycledUrlUploader& forwarder = m_forwarder;
    uploader.InitAlarmImageUploader();
    forwarder.InitAlarmUrlUploader();
    Site().SetUploadScript({2, 1});
    std::atomic<bool> stop{false};
    constexpr int kAlarms = 120;
    std::atomic<int> begun{0};

    std::thread reports([&] {
        for (int i = 0; i < kAlarms; ++i) {
            const std::uint32_t picID = Picture("picture " + std::to_string(i));
            const std::uint32_t spare = Picture("merged away");
            uploader.FreePic(spare);
            const CRoadAlarm alarm = ChannelAlarm(1 + i % 2, picID);
            ASSERT_TRUE(uploader.PushAlarm(&alarm));
            forwarder.PushBeginAlarm(alarm.GetAlarmID(), kNone, alarm.GetCameraID(), 1000, {});
            ++begun;
        }
    });
    std::thread churn([&] {
        while (!stop) {
            CRecordingAlarmListener passing;
            forwarder.RegisterListener(&passing);
            std::this_thread::yield();
            forwarder.UnregisterListener(&passing);
        }
    });
    std::thread downloads([&] {
        Site().StorePicture("http://ss/shown.jpg", std::vector<std::uint8_t>(64, 7));
        CAlarmImageDownloader downloader;
        while (!stop) {
            downloader.DownloadAlarmImages(kServerLogin, {"http://ss/shown.jpg", "http://ss/shown.jpg"},
                                           ImageDownloadParam::kStorageServer);
            downloader.InterruptDownload();
            AlarmImageStruct image;
            downloader.GetAlarmImage(image, "http://ss/shown.jpg");
        }
    });
    reports.join();
    const bool drained = Eventually([&] { return uploader.JobCount() == 0; });
    std::vector<std::string> urls;
    Eventually([&] {
        for (const std::string& url : Urls())
            urls.push_back(url);
        return urls.size() >= static_cast<std::size_t>(kAlarms);
    });
    stop = true;
    churn.join();
    downloads.join();
    forwarder.UninitAlarmUrlUploader();
    uploader.UninitAlarmImageUploader();

    EXPECT_TRUE(drained);
    EXPECT_EQ(begun.load(), kAlarms);
    EXPECT_EQ(urls.size(), static_cast<std::size_t>(kAlarms));
    EXPECT_EQ(uploader.StoredPictureCount(), 0u);
    EXPECT_EQ(Site().OpenUploadCount(), 0u);
}

}  // namespace picture_road_site_test
}  // namespace corvane::test

namespace corvane::test {
namespace picture_road_demo_test {

constexpr std::uint32_t kNone = IAlarm::kNoneID;

// The shipped demo site: a motion alarm of the lobby recorder's first camera
// (its linkage shows the camera itself) brings the URL of a capture that the
// archive storage server keeps, as the running client's alarm log shows it.
class PictureRoadDemoTest : public GroupTreeTest
{
protected:
    // As the import page makes it: the camera and the linkage it starts with.
    void ImportCamera(const std::string& channelGUID)
    {
        const CGroupManager::CameraPtr camera =
            m_group->CreateCamera(m_marb.CreateAbstractChannelCopy(channelGUID), CGroupManager::kEnd);
        ASSERT_TRUE(camera) << channelGUID;
        SetImportedCameraLinkage(*camera, static_cast<std::int32_t>(camera->GetID()));
    }

    void SetUp() override
    {
        GroupTreeTest::SetUp();
        Site().Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(Site(), SourcePath("resources/DemoSite.json").toStdString()));
        CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(&m_marb);
        m_group = NewGroup("Lobby");
        const auto lobby = Site().FindDeviceByGUIDOrName("Lobby Recorder");
        ASSERT_TRUE(m_group && lobby);
        for (const simsite::ElementInfo& channel : lobby->channels)
            ImportCamera(channel.guid);
        m_lobbyChannel1 = lobby->channels.front().guid;
        Uploader().InitAlarmImageUploader();
        Forwarder().InitAlarmUrlUploader();
        Center().RegisterListener(&m_listener);
        Center().RunCycle();
    }
    void TearDown() override
    {
        Center().ClearAlarm();
        Center().RunCycle();
        Center().UnregisterListener(&m_listener);
        Forwarder().UninitAlarmUrlUploader();
        Uploader().UninitAlarmImageUploader();
        m_group = nullptr;
        CInterfaceSet::Instance()->SetIAbstractMarbDeviceManager(nullptr);
        Site().Reset();
        GroupTreeTest::TearDown();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }
    static CAlarmCenter& Center() { return *Foundry::CSingleton<CAlarmCenter>::Instance(); }
    static CAlarmImageUploader& Uploader() { return *CAlarmImageUploader::Instance(); }
    static CAlarmUrlUploader& Forwarder() { return *CAlarmUrlUploader::Instance(); }

    DevicePlugins::CMarbDeviceManager m_marb{Site()};
    CGroupManager::GroupPtr m_group;
    std::string m_lobbyChannel1;
    CRecordingAlarmListener m_listener;
};

TEST_F(PictureRoadDemoTest, TheArchiveKeepsTheLobbyRecordersAlarmPictures)
{
    const auto lobby = Site().FindDeviceByGUIDOrName("Lobby Recorder");
    Center().PushAlarm(new CChannelAlarm(static_cast<Alarm::AlarmType>(3), lobby->guid, lobby->name,
                                         Device::EncodeDevice, DevicePlugins::CMarbDeviceManager::kPluginID,
                                         std::time(nullptr), m_lobbyChannel1, "Main Door", kNone, kNone));
    Center().RunCycle();
    std::vector<std::string> urls;
    ASSERT_TRUE(picture_road_site_test::Eventually([&] {
        for (const AlarmEvent& event : m_listener.Take())
            if (event.kind == AlarmEvent::Url)
                urls.push_back(event.url);
        return !urls.empty();
    }));
    const auto archive = Site().FindDeviceByGUIDOrName("Archive Storage Server");
    ASSERT_TRUE(archive);
    EXPECT_EQ(urls[0].rfind("http://" + archive->address + ":", 0), 0u) << urls[0];
    EXPECT_NE(urls[0].find("/pictures/36/"), std::string::npos) << "the archive's channel of the lobby's first camera";
    EXPECT_TRUE(Site().FindPicture(urls[0]).has_value());
}


// The demo's alarms as its schedule and its intelligent streams raise them:
// each kind once on each object, the intelligent kinds on every channel
// their stream names.
struct DemoReport
{
    std::string kind;
    simsite::DeviceInfo device;
    int objectNo;
};

std::vector<DemoReport> DemoReports(const simsite::CSite& site)
{
    std::vector<DemoReport> reports;
    for (const simsite::AlarmScheduleEntry& entry : site.GetAlarmSchedule())
        if (const auto device = site.FindDeviceByGUIDOrName(entry.device))
            reports.push_back({entry.kind, *device, entry.objectNo});
    for (const simsite::IntelligentAlarmStreamEntry& stream : site.GetIntelligentAlarmStreams()) {
        const auto device = site.FindDeviceByGUIDOrName(stream.device);
        if (!device)
            continue;
        std::vector<int> channels = stream.channels;
        if (channels.empty())
            for (const simsite::ElementInfo& channel : device->channels)
                channels.push_back(channel.number);
        const std::vector<std::string> kinds =
            stream.kinds.empty() ? lbx::sim::IntelligentAlarmStreamSettings().kinds : stream.kinds;
        for (const std::string& kind : kinds)
            for (const int channel : channels)
                reports.push_back({kind, *device, channel});
    }
    return reports;
}

// Every camera of the demo in the group, its alarms through the device layer
// and the factories, as the running client takes them.
class DemoAlarmPicturesTest : public PictureRoadDemoTest
{
protected:
    void SetUp() override
    {
        PictureRoadDemoTest::SetUp();
        for (const simsite::DeviceInfo& device : Site().GetAddedDevices(simsite::DeviceFamily::Marb)) {
            if (device.name == "Lobby Recorder")
                continue;
            for (const simsite::ElementInfo& channel : device.channels)
                ImportCamera(channel.guid);
        }
        Center().InitCenter();
    }
    void TearDown() override
    {
        Center().UninitCenter();
        PictureRoadDemoTest::TearDown();
    }
};

// An alarm pane shows the pictures of the camera its alarm shows, its own or
// one linked to it, from the storage server that records that camera (an
// alarm whose pictures the device keeps brings their URLs itself): every
// such camera of the demo has one that keeps them.
TEST_F(DemoAlarmPicturesTest, EveryAlarmThatShowsACameraBringsItsPicture)
{
    for (const DemoReport& report : DemoReports(Site())) {
        const std::optional<lbx::sim::AlarmReport> made =
            lbx::sim::MakeAlarmReport(report.kind, report.device, report.objectNo);
        if (made)
            lbx::sim::DeliverAlarmReport(report.device.loginID, *made);
    }
    lbx::sim::WaitDelivered();
    DrainAlarmFactoryLoop();
    Center().RunCycle();
    // The cameras the alarms show, by alarm, and the alarms whose URL the
    // storage server keeps.
    std::map<std::uint32_t, std::string> shown;
    std::set<std::uint32_t> pictured;
    const auto hear = [&] {
        for (const AlarmEvent& event : m_listener.Take()) {
            if (event.kind == AlarmEvent::Url && Site().FindPicture(event.url)) {
                pictured.insert(event.alarmID);
            } else if (event.kind == AlarmEvent::Begin && event.cameraID != kNone &&
                       event.objectType != IAlarm::ObjectChannelUrl) {
                const CGroupManager::CameraPtr camera = Manager().FindCameraByID(event.cameraID);
                shown.emplace(event.alarmID,
                              camera ? camera->GetCameraName() : "camera " + std::to_string(event.cameraID));
            }
        }
        return !shown.empty() && std::all_of(shown.begin(), shown.end(),
                                             [&](const auto& alarm) { return pictured.count(alarm.first) > 0; });
    };
    picture_road_site_test::Eventually(hear);
    std::set<std::string> without;
    for (const auto& [alarmID, camera] : shown)
        if (!pictured.count(alarmID))
            without.insert(camera);
    EXPECT_GT(shown.size(), 10u) << "the demo's alarms show cameras";
    EXPECT_EQ(without, std::set<std::string>()) << "cameras whose alarm pictures no storage server keeps";
}

}  // namespace picture_road_demo_test
}  // namespace corvane::test
