// The picture road as the running client drives it: the alarm center hands
// alarms to the process's uploader and forwarder, whose threads run; and all
// of the road at once on real threads, for ThreadSanitizer.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Alarm/PictureRoadTest.h"
#include "SimulatedSite/SiteFile.h"
#include "support/BuildPaths.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmImageDownloader.h"
#include "logical/Alarm/ChannelAlarm.h"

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
// (its linkage shows camera 1) brings the URL of a capture that the archive
// storage server keeps, as the running client's alarm log shows it.
class PictureRoadDemoTest : public GroupTreeTest
{
protected:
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
            ASSERT_TRUE(m_group->CreateCamera(m_marb.CreateAbstractChannelCopy(channel.guid), CGroupManager::kEnd));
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

}  // namespace picture_road_demo_test
}  // namespace corvane::test
