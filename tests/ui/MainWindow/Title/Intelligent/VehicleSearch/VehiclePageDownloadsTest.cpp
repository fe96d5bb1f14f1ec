// A page's pictures as the result pages fetch them: downloaded from the device
// one after another over one kept connection, each decoded on the pool while
// the next one comes. Whatever the device answers, the cells, the refusals and
// the log lines come in the page's order, and only a picture that failed makes
// the next one open a connection of its own (and meet the device's challenge).
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "NuvexUtils/NuvexUtils.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/DevicePictures.h"
#include "VehicleSearchSiteFixture.h"
#include "logical/Alarm/AlarmPictrueHelper.h"
#include "support/LogCapture.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/PageDecoder.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartImageSearchController.h"
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"
#include "ui/Public/PublicWidget/PictureWidget/PictureDecode.h"

namespace corvane::test {
namespace vehicle_page_downloads_test {

// A scene with some detail, so that its coded bytes are many.
std::string ScenePicture(int shade)
{
    QImage image(640, 360, QImage::Format_RGB32);
    image.fill(QColor(shade, 90, 160));
    QPainter painter(&image);
    for (int i = 0; i < 40; ++i)
        painter.fillRect((i * 53) % 600, (i * 31) % 330, 40, 30, QColor((i * 70 + shade) % 256, i * 6, 255 - i * 6));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes.toStdString();
}

// The picture with the frame header stating 60000 x 60000 pixels.
std::string StatingHugeSize(std::string jpeg)
{
    const std::size_t frame = jpeg.find("\xFF\xC0");
    if (frame != std::string::npos)
        jpeg.replace(frame + 5, 4, "\xEA\x60\xEA\x60");
    return jpeg;
}

// The picture with its scan's marker spoilt: no image data follows its header.
std::string WithoutScan(std::string jpeg)
{
    const std::size_t scan = jpeg.find("\xFF\xDA");
    if (scan != std::string::npos)
        jpeg[scan + 1] = '\x01';
    return jpeg;
}

// What the device answers for one picture of the page.
struct Answer
{
    const char* what;
    std::string bytes;
    // False: the URL names a file the device does not have.
    bool published = true;
    // The step of the download's logged failure; null when the picture is taken.
    const char* refusal = nullptr;
    std::uint32_t error = 0;
};

class VehiclePageDownloadsTest : public VehicleSearchSiteFixture
{
protected:
    corvane::LoginParam DeviceLogin()
    {
        const simsite::DeviceInfo device = *Site().FindDeviceByGUID(kPictureGUID);
        corvane::LoginParam login;
        login.Address = device.address;
        login.Port = static_cast<std::uint16_t>(device.port);
        login.UserName = device.userName;
        login.Password = device.password;
        return login;
    }

    std::string FileUrl(const std::string& name, const Answer& answer)
    {
        const simsite::DeviceInfo device = *Site().FindDeviceByGUID(kPictureGUID);
        const std::string url = simsite::DeviceFileUrl(device, name, answer.bytes);
        return answer.published ? url : url + "-missing";
    }
};

// The lines of the download chain in the order logged: the device's challenges
// and missing files, the client's failed downloads.
std::vector<std::string> ChainLines(const std::string& log)
{
    std::vector<std::string> lines;
    std::istringstream stream(log);
    for (std::string line; std::getline(stream, line);)
        if (line.find("Picture server:") != std::string::npos ||
            line.find("Failed to download the picture") != std::string::npos)
            lines.push_back(line);
    return lines;
}

std::string ChallengeLine(const std::string& path)
{
    return "DEBUG SimulatedSite Picture server: " + path +
           " asked without valid credentials (the first step of a digest exchange).";
}

std::string PathOf(const std::string& url)
{
    return url.substr(url.find('/', url.find("://") + 3));
}

TEST_F(VehiclePageDownloadsTest, EveryAnswerOfAPageKeepsItsCellItsRefusalAndItsPlaceInTheLog)
{
    const std::string first = ScenePicture(10);
    const std::string second = ScenePicture(120);
    const std::string third = ScenePicture(230);
    const std::uint32_t notAPicture = static_cast<std::uint32_t>(AlarmPictrueHelper::kErrorNotAPicture);
    const std::vector<Answer> answers = {
        {"picture", first},
        {"picture on the kept connection", second},
        {"error page", "<html>No picture</html>", true, "the answer is no JPEG picture", notAPicture},
        {"picture after a refusal", third},
        {"cut in its header", first.substr(0, 20), true, "the answer is no JPEG picture", notAPicture},
        {"stating more pixels than any camera", StatingHugeSize(second), true, "the answer is no JPEG picture",
         notAPicture},
        {"without its scan", WithoutScan(third), true, "the answer is no JPEG picture", notAPicture},
        {"missing", first, false, "the exchange failed", NUTILS_ERR_HTTP_STATUS},
        {"picture after a missing one", second},
        {"picture once more", first},
    };
    std::vector<std::string> urls;
    for (std::size_t i = 0; i < answers.size(); ++i)
        urls.push_back(FileUrl("page-" + std::to_string(i), answers[i]));
    const corvane::LoginParam login = DeviceLogin();
    std::vector<std::string> downloaded(answers.size());
    LogCapture log;

    const Corvane::PageDecoding::DecodedPage cells =
        Corvane::PageDecoding::RunEach(answers.size(), [&](std::size_t i) -> Corvane::PageDecoding::CellJob {
            const auto bytes = Corvane::SmartPictureDetails::DownloadPictureBytes(
                &corvane::CSmartImageSearchController::DownloadPicture, login, urls[i]);
            if (bytes.pBytes)
                downloaded[i].assign(reinterpret_cast<const char*>(bytes.pBytes.get()), bytes.uLength);
            return [bytes] {
                const QImage image = Corvane::DecodePictureBytes(bytes.pBytes.get(), bytes.uLength);
                return Corvane::PageDecoding::DecodedCell(image, !image.isNull());
            };
        });

    ASSERT_EQ(cells.size(), answers.size());
    std::vector<std::string> expected;
    bool newConnection = true;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer& answer = answers[i];
        SCOPED_TRACE(answer.what);
        const bool taken = answer.refusal == nullptr;
        EXPECT_EQ(cells[i].bDecoded, taken);
        EXPECT_EQ(downloaded[i], taken ? answer.bytes : std::string());
        if (taken) {
            const QImage direct = Corvane::DecodePictureBytes(reinterpret_cast<const unsigned char*>(answer.bytes.data()),
                                                              answer.bytes.size());
            EXPECT_TRUE(cells[i].image == direct);
        }
        if (!answer.published)
            expected.push_back("WARN SimulatedSite Picture server: no picture at " + PathOf(urls[i]) + ".");
        else if (newConnection)
            expected.push_back(ChallengeLine(PathOf(urls[i])));
        if (!taken)
            expected.push_back("ERROR Holt Failed to download the picture from device " + login.Address + ": " +
                               answer.refusal + " (error " + std::to_string(answer.error) + ").");
        newConnection = !taken;
    }
    EXPECT_EQ(ChainLines(log.Text()), expected) << log.Text();
}

}  // namespace vehicle_page_downloads_test
}  // namespace corvane::test
