#include "SiteFrames/PictureServer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "NuvexUtils/NuvexUtils.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/ChannelMedia.h"
#include "SiteFrames/FramePainter.h"
#include "SiteFrames/PictureSearchPicture.h"

namespace picture_server_test {

using simsite::ChannelRef;
using simsite::CPictureServer;
using simsite::CSite;
using simsite::DeviceInfo;

struct Fetched
{
    bool succeed = false;
    std::uint32_t error = NUTILS_ERR_NONE;
    QByteArray answer;
};

// One download the way a report fetches a device's picture URL.
Fetched Fetch(const std::string& url, const std::string& user, const std::string& password)
{
    const int handle = NUtils_CreateHttpClient();
    EXPECT_GE(handle, 0);
    const NUTILS_HTTP_CREDENTIALS credentials{user.data(), static_cast<std::uint32_t>(user.size()), password.data(),
                                              static_cast<std::uint32_t>(password.size())};
    EXPECT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials));
    NUTILS_HTTP_EXCHANGE exchange{};
    exchange.url = url.data();
    exchange.urlLength = static_cast<std::uint32_t>(url.size());
    Fetched fetched;
    fetched.succeed = NUtils_HttpShortLinkExchange(handle, &exchange);
    fetched.error = NUtils_GetLastError();
    if (fetched.succeed)
        fetched.answer = QByteArray(reinterpret_cast<const char*>(exchange.answer), int(exchange.answerLength));
    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
    return fetched;
}

class PictureServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeviceInfo camera{"GUID-CAM", "Face Camera", "10.0.0.21", 8000};
        camera.userName = "admin";
        camera.password = "pa:ss \"word\"";
        camera.channels = {{"", 1, "Entrance"}};
        DeviceInfo server{"GUID-SS", "Archive", "10.0.0.50", 8000};
        server.userName = "archive";
        server.password = "vault";
        server.startChannelNo = 33;
        server.recordings = {{35, "GUID-CAM", 1}};
        ASSERT_TRUE(m_site.AddDevice(camera));
        ASSERT_TRUE(m_site.AddDevice(server));
        ASSERT_TRUE(m_server.Start());
    }

    std::string Url(const std::string& path) const
    {
        return "http://127.0.0.1:" + std::to_string(m_server.Port()) + path;
    }

    CSite m_site;
    CPictureServer m_server{m_site};
};

TEST_F(PictureServerTest, ServesTheSeedsPictureToTheDevicesOwnCredentials)
{
    const std::string url = m_server.PictureUrl({"GUID-CAM", 1}, 1767225600);
    EXPECT_EQ(url, Url("/pictures/GUID-CAM/1/1767225600.jpg"));

    const Fetched first = Fetch(url, "admin", "pa:ss \"word\"");
    ASSERT_TRUE(first.succeed) << first.error;
    const QImage picture = QImage::fromData(first.answer, "JPG");
    EXPECT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(640, 360));
    EXPECT_EQ(Fetch(url, "admin", "pa:ss \"word\"").answer, first.answer) << "made again from the seed, the same";
    EXPECT_EQ(first.answer, simsite::SeededPicture(m_site, {"GUID-CAM", 1}, 1767225600));
    EXPECT_NE(Fetch(m_server.PictureUrl({"GUID-CAM", 1}, 1767225601), "admin", "pa:ss \"word\"").answer, first.answer);
}

TEST_F(PictureServerTest, AStorageServerServesTheRecordedCamerasPictureToItsOwnCredentials)
{
    const Fetched camera = Fetch(m_server.PictureUrl({"GUID-CAM", 1}, 77), "admin", "pa:ss \"word\"");
    const Fetched recorded = Fetch(m_server.PictureUrl({"GUID-SS", 35}, 77), "archive", "vault");
    ASSERT_TRUE(camera.succeed && recorded.succeed);
    EXPECT_EQ(recorded.answer, camera.answer);
    EXPECT_EQ(Fetch(m_server.PictureUrl({"GUID-SS", 35}, 77), "admin", "pa:ss \"word\"").error, NUTILS_ERR_UNAUTHORIZED)
        << "the camera's credentials open only the camera's pictures";
}

