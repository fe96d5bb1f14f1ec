#include "Linkbay/IntelligentAlarmStream.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QImage>

#include <json/json.h>

#include "Linkbay/AlarmScheduleRunner.h"
#include "Linkbay/FaceComparisonReports.h"
#include "Linkbay/HumanSnapReports.h"
#include "Linkbay/Linkbay.h"
#include "Linkbay/LinkbaySim.h"
#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "ReportRecorder.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "support/LogCapture.h"

namespace intelligent_alarm_stream_test {

using corvane::test::CReportRecorder;
using lbx::sim::AlarmReport;
using lbx::sim::CIntelligentAlarmStream;
using lbx::sim::IntelligentAlarmStreamSettings;
using Record = NVX_VCA_FACESNAP_MATCH_ALARM;

constexpr int kLoginID = 26;
constexpr int kFaceCommand = 0x2902;
constexpr int kMimeCommand = 0x4993;
// 2026-12-18 09:30:00 UTC.
constexpr std::int64_t kDeviceNowMs = 1797586200000;

simsite::DeviceInfo Recorder()
{
    simsite::DeviceInfo device{"REC-INTEL", "Intelligent Recorder", "192.0.2.50", 8000};
    for (int c = 1; c <= 4; ++c)
        device.channels.push_back({"", c, "Cam " + std::to_string(c)});
    return device;
}

// A report's bytes: its record and the blocks it points at.
std::string BytesOf(const AlarmReport& report)
{
    std::string bytes(report.record.begin(), report.record.end());
    for (const lbx::sim::ReportBlock& block : report.blocks)
        bytes += std::to_string(block.pointerOffset) + ":" + std::string(block.bytes.begin(), block.bytes.end());
    return bytes;
}

Record FaceRecord(const AlarmReport& report)
{
    Record record{};
    std::memcpy(&record, report.record.data(), sizeof record);
    return record;
}

// The JSON part and the JPEG part of a multipart message.
struct MimeParts
{
    Json::Value json;
    QImage scene;
};

std::string PartBody(const std::string& message, const std::string& contentType)
{
    const std::size_t type = message.find("Content-Type: " + contentType);
    if (type == std::string::npos)
        return {};
    const std::size_t body = message.find("\r\n\r\n", type) + 4;
    return message.substr(body, message.find("\r\n--MIME_boundary", body) - body);
}

MimeParts Parts(const AlarmReport& report)
{
    const std::string message(report.record.begin(), report.record.end());
    MimeParts parts;
    Json::Reader().parse(PartBody(message, "application/json"), parts.json);
    const std::string jpeg = PartBody(message, "image/jpeg");
    parts.scene.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()), "JPG");
    return parts;
}

class IntelligentAlarmStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::CSite::Instance()->Reset();
        // The device's clock stands still: a report's pictures carry its time.
        simsite::CSite::Instance()->Media().SetClock([] { return kDeviceNowMs; });
        ASSERT_TRUE(simsite::CSite::Instance()->AddDevice(kLoginID, Recorder()));
        ASSERT_TRUE(lbx::RegisterAlarmCallBack(&CReportRecorder::CallBack, &m_recorder));
    }

    void TearDown() override
    {
        lbx::LinkbayUnInit();
        simsite::CSite::Instance()->Reset();
    }

    static IntelligentAlarmStreamSettings Settings(std::uint64_t seed)
    {
        IntelligentAlarmStreamSettings settings;
        settings.device = "Intelligent Recorder";
        settings.seed = seed;
        return settings;
    }

    CReportRecorder m_recorder;
};

