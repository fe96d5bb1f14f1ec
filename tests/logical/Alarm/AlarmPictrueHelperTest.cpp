#include "logical/Alarm/AlarmPictrueHelper.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <chrono>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Alarm/JpegPicture.h"
#include "DatabaseTest.h"
#include "NuvexUtils/NuvexUtils.h"
#include "SimulatedSite/Site.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKComm.h"
#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "libFoundry/TimeUtil.h"
#include "logical/PublicInterface/LoginParam.h"
#include "logical/System/SystemConfig.h"
#include "logical/System/SystemManager.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"

namespace corvane::test {
namespace alarm_pictrue_helper_test {

using AlarmPictrueHelper::DeviceDownloadLimits;

const char kUser[] = "admin";
const char kPassword[] = "Dev1ce-S3cret";

LoginParam DeviceAt(const std::string& address, std::int32_t addressMode = 0)
{
    LoginParam login;
    login.AddressMode = addressMode;
    login.Address = address;
    login.Port = 8000;
    login.UserName = kUser;
    login.Password = kPassword;
    return login;
}

// Answers the body only to requests with the device's basic credentials.
HttpResponder Device(std::string body)
{
    const std::string expected =
        "Authorization: Basic " + QByteArray(kUser).append(':').append(kPassword).toBase64().toStdString() + "\r\n";
    return [body, expected](const std::string& request) -> std::optional<std::string> {
        if (request.find(expected) == std::string::npos)
            return HttpResponse("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"device\"\r\n");
        return HttpResponse("200 OK", body);
    };
}

std::string PngPicture()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// What a download handed out, with the last error it left.
struct Download
{
    bool succeeded = false;
    std::string picture;
    Foundry::Error::_ErrorCode error;
    bool untouchedOnFailure = true;
};

Download Fetch(const LoginParam& login, const std::string& url, const DeviceDownloadLimits& limits = {})
{
    unsigned char sentinel = 0;
    unsigned char* data = &sentinel;
    unsigned int length = 77;
    Download result;
    result.succeeded = AlarmPictrueHelper::DownloadPictureFromDevice(data, length, login, url, limits);
    result.error = Foundry::Error::GetLastError();
    if (result.succeeded) {
        result.picture.assign(reinterpret_cast<const char*>(data), length);
        AlarmPictrueHelper::FreePicFromDeviceBuffer(data);
    } else {
        result.untouchedOnFailure = data == &sentinel && length == 77;
    }
    return result;
}

TEST(AlarmPictrueHelperTest, DownloadsAJpegPictureWithTheDevicesCredentials)
{
    const std::string picture = JpegPicture(640, 480);
    LocalHttpServer server(Device(picture));

    const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/ISAPI/picture?id=3"));

    EXPECT_TRUE(download.succeeded);
    EXPECT_TRUE(download.picture == picture);
    AlarmPictrueHelper::FreePicFromDeviceBuffer(nullptr);
}

TEST(AlarmPictrueHelperTest, TakesJpegPicturesOfEverySize)
{
    const QSize sizes[] = {{1, 1}, {7, 5}, {9, 9}, {641, 361}, {1920, 1080}};
    for (const QSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const std::string picture = JpegPicture(size.width(), size.height());
        LocalHttpServer server(Device(picture));

        const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture.jpg"));

        EXPECT_TRUE(download.succeeded);
        EXPECT_TRUE(download.picture == picture);
    }
}

// Only the first picture of a login needs the device's challenge: the later
// ones carry its credentials at once. Another login starts over with its own.
TEST(AlarmPictrueHelperTest, LaterPicturesOfALoginTakeOneRequestEach)
{
    const std::string picture = JpegPicture(64, 48);
    LoginParam login = DeviceAt("127.0.0.1");
    login.UserName = "later-pictures";  // a login no other case uses
    const std::string credentials =
        "Authorization: Basic " + QByteArray("later-pictures:").append(kPassword).toBase64().toStdString() + "\r\n";
    LocalHttpServer server([&picture, &credentials](const std::string& request) -> std::optional<std::string> {
        if (request.find(credentials) == std::string::npos)
            return HttpResponse("401 Unauthorized", "", "WWW-Authenticate: Basic realm=\"device\"\r\n");
        return HttpResponse("200 OK", picture);
    });
    const std::string url = server.Url("/picture.jpg");

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Fetch(login, url).picture == picture);
    std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 4u) << "the challenge, then one request a picture";
    EXPECT_EQ(requests[0].find("Authorization:"), std::string::npos) << requests[0];
    for (std::size_t i = 1; i < requests.size(); ++i)
        EXPECT_NE(requests[i].find(credentials), std::string::npos) << requests[i];

