#include "SiteFrames/PictureSearchPicture.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "NuvexUtils/NuvexUtils.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SimulatedSite/NetworkRoutes.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PaintingThreads.h"
#include "SiteFrames/SceneFiles.h"
#include "support/PictureSearchSite.h"

namespace picture_search_picture_test {

using simsite::CSite;
using simsite::PictureKind;
using simsite::SitePicture;

constexpr std::int64_t kNow = 1767225600;

struct Download
{
    bool succeed = false;
    std::uint32_t error = NUTILS_ERR_NONE;
    QByteArray answer;
};

// One download as the picture-search page makes it: the device's account,
// and only to the device's own host.
Download Fetch(const std::string& url, const std::string& password, const std::string& host)
{
    const int handle = NUtils_CreateHttpClient();
    const std::string user = "admin";
    const NUTILS_HTTP_CREDENTIALS credentials{user.data(), static_cast<std::uint32_t>(user.size()), password.data(),
                                              static_cast<std::uint32_t>(password.size())};
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials));
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_EXPECTED_HOST, host.data(),
                                          static_cast<std::uint32_t>(host.size())));
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    Download download;
    download.succeed = NUtils_HttpShortLinkExchange(handle, &exchange);
    download.error = NUtils_GetLastError();
    if (download.succeed)
        download.answer = QByteArray(reinterpret_cast<const char*>(exchange.answer), int(exchange.answerLength));
    NUtils_DestroyHttpClient(handle);
    return download;
}

class PictureSearchPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSite::Instance()->Reset();
        ASSERT_TRUE(corvane::test::AddPictureSearchDevice(*CSite::Instance(), 5));
    }
    void TearDown() override { CSite::Instance()->Reset(); }

    static SitePicture PictureOf(PictureKind kind, int channel, std::uint64_t from)
    {
        simsite::PictureQuery query;
        query.kind = kind;
        query.channels = {channel};
        query.begin = kNow - 86400;
        query.end = kNow;
        const auto pictures =
            simsite::FindPictures(*CSite::Instance(), corvane::test::kPictureDeviceGUID, query, from, 1);
        EXPECT_EQ(pictures.size(), 1u);
        return pictures.empty() ? SitePicture() : pictures.front();
    }
};