TEST_F(IntelligentAlarmStreamTest, TheSameSeedGivesTheSameReportsAndAnotherSeedOthers)
{
    const CIntelligentAlarmStream first(Settings(5));
    const CIntelligentAlarmStream again(Settings(5));
    const CIntelligentAlarmStream other(Settings(6));
    std::set<std::string> kinds;
    int differing = 0;
    for (std::uint64_t index = 0; index < 24; ++index) {
        SCOPED_TRACE(index);
        const auto report = first.ReportAt(index);
        const auto repeated = again.ReportAt(index);
        const auto changed = other.ReportAt(index);
        ASSERT_TRUE(report && repeated && changed);
        EXPECT_EQ(report->loginID, kLoginID);
        EXPECT_EQ(BytesOf(report->report), BytesOf(repeated->report));
        differing += BytesOf(report->report) != BytesOf(changed->report) ? 1 : 0;
        if (report->report.command == kMimeCommand)
            kinds.insert("humanSnap");
        else if (FaceRecord(report->report).byListType == 1)
            kinds.insert("stranger");
        else
            kinds.insert("faceComparison");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"faceComparison", "humanSnap", "stranger"})) << "every kind comes";
    EXPECT_GT(differing, 20);
}

TEST_F(IntelligentAlarmStreamTest, StepRaisesReportsOnlyWhileTheDeviceIsLoggedIn)
{
    CIntelligentAlarmStream stream(Settings(9));
    EXPECT_EQ(stream.Step(4), 4u);
    lbx::sim::WaitDelivered();
    const auto delivered = m_recorder.Take();
    ASSERT_EQ(delivered.size(), 4u);
    for (std::size_t i = 0; i < delivered.size(); ++i) {
        EXPECT_EQ(delivered[i].loginID, kLoginID);
        EXPECT_EQ(delivered[i].command, stream.ReportAt(i)->report.command) << "in the stream's order";
    }

    ASSERT_TRUE(simsite::CSite::Instance()->LogOut(kLoginID));
    EXPECT_FALSE(stream.ReportAt(4).has_value());
    EXPECT_EQ(stream.Step(3), 0u);
    lbx::sim::WaitDelivered();
    EXPECT_TRUE(m_recorder.Take().empty());

    IntelligentAlarmStreamSettings unknown = Settings(9);
    unknown.kinds = {"weather"};
    corvane::test::LogCapture log;
    EXPECT_FALSE(CIntelligentAlarmStream(unknown).ReportAt(0).has_value());
    EXPECT_TRUE(log.Contains("Intelligent alarm stream: kind \"weather\" is unknown; left out.")) << log.Text();
}

TEST_F(IntelligentAlarmStreamTest, ACaptureDrawsEveryTargetInsideItsOutline)
{
    const simsite::DeviceInfo device = Recorder();
    std::set<std::string> recognitions;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        const auto report = lbx::sim::MakeSeededHumanSnapReport(device, 3, seed);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->command, kMimeCommand);
        EXPECT_EQ(report->length, report->record.size());
        const MimeParts parts = Parts(*report);
        EXPECT_EQ(parts.json["channel"].asInt(), 3);
        ASSERT_EQ(parts.scene.size(), QSize(640, 360));
        const QImage empty = simsite::CaptureSceneFrame({}, "Cam 3", kDeviceNowMs);
        ASSERT_TRUE(parts.json["Target"].isArray());
        ASSERT_FALSE(parts.json["Target"].empty());
        for (const Json::Value& target : parts.json["Target"]) {
            const Json::Value& info = target["TargetInfo"];
            recognitions.insert(info["recognition"].asString());
            const Json::Value& region = info["Region"];
            ASSERT_EQ(region.size(), 4u);
            const double x = region[0]["x"].asDouble();
            const double y = region[0]["y"].asDouble();
            const double right = region[2]["x"].asDouble();
            const double bottom = region[2]["y"].asDouble();
            EXPECT_GE(x, 0.0);
            EXPECT_GE(y, 0.0);
            EXPECT_LE(right, 1.0);
            EXPECT_LE(bottom, 1.0);
            // The target's middle is painted over the empty scene.
            const QPoint middle(static_cast<int>((x + right) / 2 * 640), static_cast<int>((y + bottom) / 2 * 360));
            EXPECT_GT(std::abs(qGray(parts.scene.pixel(middle)) - qGray(empty.pixel(middle))) +
                          std::abs(qRed(parts.scene.pixel(middle)) - qRed(empty.pixel(middle))),
                      12)
                << info["recognition"].asString();
        }
    }
    EXPECT_EQ(recognitions, (std::set<std::string>{"face", "human", "nonMotor", "vehicle"}));
    EXPECT_FALSE(lbx::sim::MakeSeededHumanSnapReport(device, 0, 1).has_value());
}