    LoginParam other = login;
    other.UserName = "another-user";
    EXPECT_FALSE(Fetch(other, url).succeeded);
    requests = server.Requests();
    ASSERT_EQ(requests.size(), 6u) << "the other login is challenged and refused";
    for (std::size_t i = 4; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].find(credentials), std::string::npos) << requests[i];
}

// The device's credentials must reach no other host than the device itself.
TEST(AlarmPictrueHelperTest, SendsNothingUnlessTheUrlNamesTheDevicesOwnAddress)
{
    const struct
    {
        const char* what;
        LoginParam login;
    } cases[] = {
        {"another device's URL", DeviceAt("192.0.2.10")},
        {"no address", DeviceAt("")},
        {"reached through an address-resolution server", DeviceAt("127.0.0.1", 2)},
    };
    LocalHttpServer server(Device(JpegPicture()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);

        const Download download = Fetch(c.login, server.Url("/picture.jpg"));

        EXPECT_FALSE(download.succeeded);
        EXPECT_EQ(download.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNuvexUtils,
                                                              static_cast<std::int32_t>(NUTILS_ERR_HOST_NOT_ALLOWED)}));
        EXPECT_TRUE(download.untouchedOnFailure);
    }
    EXPECT_EQ(server.Connections(), 0);
}

// The device is made when the case runs: pictures need the application's image plug-ins.
struct FailureCase
{
    const char* name;
    HttpResponder (*device)();
    DeviceDownloadLimits limits;
    std::int32_t error;
};

std::ostream& operator<<(std::ostream& stream, const FailureCase& failure)
{
    return stream << failure.name;
}

DeviceDownloadLimits AtMost(std::uint32_t bytes)
{
    DeviceDownloadLimits limits;
    limits.maxBytes = bytes;
    return limits;
}

DeviceDownloadLimits Within(std::uint32_t milliseconds)
{
    DeviceDownloadLimits limits;
    limits.totalTimeoutMs = milliseconds;
    return limits;
}

// A small JPEG whose frame header states 60000 x 60000 pixels.
std::string HugeJpegHeader()
{
    std::string jpeg = JpegPicture();
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame != std::string::npos)
        jpeg.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
    return jpeg;
}

// Gives every request the body with a success status, credentials or not.
HttpResponder Answer(const std::string& body)
{
    return AlwaysRespond(HttpResponse("200 OK", body));
}