// The target is painted where its rectangle says, and nowhere else: the
// scene differs from the bare camera frame inside the rectangle only.
TEST_F(PictureSearchPictureTest, TheTargetIsPaintedWhereItsRectangleSays)
{
    for (const auto& [kind, channel] : {std::pair<PictureKind, int>{PictureKind::Face, 1},
                                        {PictureKind::Human, 2},
                                        {PictureKind::Vehicle, 3},
                                        {PictureKind::Behavior, 4}}) {
        const SitePicture picture = PictureOf(kind, channel, 3);
        const QImage scene = simsite::SearchSceneFrame(picture, "Camera");
        simsite::FrameInfo frame;
        frame.cameraName = "Camera";
        frame.deviceTimeMs = picture.time * 1000;
        frame.frameNumber = static_cast<std::uint64_t>(picture.slot);
        frame.width = 640;
        frame.height = 360;
        QImage bare;
        simsite::PaintFrame(bare, frame);
        ASSERT_EQ(scene.size(), bare.size());
        const QRect target(static_cast<int>(picture.target.x * 640), static_cast<int>(picture.target.y * 360),
                           static_cast<int>(picture.target.width * 640), static_cast<int>(picture.target.height * 360));
        const QRect margin = target.adjusted(-2, -2, 2, 2);
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < scene.height(); ++y) {
            for (int x = 0; x < scene.width(); ++x) {
                const bool differs = scene.pixel(x, y) != bare.pixel(x, y);
                inside += differs && target.contains(x, y) ? 1 : 0;
                outside += differs && !margin.contains(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(inside, target.width() * target.height() / 3) << static_cast<int>(kind);
        EXPECT_EQ(outside, 0) << static_cast<int>(kind);
    }
}

TEST_F(PictureSearchPictureTest, PicturesAreServedByTheirNamesOnly)
{
    const CSite& site = *CSite::Instance();
    const simsite::ChannelRef lobby{corvane::test::kPictureDeviceGUID, 1};
    const SitePicture face = PictureOf(PictureKind::Face, 1, 0);
    const QByteArray scene = simsite::SearchPictureFile(site, lobby, simsite::ScenePictureName(face.kind, face.slot));
    EXPECT_EQ(QImage::fromData(scene).size(), QSize(640, 360));
    EXPECT_EQ(scene, simsite::SearchPictureFile(site, lobby, simsite::ScenePictureName(face.kind, face.slot)));
    const QByteArray person = simsite::SearchPictureFile(site, lobby, simsite::PersonPictureName(4));
    EXPECT_EQ(QImage::fromData(person).size(), QSize(240, 300));
    EXPECT_TRUE(simsite::SearchPictureFile(site, lobby, simsite::PersonPictureName(60)).isEmpty());
    EXPECT_TRUE(simsite::SearchPictureFile(site, lobby, "f1x").isEmpty());
    EXPECT_TRUE(simsite::SearchPictureFile(site, {corvane::test::kPictureDeviceGUID, 3}, "f10").isEmpty())
        << "the service road takes no faces";
    for (std::uint64_t from = 0; from < 40; ++from) {
        const SitePicture picture = PictureOf(PictureKind::Face, 1, from);
        const QByteArray closeUp = simsite::SearchPictureFile(site, lobby, simsite::CloseUpPictureName(picture.slot));
        EXPECT_EQ(closeUp.isEmpty(), !picture.closeUp) << "a close-up only where the device kept one";
    }
}

TEST_F(PictureSearchPictureTest, ADevicePictureUrlReachesThePictureServerWithTheDevicesAccountOnly)
{
    const simsite::DeviceInfo device = corvane::test::PictureSearchDevice();
    const SitePicture face = PictureOf(PictureKind::Face, 1, 5);
    const std::string name = simsite::ScenePictureName(face.kind, face.slot);
    const std::string url = simsite::DevicePictureUrl(device, 1, name);
    EXPECT_EQ(url, std::string("http://") + device.address + ":80/pictures/" + device.guid + "/1/" + name + ".jpg");
    ASSERT_TRUE(simsite::FindNetworkRoute(device.address, 80)) << "routed to the picture server";

    const Download download = Fetch(url, device.password, device.address);
    ASSERT_TRUE(download.succeed) << download.error;
    EXPECT_EQ(download.answer, simsite::SearchPictureFile(*CSite::Instance(), {device.guid, 1}, name));

    EXPECT_EQ(Fetch(url, "wrong", device.address).error, NUTILS_ERR_UNAUTHORIZED);
    // A URL naming another host is refused before any connection, route or not.
    simsite::SetNetworkRoute("192.0.2.99", 80, *simsite::FindNetworkRoute(device.address, 80));
    const std::string elsewhere = "http://192.0.2.99:80/pictures/" + device.guid + "/1/" + name + ".jpg";
    const Download refused = Fetch(elsewhere, device.password, device.address);
    EXPECT_FALSE(refused.succeed);
    EXPECT_EQ(refused.error, NUTILS_ERR_HOST_NOT_ALLOWED);
    simsite::RemoveNetworkRoute("192.0.2.99", 80);
    EXPECT_FALSE(simsite::FindNetworkRoute("192.0.2.99", 80));
}

// What the site paints on threads of its own after the application's end
// began: the exit code counts the faults, each told on the error output.
int FaultsOfPaintingAfterTheEnd(const simsite::DeviceInfo& device, const std::string& url,
                                const std::vector<simsite::SceneSource>& scenes)
{
    int faults = 0;
    const auto fault = [&faults](bool failed, const char* what) {
        if (failed) {
            std::fprintf(stderr, "%s\n", what);
            ++faults;
        }
    };
    fault(!Fetch(url, device.password, device.address).succeed, "the server did not answer before the end");
    simsite::EndPaintingThreads();
    fault(Fetch(url, device.password, device.address).succeed, "the server still answers");
    fault(!simsite::DevicePictureUrl(device, 1, "any").empty(), "a URL was handed out");
    simsite::PaintScenesAhead(scenes);
    simsite::WaitScenesPainted();
    for (const simsite::SceneSource& scene : scenes) {
        // One painted ahead is the same buffer each time, one painted when asked a new one.
        fault(simsite::SceneFile(scene).constData() == simsite::SceneFile(scene).constData(), "a scene was painted ahead");
    }
    return faults;
}

// The application's end, played in a process of its own: the site's own
// threads that paint (the picture server, the painting ahead) are stopped
// then and start no more, so that nothing paints once the fonts go.
TEST_F(PictureSearchPictureTest, NothingPaintsOnTheSitesThreadsOnceTheApplicationsEndBegan)
{
    const simsite::DeviceInfo device = corvane::test::PictureSearchDevice();
    const SitePicture face = PictureOf(PictureKind::Face, 1, 5);
    const std::string url = simsite::DevicePictureUrl(device, 1, simsite::ScenePictureName(face.kind, face.slot));
    const std::vector<simsite::SceneSource> scenes{{PictureOf(PictureKind::Human, 2, 7), "Camera 2"},
                                                   {PictureOf(PictureKind::Vehicle, 3, 8), "Camera 3"}};
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(FaultsOfPaintingAfterTheEnd(device, url, scenes)), testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace picture_search_picture_test