TEST_F(PictureServerTest, RefusesWrongCredentialsAndUnknownOrMalformedPaths)
{
    const struct
    {
        std::string path;
        std::string user;
        std::string password;
        std::uint32_t error;
    } cases[] = {
        {"/pictures/GUID-CAM/1/5.jpg", "admin", "wrong", NUTILS_ERR_UNAUTHORIZED},
        {"/pictures/GUID-CAM/1/5.jpg", "other", "pa:ss \"word\"", NUTILS_ERR_UNAUTHORIZED},
        {"/pictures/GUID-CAM/1/5.jpg", "", "", NUTILS_ERR_UNAUTHORIZED},
        {"/pictures/GUID-NONE/1/5.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-CAM/9/5.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-SS/36/5.jpg", "archive", "vault", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-CAM/1/-5.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-CAM/1/999999999999999999.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-CAM/1/5.png", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/../GUID-CAM/1/5.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/pictures/GUID-CAM/1/x/5.jpg", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
        {"/other", "admin", "pa:ss \"word\"", NUTILS_ERR_HTTP_STATUS},
    };
    for (const auto& c : cases) {
        const Fetched fetched = Fetch(Url(c.path), c.user, c.password);
        EXPECT_FALSE(fetched.succeed) << c.path;
        EXPECT_EQ(fetched.error, c.error) << c.path << " as " << c.user;
    }
}

// A client's later exchanges go over the connection its first one opened,
// while another client is served beside the connection it holds.
TEST_F(PictureServerTest, KeepsAClientsConnectionOpenForItsNextRequests)
{
    const int handle = NUtils_CreateHttpClient();
    const std::string user = "admin";
    const std::string password = "pa:ss \"word\"";
    const NUTILS_HTTP_CREDENTIALS credentials{user.data(), static_cast<std::uint32_t>(user.size()), password.data(),
                                              static_cast<std::uint32_t>(password.size())};
    ASSERT_TRUE(NUtils_SetHttpClientParam(handle, NUTILS_HTTP_PARAM_CREDENTIALS, &credentials, sizeof credentials));
    std::vector<QByteArray> answers;
    for (const std::int64_t seed : {5, 6, 5}) {
        const std::string url = m_server.PictureUrl({"GUID-CAM", 1}, seed);
        NUTILS_HTTP_EXCHANGE exchange{};
        exchange.url = url.data();
        exchange.urlLength = static_cast<std::uint32_t>(url.size());
        ASSERT_TRUE(NUtils_HttpShortLinkExchange(handle, &exchange)) << NUtils_GetLastError();
        answers.emplace_back(reinterpret_cast<const char*>(exchange.answer), static_cast<int>(exchange.answerLength));
        EXPECT_EQ(m_server.Connections(), 1u) << "seed " << seed;
    }
    EXPECT_EQ(answers[0], simsite::SeededPicture(m_site, {"GUID-CAM", 1}, 5));
    EXPECT_EQ(answers[1], simsite::SeededPicture(m_site, {"GUID-CAM", 1}, 6));
    EXPECT_EQ(answers[2], answers[0]);

    const Fetched other = Fetch(m_server.PictureUrl({"GUID-CAM", 1}, 7), user, password);
    EXPECT_TRUE(other.succeed) << "served while the first client's connection stays open";
    EXPECT_EQ(m_server.Connections(), 2u);
    EXPECT_TRUE(NUtils_DestroyHttpClient(handle));
}

// Requests sent one after another on a connection are answered in order;
// one that asks to close is the last.
TEST_F(PictureServerTest, AnswersTheRequestsOfAConnectionInOrderUntilOneAsksToClose)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(m_server.Port());
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string requests = "GET /pictures/GUID-NONE/1/5.jpg HTTP/1.1\r\nHost: a\r\n\r\n"
                                 "POST /pictures/GUID-CAM/1/5.jpg HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n"
                                 "GET /pictures/GUID-NONE/1/6.jpg HTTP/1.1\r\nHost: a\r\n\r\n";
    ASSERT_EQ(send(socket, requests.data(), requests.size(), 0), static_cast<ssize_t>(requests.size()));
    std::string answers;
    char buffer[4096];
    for (ssize_t count = 0; (count = recv(socket, buffer, sizeof buffer, 0)) > 0;)
        answers.append(buffer, static_cast<std::size_t>(count));
    close(socket);
    const std::size_t second = answers.find("HTTP/1.1 405");
    EXPECT_EQ(answers.rfind("HTTP/1.1 404 Not Found\r\n", 0), 0u) << answers;
    ASSERT_NE(second, std::string::npos) << answers;
    EXPECT_NE(answers.substr(0, second).find("Connection: keep-alive\r\n"), std::string::npos) << answers;
    EXPECT_NE(answers.find("Connection: close\r\n", second), std::string::npos) << answers;
    EXPECT_EQ(answers.find("HTTP/1.1", second + 1), std::string::npos) << "nothing after the closing answer";
}