HttpResponder Silent()
{
    return [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
}

class AlarmPictrueHelperFailure : public ::testing::TestWithParam<FailureCase>
{
};

TEST_P(AlarmPictrueHelperFailure, HandsOutNothingAndSetsTheLastError)
{
    const FailureCase& failure = GetParam();
    LocalHttpServer server(failure.device());
    LogCapture log;

    const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture.jpg"), failure.limits);

    EXPECT_FALSE(download.succeeded);
    EXPECT_EQ(download.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNuvexUtils, failure.error}));
    EXPECT_TRUE(download.untouchedOnFailure);
    EXPECT_TRUE(log.Contains("ERROR Holt Failed to download the picture from device 127.0.0.1")) << log.Text();
    EXPECT_FALSE(log.Contains(kPassword)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AlarmPictrueHelperFailure,
    ::testing::Values(
        FailureCase{
            "error page", [] { return Answer("<html>No picture</html>"); }, {}, AlarmPictrueHelper::kErrorNotAPicture},
        FailureCase{"cut jpeg header",
                    [] { return Answer(JpegPicture().substr(0, 20)); },
                    {},
                    AlarmPictrueHelper::kErrorNotAPicture},
        FailureCase{"png picture", [] { return Answer(PngPicture()); }, {}, AlarmPictrueHelper::kErrorNotAPicture},
        FailureCase{"jpeg stating 60000 x 60000 pixels",
                    [] { return Answer(HugeJpegHeader()); },
                    {},
                    AlarmPictrueHelper::kErrorNotAPicture},
        FailureCase{"larger than the bound", [] { return Device(JpegPicture(640, 480)); }, AtMost(1000),
                    NUTILS_ERR_TOO_LARGE},
        FailureCase{"credentials refused",
                    [] { return AlwaysRespond(HttpResponse("401 Unauthorized", "")); },
                    {},
                    NUTILS_ERR_UNAUTHORIZED},
        FailureCase{"not found",
                    [] { return AlwaysRespond(HttpResponse("404 Not Found", "missing")); },
                    {},
                    NUTILS_ERR_HTTP_STATUS}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

// Whether bytes decode as a JPEG picture of no more pixels than a camera
// takes, read whole.
bool DecodesWhole(const std::string& bytes)
{
    const QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer;
    buffer.setData(data);
    QImageReader reader(&buffer, "JPG");
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > 64 * 1024 * 1024)
        return false;
    return !reader.read().isNull();
}

// A picture cut short or with bytes spoilt on the way is taken exactly when
// it decodes whole.
TEST(AlarmPictrueHelperTest, TakesADamagedPictureOnlyWhenItDecodesWhole)
{
    QImage scene(320, 180, QImage::Format_RGB32);
    scene.fill(QColor(30, 90, 160));
    QPainter(&scene).fillRect(40, 40, 120, 60, Qt::yellow);
    QByteArray encoded;
    QBuffer out(&encoded);
    out.open(QIODevice::WriteOnly);
    scene.save(&out, "JPG");
    const std::string picture = encoded.toStdString();
    std::vector<std::string> damaged;
    for (std::size_t cut = 2; cut < picture.size(); cut += picture.size() / 12)
        damaged.push_back(picture.substr(0, cut));
    std::mt19937 random(7);
    for (int i = 0; i < 24; ++i) {
        std::string spoilt = picture;
        for (int j = 0; j < 3; ++j)
            spoilt[random() % spoilt.size()] = static_cast<char>(random());
        damaged.push_back(spoilt);
    }
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("damaged picture " + std::to_string(i));
        LocalHttpServer server(Answer(damaged[i]));

        const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture.jpg"));

        EXPECT_EQ(download.succeeded, DecodesWhole(damaged[i]));
    }
}

// The library would wait far longer by itself: the download's own bound must apply.
TEST(AlarmPictrueHelperTest, GivesUpOnADeviceThatNeverAnswersWithinItsBound)
{
    LocalHttpServer server(Silent());
    const auto start = std::chrono::steady_clock::now();

    const Download download = Fetch(DeviceAt("127.0.0.1"), server.Url("/picture.jpg"), Within(100));

    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(NUTILS_HTTP_DEFAULT_TOTAL_TIMEOUT_MS / 2));
    EXPECT_FALSE(download.succeeded);
    EXPECT_EQ(download.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNuvexUtils,
                                                          static_cast<std::int32_t>(NUTILS_ERR_TIMEOUT)}));
    EXPECT_TRUE(download.untouchedOnFailure);
}

TEST(AlarmPictrueHelperTest, ABadUrlIsRefusedByTheHttpClient)
{
    const Download download = Fetch(DeviceAt("127.0.0.1"), "file:///etc/passwd");

    EXPECT_FALSE(download.succeeded);
    EXPECT_EQ(download.error, (Foundry::Error::_ErrorCode{Foundry::Error::kSourceNuvexUtils,
                                                          static_cast<std::int32_t>(NUTILS_ERR_SCHEME)}));
}

