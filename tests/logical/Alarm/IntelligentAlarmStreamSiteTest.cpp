// The simulated site's intelligent alarm stream through the device layer,
// the factories and the process's alarm center to the client alarm events
// the views read.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>

#include "Alarm/AlarmSiteTest.h"
#include "Alarm/JpegPicture.h"
#include "Dataloom/ClientAlarmEventPool.h"
#include "Dataloom/ControllerAlarmListener.h"
#include "Dataloom/PublicClientController.h"
#include "Linkbay/AlarmReports.h"
#include "Linkbay/IntelligentAlarmStream.h"
#include "Linkbay/LinkbaySim.h"
#include "SimulatedSite/SiteFile.h"
#include "libFoundry/Singleton.h"
#include "logical/Local/PictureStorage.h"
#include "logical/PublicInterface/IAbstractChannel.h"
#include "support/BuildPaths.h"
#include "support/WholeAlarmEventSlices.h"

namespace corvane::test {
namespace intelligent_stream_site_test {

// What a view reads of one client alarm pulse.
struct Seen
{
    long type = 0;
    std::string objectGUID;
    std::string detail;
    IntelAlarmInfoStruct info;
    std::vector<QImage> pictures;  // decoded while the event lives
};

// Everything the views compare between two runs; the pictures only by size.
std::string Summary(const Seen& seen)
{
    const IntelAlarmInfoStruct& info = seen.info;
    std::string text = std::to_string(seen.type) + "|" + seen.objectGUID + "|" + seen.detail + "|" + info.strName +
                       "|" + info.strSimilarity + "|" + info.strLibraryName + "|" +
                       std::to_string(info.vecFaceInfo.size()) + std::to_string(info.vecHumanInfo.size()) +
                       std::to_string(info.vecRiderInfo.size()) + std::to_string(info.vecVehicleInfo.size());
    for (const auto& vehicle : info.vecVehicleInfo)
        text += "|" + vehicle.strPlateNo + std::to_string(vehicle.nBrand);
    for (const QImage& picture : seen.pictures)
        text += "|" + std::to_string(picture.width()) + "x" + std::to_string(picture.height());
    return text;
}

class IntelligentStreamSiteTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        DeliverAlarmEventsInWholeSlices(m_controller);
        Registry().SetIAbstractMarbDeviceManager(&m_processSiteManager);
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Campus Recorder";
        device.address = "127.0.0.9";
        for (int c = 1; c <= 4; ++c)
            device.channels.push_back({"", c, "Cam " + std::to_string(c)});
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLoginID, device));
        Center().InitCenter();
        Center().RegisterListener(&m_client);
        Center().RunCycle();
        QObject::connect(&m_controller, &CPublicClientController::SignalClientAlarmEvent, [this](QObject* object) {
            const auto* event = qobject_cast<const Dataloom::CClientAlarmEventPool*>(object);
            if (!event || !event->IsAlarmPulse())
                return;
            Seen seen{static_cast<long>(event->GetAlarmType()),
                      event->GetObjectGUID(),
                      event->GetAlarmDetail().toStdString(),
                      event->GetIntelAlarmData(),
                      {}};
            for (const AlarmPictureBufferInfo& picture : event->GetAlarmPicBufferInfo()) {
                QImage image;
                image.loadFromData(reinterpret_cast<const uchar*>(picture.pPicBuffer),
                                   static_cast<int>(picture.nPicLen));
                seen.pictures.push_back(image);
            }
            m_seen.push_back(seen);
        });
    }

    void TearDown() override
    {
        Center().ClearAlarm();
        Center().UnregisterListener(&m_client);
        Center().UninitCenter();
        AlarmSiteTest::TearDown();
        simsite::CSite::Instance()->Reset();
    }

    static std::string ProcessChannelGUID(int channelNo)
    {
        const auto device = simsite::CSite::Instance()->FindDeviceByGUID(kDeviceGUID);
        return device ? device->channels.at(static_cast<std::size_t>(channelNo - 1)).guid : std::string();
    }

    // The views' pulses of what the layer delivered since the last call.
    std::vector<Seen> Delivered()
    {
        lbx::sim::WaitDelivered();
        Cycle();
        QCoreApplication::processEvents();
        return std::exchange(m_seen, {});
    }

    DevicePlugins::CMarbDeviceManager m_processSiteManager;
    CPublicClientController m_controller;
    Dataloom::CControllerAlarmListener m_client{m_controller};
    std::vector<Seen> m_seen;
};