// The device's JPEG files are the bytes QImage::save writes of the same
// picture, whatever its size, format or density.
TEST(PictureServer, MakesThePictureTheJpegFileQtWrites)
{
    simsite::FrameInfo frame;
    frame.cameraName = "Entrance";
    frame.deviceTimeMs = 1767225600123;
    frame.frameNumber = 42;
    const auto painted = [&frame](int width, int height, QImage::Format format) {
        frame.width = width;
        frame.height = height;
        QImage image;
        simsite::PaintFrame(image, frame);
        return image.convertToFormat(format);
    };
    QImage dense = painted(640, 360, QImage::Format_RGB32);
    dense.setDotsPerMeterX(11811);
    dense.setDotsPerMeterY(3937);
    const struct
    {
        const char* shows;
        QImage image;
    } cases[] = {
        {"a scene", painted(640, 360, QImage::Format_RGB32)},
        {"sizes no block divides", painted(17, 33, QImage::Format_RGB32)},
        {"a tall picture", painted(16, 2000, QImage::Format_RGB32)},
        {"a density of its own", dense},
        {"another format", painted(320, 180, QImage::Format_ARGB32)},
        {"24-bit pixels", painted(320, 180, QImage::Format_RGB888)},
    };
    for (const auto& c : cases) {
        QByteArray saved;
        QBuffer buffer(&saved);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(c.image.save(&buffer, "JPG", 80)) << c.shows;
        EXPECT_EQ(simsite::JpegOf(c.image), saved) << c.shows;
    }
    EXPECT_TRUE(simsite::JpegOf(QImage()).isEmpty());
}

// A device that reports the same picture again hands out the bytes made the
// first time, as long as they are among the newest kept; what the picture
// shows (the camera's name, the seed) still decides it.
TEST(PictureServer, APictureAskedAgainIsNotEncodedAgain)
{
    CSite site;
    DeviceInfo camera{"GUID-CAM", "Face Camera", "10.0.0.21", 8000};
    camera.channels = {{"GUID-CH1", 1, "Entrance"}};
    ASSERT_TRUE(site.AddDevice(camera));
    const ChannelRef channel{"GUID-CAM", 1};
    const QByteArray first = simsite::SeededPicture(site, channel, 5);
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(simsite::SeededPicture(site, channel, 5).isSharedWith(first)) << "the kept bytes";
    EXPECT_EQ(first, simsite::JpegOf(simsite::SeededFrame(site, channel, 5))) << "the picture it always was";

    ASSERT_TRUE(site.RenameElement("GUID-CH1", "Exit"));
    const QByteArray renamed = simsite::SeededPicture(site, channel, 5);
    EXPECT_NE(renamed, first) << "the new name is painted";
    EXPECT_EQ(renamed, simsite::JpegOf(simsite::SeededFrame(site, channel, 5)));

    for (std::int64_t seed = 100; seed < 100 + std::int64_t(simsite::kSeededPicturesKept); ++seed)
        simsite::SeededPicture(site, channel, seed);
    const QByteArray again = simsite::SeededPicture(site, channel, 5);
    EXPECT_FALSE(again.isSharedWith(renamed)) << "pushed out by newer pictures: made anew";
    EXPECT_EQ(again, renamed);
}