TEST_F(IntelligentAlarmStreamTest, FaceComparisonsVaryTheirPersonAndStrangersHaveNone)
{
    const simsite::DeviceInfo device = Recorder();
    std::set<std::string> names;
    std::set<int> similarities;
    for (std::uint64_t seed = 0; seed < 10; ++seed) {
        const auto report = lbx::sim::MakeSeededFaceComparisonReport(device, 2, seed);
        ASSERT_TRUE(report);
        const Record record = FaceRecord(*report);
        EXPECT_EQ(record.byChannelNo, 2);
        EXPECT_EQ(record.byListType, 2);
        EXPECT_GE(record.fSimilarity, 0.7f);
        EXPECT_LT(record.fSimilarity, 1.0f);
        names.insert(std::string(record.szName, strnlen(record.szName, sizeof record.szName)));
        similarities.insert(static_cast<int>(record.fSimilarity * 100));
        EXPECT_EQ(report->blocks.size(), 4u) << "face, scene, library picture and library description";
    }
    EXPECT_GT(names.size(), 2u);
    EXPECT_GT(similarities.size(), 2u);

    const auto stranger = lbx::sim::MakeSeededStrangerReport(device, 2, 3);
    ASSERT_TRUE(stranger);
    const Record record = FaceRecord(*stranger);
    EXPECT_EQ(record.byListType, 1);
    EXPECT_EQ(record.szName[0], '\0');
    EXPECT_EQ(record.dwLibraryPicLen, 0u);
    EXPECT_GT(record.dwSnapPicLen, 0u);
    EXPECT_GT(record.dwScenePicLen, 0u);
}

// How far apart two pictures of one size are, as the mean difference of
// their colour components.
double MeanColourDifference(const QImage& one, const QImage& other)
{
    double sum = 0.0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            sum += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
        }
    return sum / (one.width() * one.height());
}

QImage SceneOf(const AlarmReport& report)
{
    for (const lbx::sim::ReportBlock& block : report.blocks) {
        if (block.pointerOffset == offsetof(Record, pScenePic)) {
            QImage scene;
            scene.loadFromData(reinterpret_cast<const uchar*>(block.bytes.data()), static_cast<int>(block.bytes.size()),
                               "JPG");
            return scene;
        }
    }
    return QImage();
}

TEST_F(IntelligentAlarmStreamTest, ACapturedSceneIsTakenAtTheDevicesTimeNotAtTheEpoch)
{
    const simsite::DeviceInfo device = Recorder();
    const struct
    {
        const char* kind;
        QImage scene;
        std::string camera;
    } cases[] = {
        {"target capture", Parts(*lbx::sim::MakeSeededHumanSnapReport(device, 3, 4)).scene, "Cam 3"},
        {"face comparison", SceneOf(*lbx::sim::MakeSeededFaceComparisonReport(device, 2, 4)),
         "Intelligent Recorder 2"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.scene.size(), QSize(640, 360)) << c.kind;
        const double toNow = MeanColourDifference(c.scene, simsite::CaptureSceneFrame({}, c.camera, kDeviceNowMs));
        const double toEpoch = MeanColourDifference(c.scene, simsite::CaptureSceneFrame({}, c.camera, 0));
        EXPECT_LT(toNow * 2, toEpoch) << c.kind << ": the backdrop and the stamp are those of the device's time";
    }
}