TEST_F(IntelligentStreamSiteTest, EachIntelligentKindReachesTheClientWithItsRecord)
{
    struct Case
    {
        const char* kind;
        int channel;
        long type;
    };
    const Case cases[] = {{"faceComparison", 1, 100103}, {"stranger", 2, 100506}, {"humanSnap", 3, 100104}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(lbx::sim::RaiseAlarm(c.kind, kLoginID, c.channel));
        const std::vector<Seen> seen = Delivered();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].type, c.type);
        EXPECT_EQ(seen[0].objectGUID, ProcessChannelGUID(c.channel));
        const IntelAlarmInfoStruct& info = seen[0].info;
        EXPECT_TRUE(info.bValid);
        if (c.type == 100103) {
            EXPECT_FALSE(info.strName.empty());
            EXPECT_FALSE(info.strSimilarity.empty());
            EXPECT_FALSE(info.strLibraryName.empty());
            ASSERT_EQ(seen[0].pictures.size(), 2u) << "the captured face and the library picture";
        }
        if (c.type == 100506) {
            EXPECT_TRUE(info.strName.empty());
            ASSERT_EQ(seen[0].pictures.size(), 1u) << "the captured face alone";
        }
        if (c.type == 100104) {
            const std::size_t targets = info.vecFaceInfo.size() + info.vecHumanInfo.size() + info.vecRiderInfo.size() +
                                        info.vecVehicleInfo.size();
            EXPECT_GT(targets, 0u);
            EXPECT_FALSE(seen[0].pictures.empty()) << "one per target";
        }
        for (const QImage& picture : seen[0].pictures)
            EXPECT_FALSE(picture.isNull()) << "a JPEG picture";
    }
}

// A device's multipart message with the document and a picture, as the
// device layer hands it over.
lbx::sim::AlarmReport MultipartReport(const std::string& json)
{
    const std::string message =
        "Content-Type: multipart/form-data; boundary=MIME_boundary\r\n\r\n"
        "--MIME_boundary\r\nContent-Type: application/json\r\n\r\n" +
        json + "\r\n--MIME_boundary\r\nContent-Type: image/jpeg\r\n\r\n" + JpegPicture(32, 18) +
        "\r\n--MIME_boundary--\r\n";
    return {0x4993, std::vector<char>(message.begin(), message.end()), static_cast<unsigned int>(message.size()), {}};
}

TEST_F(IntelligentStreamSiteTest, EveryKindOfMultipartMessageFromTheDeviceLayerBecomesItsAlarm)
{
    struct Case
    {
        const char* json;
        long type;
        const char* inDetail;
    };
    const Case cases[] = {
        {R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"vehicle","plateNo":"Q1",)"
         R"("Region":[{"x":0.1,"y":0.1},{"x":0.5,"y":0.1},{"x":0.5,"y":0.5},{"x":0.1,"y":0.5}]}}]})",
         100104, ""},
        {R"({"channel":2,"Target":[{"TargetInfo":{"recognition":"personDensityDetection","densityLevel":4}}]})", 100106,
         ": 4"},
        {R"({"channel":3,"Target":[{"TargetInfo":{"studentsStoodUp_number":6}}]})", 100107, ": 6"},
        {R"({"channel":4,"Target":[{"TargetInfo":{"framesPeopleCounting_number":21}}]})", 100108, ": 21"},
        {R"({"channel":1,"Target":[{"TargetInfo":{"recognition":"safetyHelmet"}}]})", 100109, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        m_now += 3600;
        ASSERT_TRUE(lbx::sim::DeliverAlarmReport(kLoginID, MultipartReport(c.json)));
        const std::vector<Seen> seen = Delivered();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].type, c.type);
        EXPECT_NE(seen[0].detail.find(c.inDetail), std::string::npos) << seen[0].detail;
    }
}

TEST_F(IntelligentStreamSiteTest, TheSameSeedGivesTheSameAlarmsTwice)
{
    lbx::sim::IntelligentAlarmStreamSettings settings;
    settings.device = kDeviceGUID;
    settings.seed = 2601;
    // Each alarm an hour after the last, so that none is taken for a repeat.
    const auto run = [&](std::uint64_t seed) {
        settings.seed = seed;
        lbx::sim::CIntelligentAlarmStream stream(settings);
        std::vector<std::string> summaries;
        for (int i = 0; i < 9; ++i) {
            m_now += 3600;
            EXPECT_EQ(stream.Step(1), 1u);
            for (const Seen& seen : Delivered())
                summaries.push_back(Summary(seen));
        }
        return summaries;
    };
    const std::vector<std::string> first = run(2601);
    EXPECT_EQ(first.size(), 9u);
    EXPECT_EQ(run(2601), first);
    EXPECT_NE(run(2602), first);
}