TEST(PictureServer, ASiteWithoutTheChannelMakesNoPicture)
{
    CSite site;
    EXPECT_TRUE(simsite::SeededPicture(site, {"GUID-CAM", 1}, 5).isEmpty());
    DeviceInfo camera{"GUID-CAM", "Face Camera", "10.0.0.21", 8000};
    camera.channels = {{"", 1, "Entrance"}};
    ASSERT_TRUE(site.AddDevice(camera));
    EXPECT_FALSE(simsite::SeededPicture(site, {"GUID-CAM", 1}, 5).isEmpty());
    EXPECT_TRUE(simsite::SeededPicture(site, {"GUID-CAM", 1}, -1).isEmpty());
    EXPECT_TRUE(simsite::SeededPicture(site, {"GUID-CAM", 1}, 999999999999999999).isEmpty()) << "no time overflow";
    CPictureServer server(site);
    EXPECT_EQ(server.Port(), 0) << "not listening before it starts";
}

}  // namespace picture_server_test

namespace recorded_search_picture_test {

// A face camera whose channel 1 the archive records; a second server
// records nothing.
class RecordedSearchPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        simsite::DeviceInfo camera{"GUID-FACE", "Face Camera", "10.0.0.21", 8000};
        camera.channels = {{"", 1, "Entrance"}, {"", 2, "Hall"}};
        simsite::DeviceInfo archive{"GUID-ARCHIVE", "Archive", "10.0.0.50", 8000};
        archive.startChannelNo = 33;
        archive.recordings = {{33, "GUID-FACE", 1}};
        simsite::DeviceInfo other{"GUID-OTHER", "Other", "10.0.0.51", 8000};
        ASSERT_TRUE(m_site.AddDevice(21, camera));
        ASSERT_TRUE(m_site.AddDevice(50, archive));
        ASSERT_TRUE(m_site.AddDevice(51, other));
        simsite::PictureSearchRates rates;
        rates.face = 60;
        rates.libraryPersons = 4;
        ASSERT_TRUE(m_site.SetCapability(21, simsite::kPictureSearchKind, simsite::PictureSearchDocument(rates)));
    }

    simsite::CSite m_site;
};

TEST_F(RecordedSearchPictureTest, TheRecordingServerHoldsTheCamerasPicturesUnderTheirDeviceUrls)
{
    const std::string scene = simsite::ScenePictureName(simsite::PictureKind::Face, 12);
    const std::string person = simsite::PersonPictureName(1);
    const std::string root = "http://10.0.0.21:80/pictures/GUID-FACE/";
    const struct
    {
        const char* shows;
        std::string server;
        std::string url;
        int channel;  // whose picture it is; 0: none
        std::string name;
    } cases[] = {
        {"a scene of the recorded channel", "GUID-ARCHIVE", root + "1/" + scene + ".jpg", 1, scene},
        {"a library person's picture", "GUID-ARCHIVE", root + "1/" + person + ".jpg", 1, person},
        {"a channel the archive does not record", "GUID-ARCHIVE", root + "2/" + scene + ".jpg", 0, ""},
        {"a server that records nothing", "GUID-OTHER", root + "1/" + scene + ".jpg", 0, ""},
        {"a seeded frame, no picture-search picture", "GUID-ARCHIVE", root + "1/1767225600.jpg", 0, ""},
        {"a name no search made", "GUID-ARCHIVE", root + "1/face.jpg", 0, ""},
        {"no URL", "GUID-ARCHIVE", "/pictures/GUID-FACE/1/" + scene + ".jpg", 0, ""},
        {"a path past the picture", "GUID-ARCHIVE", root + "1/" + scene + ".jpg/x", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        const QByteArray held = simsite::RecordedSearchPicture(m_site, c.server, c.url);
        if (c.channel == 0) {
            EXPECT_TRUE(held.isEmpty());
            continue;
        }
        const QByteArray expected = simsite::SearchPictureFile(m_site, {"GUID-FACE", c.channel}, c.name);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(held, expected);
    }
}

}  // namespace recorded_search_picture_test