TEST_F(IntelligentAlarmStreamTest, AFaceReportedByUrlIsOneOfTheLastFacesBeforeTheDevicesTime)
{
    constexpr int kChannel = 2;
    simsite::CSite& site = *simsite::CSite::Instance();
    ASSERT_TRUE(site.ChangeDevice([](const simsite::DeviceInfo& d) { return d.guid == "REC-INTEL"; },
                                  [](simsite::DeviceInfo& d) {
                                      simsite::PictureSearchRates rates;
                                      rates.face = 120;
                                      rates.libraryPersons = 3;
                                      d.capabilities["PictureSearch:2"] = simsite::PictureSearchDocument(rates);
                                  }));
    const std::optional<simsite::DeviceInfo> device = site.FindDeviceByGUID("REC-INTEL");
    ASSERT_TRUE(device);
    const std::optional<std::int64_t> current =
        simsite::SlotHolding(site, "REC-INTEL", kChannel, simsite::PictureKind::Face, kDeviceNowMs / 1000);
    ASSERT_TRUE(current) << "the channel keeps faces";
    std::set<std::int64_t> faceSlots;
    for (std::uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        const auto report = lbx::sim::MakeSeededFaceComparisonUrlReport(*device, kChannel, seed);
        ASSERT_TRUE(report);
        const std::string urls = BytesOf(*report);
        std::optional<std::int64_t> named;
        for (std::int64_t slot = *current - 8; slot <= *current + 1; ++slot) {
            if (urls.find("/" + simsite::ScenePictureName(simsite::PictureKind::Face, slot) + ".jpg") !=
                std::string::npos)
                named = slot;
        }
        ASSERT_TRUE(named) << "a face of the last faceSlots: " << urls;
        EXPECT_LT(*named, *current) << "its slot has ended";
        const std::optional<simsite::SitePicture> face =
            simsite::PictureAt(site, "REC-INTEL", kChannel, simsite::PictureKind::Face, *named);
        ASSERT_TRUE(face);
        EXPECT_LE(face->time, kDeviceNowMs / 1000);
        faceSlots.insert(*named);
    }
    EXPECT_GT(faceSlots.size(), 1u) << "the seed varies the face";
}

TEST_F(IntelligentAlarmStreamTest, TheRunnerRunsTheSitesStreamsWhileTheSiteHasThem)
{
    using Entry = simsite::IntelligentAlarmStreamEntry;
    lbx::sim::CAlarmScheduleRunner runner(*simsite::CSite::Instance());
    const auto now = std::chrono::steady_clock::now();
    runner.Tick(now);
    EXPECT_EQ(runner.RunningStreamCount(), 0u);

    simsite::CSite::Instance()->SetIntelligentAlarmStreams(
        {Entry{"REC-INTEL", {1}, 3, 600, {}}, Entry{"REC-INTEL", {2}, 4, 600, {"humanSnap"}}});
    runner.Tick(now);
    EXPECT_EQ(runner.RunningStreamCount(), 2u);

    simsite::CSite::Instance()->SetIntelligentAlarmStreams({Entry{"REC-INTEL", {1}, 3, 600, {}}});
    runner.Tick(now);
    EXPECT_EQ(runner.RunningStreamCount(), 1u);

    simsite::CSite::Instance()->SetIntelligentAlarmStreams({});
    runner.Tick(now);
    EXPECT_EQ(runner.RunningStreamCount(), 0u);
}

// A stream of one kind on one channel, as the demo's capture streams: every
// report is a capture of that channel.
TEST_F(IntelligentAlarmStreamTest, AStreamOfOneKindOnOneChannelRaisesOnlyThat)
{
    IntelligentAlarmStreamSettings settings = Settings(11);
    settings.channels = {3};
    settings.kinds = {lbx::sim::kHumanSnapKind};
    const CIntelligentAlarmStream stream(settings);
    for (std::uint64_t index = 0; index < 12; ++index) {
        SCOPED_TRACE(index);
        const auto report = stream.ReportAt(index);
        ASSERT_TRUE(report);
        ASSERT_EQ(report->report.command, kMimeCommand);
        EXPECT_EQ(Parts(report->report).json["channel"].asInt(), 3);
    }
}

}  // namespace intelligent_alarm_stream_test