// The shipped demo site: its face comparisons that travel as URLs come with
// pictures that the storage server recording the camera holds under those
// URLs, so the alarm log, which keeps the URLs with the camera's storage
// server, finds them there.
class DemoFaceUrlStreamTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        Site().Reset();
        ASSERT_TRUE(simsite::CSiteFile::Load(Site(), SourcePath("resources/DemoSite.json").toStdString()));
        // The devices' clock is the test's: each report shows a face of its own hour.
        Site().Media().SetClock([this] { return std::int64_t(m_now.load()) * 1000; });
        // Its reports are taken one by one here.
        m_vecStreams = Site().GetIntelligentAlarmStreams();
        Site().SetIntelligentAlarmStreams({});
        Registry().SetIAbstractMarbDeviceManager(&m_processSiteManager);
        Center().InitCenter();
        Center().RunCycle();
    }

    void TearDown() override
    {
        Center().ClearAlarm();
        Center().UninitCenter();
        AlarmSiteTest::TearDown();
        Site().Reset();
    }

    static simsite::CSite& Site() { return *simsite::CSite::Instance(); }

    // The storage server of the channel as the camera's record names it, and
    // the picture it answers for the URL; null when it has none.
    QImage StoredPicture(const std::string& channelGUID, const std::string& url)
    {
        IAbstractChannel* channel = m_processSiteManager.CreateAbstractChannelCopy(channelGUID);
        const std::string serverGUID = channel ? channel->GetStorageServerGUID() : std::string();
        m_processSiteManager.DestroyAbstractChannelCopy(channel);
        const std::optional<simsite::DeviceInfo> server = Site().FindDeviceByGUID(serverGUID);
        if (!server)
            return QImage();
        CPictureStorage& storage = *Foundry::CSingleton<CPictureStorage>::Instance();
        unsigned char* bytes = nullptr;
        unsigned int length = 0;
        if (storage.DownloadPicFromStorageServer(bytes, length, server->loginID, url) != 0)
            return QImage();
        QImage picture;
        picture.loadFromData(bytes, static_cast<int>(length));
        storage.FreeDownloadPicBuffer(url);
        return picture;
    }

    DevicePlugins::CMarbDeviceManager m_processSiteManager;
    std::vector<simsite::IntelligentAlarmStreamEntry> m_vecStreams;
};

TEST_F(DemoFaceUrlStreamTest, TheStorageServerOfTheCameraHoldsEachFaceAlarmsPictures)
{
    lbx::sim::IntelligentAlarmStreamSettings settings;
    for (const simsite::IntelligentAlarmStreamEntry& entry : m_vecStreams) {
        if (entry.kinds == std::vector<std::string>{lbx::sim::kFaceComparisonUrlKind}) {
            settings.device = entry.device;
            settings.channels = entry.channels;
            settings.seed = entry.seed;
            settings.kinds = entry.kinds;
        }
    }
    ASSERT_FALSE(settings.device.empty()) << "the demo streams face comparisons by URL";
    const lbx::sim::CIntelligentAlarmStream stream(settings);
    std::vector<AlarmEvent> urls;
    for (std::uint64_t index = 0; index < 6; ++index) {
        m_now += 3600;
        const std::optional<lbx::sim::GeneratedReport> report = stream.ReportAt(index);
        ASSERT_TRUE(report);
        ASSERT_TRUE(lbx::sim::DeliverAlarmReport(report->loginID, report->report));
        lbx::sim::WaitDelivered();
        for (const AlarmEvent& event : Cycle())
            if (event.kind == AlarmEvent::Url)
                urls.push_back(event);
    }
    ASSERT_EQ(urls.size(), 6u) << "each alarm brings its URL text";
    int libraryPictures = 0;
    for (const AlarmEvent& event : urls) {
        SCOPED_TRACE(event.url);
        const std::size_t split = event.url.find("##");
        ASSERT_NE(split, std::string::npos);
        const std::string scene = event.url.substr(0, split);
        const std::string library = event.url.substr(split + 2);
        EXPECT_FALSE(StoredPicture(event.objectGUID, scene).isNull()) << "the snapshot the log search shows";
        if (!library.empty()) {
            EXPECT_FALSE(StoredPicture(event.objectGUID, library).isNull());
            ++libraryPictures;
        }
    }
    EXPECT_GT(libraryPictures, 0) << "matched faces carry the library person's picture";
}

}  // namespace intelligent_stream_site_test
}  // namespace corvane::test