// The cloud service answers a picture it cannot decrypt with a text: that
// text must never pass for the picture.
TEST(AlarmPictrueHelperTest, TakesFromTheCloudOnlyWhatIsAPicture)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::DeviceInfo cloud;
    cloud.family = simsite::DeviceFamily::Cloud;
    cloud.serialNo = "CLD-7";
    cloud.encrypted = true;
    cloud.streamKey = "k7";
    ASSERT_TRUE(site.AddDevice(cloud));
    site.StorePicture("cloud://7", {0xFF, 0xD8, 'P', 'I', 'C'});
    const struct
    {
        const char* what;
        std::string url;
        std::string serialNo;
        std::string key;
        std::uint32_t scriptedFailure;
        bool succeeded;
        std::string buffer;  // "-" when none is handed out
        std::int32_t error;
    } cases[] = {
        {"the picture", "cloud://7", "CLD-7", "k7", 0, true, "\xFF\xD8PIC", 0},
        {"a wrong key", "cloud://7", "CLD-7", "k8", 0, false, "ERROR: the picture cannot be decrypted.",
         AlarmPictrueHelper::kErrorNotAPicture},
        {"no such picture", "cloud://8", "CLD-7", "k7", 0, false, "-", SkyletOpenSDKComm::kErrorNoPicture},
        {"no such device", "cloud://7", "CLD-8", "k7", 0, false, "-", SkyletOpenSDKComm::kErrorUnknownDevice},
        {"the service failing", "cloud://7", "CLD-7", "k7", 55, false, "-", 55},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        if (test.scriptedFailure != 0)
            site.ScriptOutcome("NetSkyletDownloadPicture", simsite::Outcome::Failure(test.scriptedFailure));
        Foundry::Error::SetLastError({});
        unsigned char* buffer = nullptr;
        unsigned int length = 0;

        EXPECT_EQ(AlarmPictrueHelper::DownloadPictureFromSkylet(buffer, length, test.url, test.serialNo, test.key),
                  test.succeeded);

        EXPECT_EQ(buffer ? std::string(reinterpret_cast<const char*>(buffer), length) : "-", test.buffer);
        const Foundry::Error::_ErrorCode expected =
            test.succeeded ? Foundry::Error::_ErrorCode{}
                           : Foundry::Error::_ErrorCode{SkyletOpenSDKComm::kErrorSource, test.error};
        EXPECT_EQ(Foundry::Error::GetLastError(), expected);
        AlarmPictrueHelper::FreeSkyletPicBuffer(buffer);
    }
    EXPECT_EQ(site.GetCalls("NetSkyletDownloadPicture").back().arguments,
              std::vector<std::string>({"cloud://7", "CLD-7", "hidden"}));
    site.Reset();
}

}  // namespace alarm_pictrue_helper_test
}  // namespace corvane::test

namespace corvane::test {
namespace alarm_pictrue_capture_test {

// The capture buffer starts at 5 MiB and grows by 5 MiB while the device
// calls it too small, up to 20 MiB.
TEST(AlarmPictrueHelperTest, ACaptureGrowsItsBufferOnlyUpToItsBound)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    constexpr std::uint32_t kMiB = 1024 * 1024;
    const struct
    {
        const char* what;
        std::uint32_t pictureBytes;  // 0: the device's own picture
        std::size_t calls;
        bool captured;
    } cases[] = {
        {"a picture of the channel", 0, 1, true},
        {"6 MiB", 6 * kMiB, 2, true},
        {"exactly 20 MiB", 20 * kMiB, 4, true},
        {"30 MiB", 30 * kMiB, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site.Reset();
        simsite::DeviceInfo camera{"CAP-1", "Gate camera", "10.0.0.9", 8000, 1};
        camera.channels = {{"CAP-CH", 1, "Gate"}};
        ASSERT_TRUE(site.AddDevice(21, camera));
        for (std::size_t i = 0; c.pictureBytes != 0 && i < c.calls; ++i)
            site.ScriptOutcome("NVX_CaptureJPEGPicture_NEW", simsite::Outcome::Length(c.pictureBytes));
        LogCapture log;
        char* data = nullptr;
        unsigned int length = 0;

        EXPECT_EQ(AlarmPictrueHelper::CapturePic(21, 1, data, length), c.captured);

        const auto calls = site.GetCalls("NVX_CaptureJPEGPicture_NEW");
        ASSERT_EQ(calls.size(), c.calls);
        EXPECT_EQ(calls.back().arguments[4], std::to_string(5 * kMiB * c.calls));
        EXPECT_EQ(log.Contains("does not fit 20971520 bytes"), !c.captured);
        if (c.captured) {
            ASSERT_GE(length, 2u);
            EXPECT_EQ(static_cast<unsigned char>(data[0]), 0xFF);
            EXPECT_EQ(static_cast<unsigned char>(data[1]), 0xD8);
            EXPECT_TRUE(c.pictureBytes == 0 || length == c.pictureBytes);
        }
        AlarmPictrueHelper::FreeCapPicBuffer(reinterpret_cast<unsigned char*>(data));
    }
    site.ClearJournal();
    char* data = nullptr;
    unsigned int length = 0;
    EXPECT_FALSE(AlarmPictrueHelper::CapturePic(21, 7, data, length)) << "no such channel";
    EXPECT_EQ(site.GetCalls("NVX_CaptureJPEGPicture_NEW").size(), 1u) << "not asked again for another error";
    site.Reset();
}

TEST(AlarmPictrueHelperTest, TellsCloudPicturesFromTexts)
{
    const struct
    {
        const char* what;
        std::vector<unsigned char> bytes;
        bool picture;
    } cases[] = {
        {"a JPEG start", {0xFF, 0xD8, 0xFF, 0xE0}, true},
        {"an error text", {'E', 'R', 'R', 'O', 'R', ':'}, false},
        {"a byte past ASCII", {'a', 'b', 'c', 0x80}, true},
        {"a control byte", {'a', '\n', 'c', 'd'}, true},
        {"three bytes", {0xFF, 0xD8, 0xFF}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AlarmPictrueHelper::utils::IsSkyletImageBuffer(c.bytes.data(), c.bytes.size()), c.picture) << c.what;
    EXPECT_FALSE(AlarmPictrueHelper::utils::IsSkyletImageBuffer(nullptr, 10));
}

TEST(AlarmPictrueHelperTest, AStorageServerUploadNeedsAChannelALoginAndAPicture)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    unsigned char byte = 1;
    EXPECT_EQ(AlarmPictrueHelper::StoreAlarmPicture2StorageServer(3, 0, &byte, 1), -1) << "channel 0";
    EXPECT_EQ(AlarmPictrueHelper::StoreAlarmPicture2StorageServer(-1, 33, &byte, 1), -1);
    EXPECT_EQ(AlarmPictrueHelper::StoreAlarmPicture2StorageServer(3, 33, nullptr, 1), -1);
    EXPECT_EQ(AlarmPictrueHelper::StoreAlarmPicture2StorageServer(3, 33, &byte, 0), -1);
    EXPECT_TRUE(site.GetCalls("NVX_UploadFile_V40").empty());
}

}  // namespace alarm_pictrue_capture_test
}  // namespace corvane::test

namespace corvane::test {
namespace alarm_pictrue_storage_test {

class AlarmPictureFileTest : public DatabaseTest
{
};

// Name parts come from devices: they name the file, never another folder.
TEST_F(AlarmPictureFileTest, APictureIsWrittenIntoItsDaysFolderUnderItsNames)
{
    CSystemConfig& config = *Foundry::CSingleton<CSystemManager>::Instance()->GetSystemConfig();
    const std::string folder = DataPath("AlarmPic/");
    ASSERT_TRUE(config.SetAlarmPicSavePath(folder));
    unsigned char bytes[] = {0xFF, 0xD8, 1, 2};
    const long time = 1700000000;
    const std::string moment = Foundry::TimeUtil::TimeT2StrShortDatetime(time);
    const struct
    {
        const char* first;
        const char* second;
        std::string file;
    } cases[] = {
        {"A", "B", moment + "_A_B.jpg"},
        {"../up", "a/b", moment + "_" + "___up" + "_a_b.jpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::string path;
        ASSERT_TRUE(AlarmPictrueHelper::StorageAlarmPicture(path, bytes, sizeof bytes, time, c.first, c.second));
        EXPECT_EQ(path, folder + moment.substr(0, 8) + "/" + c.file);
        QFile written(QString::fromStdString(path));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(), QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes));
    }
}

}  // namespace alarm_pictrue_storage_test
}  // namespace corvane::test
