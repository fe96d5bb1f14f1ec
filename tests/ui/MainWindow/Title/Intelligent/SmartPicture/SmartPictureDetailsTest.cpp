// The decisions behind opening a found picture: the way it opens, the label
// under it, the camera whose clip plays, and pictures that do not decode.
#include "ui/MainWindow/Title/Intelligent/SmartPicture/SmartPictureDetails.h"

#include <gtest/gtest.h>

#include <QPixmap>

#include <memory>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "Rewindcore/PictureRecords.h"
#include "SimulatedSite/Site.h"
#include "logical/PublicInterface/LoginParam.h"
#include "support/LogCapture.h"
#include "tests/logical/Alarm/JpegPicture.h"
#include "tests/platform/Rewindcore/RewindcoreSite.h"

namespace Corvane {
namespace smart_picture_details_test {

using namespace SmartPictureDetails;
using rewindcore_site::CSiteCamera;

TEST(SmartPictureDetailsTest, PathDependsOnPageFaceSearchTypeAndQvixFlag)
{
    const struct
    {
        const char* shows;
        int mode;
        int faceType;
        bool qvix;
        DetailsPath expected;
    } cases[] = {
        {"human, whatever the face type", SearchModeHuman, 2, true, DetailsPath::Human},
        {"behaviour frames its target", SearchModeBehavior, 0, false, DetailsPath::PlainWithRect},
        {"vehicle sets no rectangle", SearchModeVehicle, 0, true, DetailsPath::PlainWithoutRect},
        {"all captures over the device SDK", SearchModeFace, 1, false, DetailsPath::PlainWithRect},
        {"all captures over QVIX", SearchModeFace, 1, true, DetailsPath::Face},
        {"by picture", SearchModeFace, 0, false, DetailsPath::Face},
        {"by name", SearchModeFace, 3, false, DetailsPath::Face},
        {"stranger alarm", SearchModeFace, 4, false, DetailsPath::Face},
        {"by facial features", SearchModeFace, 5, true, DetailsPath::Face},
        {"face comparison", SearchModeFace, 2, false, DetailsPath::FaceComparison},
        {"face comparison over QVIX", SearchModeFace, 2, true, DetailsPath::FaceComparison},
        {"face type below the range", SearchModeFace, -1, true, DetailsPath::None},
        {"face type above the range", SearchModeFace, 6, false, DetailsPath::None},
        {"unknown search mode", 4, 0, false, DetailsPath::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDetailsPath(c.mode, c.faceType, c.qvix), c.expected) << c.shows;
}

TEST(SmartPictureDetailsTest, HumanLabelJoinsAttributesAndTakesSimilarityOnlyBySearchByPicture)
{
    const HumanAttributeTexts unknown;
    const HumanAttributeTexts known{"Age Group: Youth", "Gender: Male", "", "Tops color:Red", "", "Bicycle:No"};
    const struct
    {
        const char* shows;
        HumanAttributeTexts texts;
        std::optional<int> similarity;
        int language;
        QString expected;
    } cases[] = {
        {"all unknown: five spaces", unknown, std::nullopt, 1, "Camera:3       "},
        {"all unknown, by picture", unknown, 87, 1,
         "Camera:3       "
         "  Similarity:87"},
        {"empty texts keep their spaces", known, std::nullopt, 1,
         "Camera:3  Age Group: Youth Gender: Male  Tops color:Red  Bicycle:No"},
        {"other language: camera number only", known, 87, 0, "Camera:3"},
        {"language 2 is no Chinese either", known, std::nullopt, 2, "Camera:3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HumanLabelText(3, HumanAttributeLine(c.texts, c.similarity), c.language), c.expected) << c.shows;
}

TEST(SmartPictureDetailsTest, FaceLabelSeparatesEveryPartByTwoSpaces)
{
    const FaceAttributeTexts texts{"Gender: Female", "Age Group: Prime", "Wear Glasses", "Smiling", "No Gauze Mask"};
    EXPECT_EQ(FaceLabelText("Gate", texts, 1),
              "Camera:Gate  Gender: Female  Age Group: Prime  Wear Glasses  Smiling  No Gauze Mask");
    EXPECT_EQ(FaceLabelText("", FaceAttributeTexts(), 1), "Camera:          ");
    EXPECT_EQ(FaceLabelText("Gate", texts, 0), "Camera:Gate");
}

// QVIX channels by (user ID, SDK channel); a pair not listed fails with
// error 23. Records every conversion asked for.
class SmartPictureDetailsCameraTest : public ::testing::Test
{
protected:
    ChannelConverter Converter()
    {
        return {[this](int userID, int channelNo) {
                    m_vecAsked.push_back(userID * 100 + channelNo);
                    for (const auto& known : m_vecKnown)
                        if (known.first == userID * 100 + channelNo)
                            return known.second;
                    return -1;
                },
                [] { return 23u; }};
    }

    static std::unique_ptr<CSiteCamera> Camera(const std::string& name, int userID, int channelNo)
    {
        corvane::CameraStruct record;
        record.CameraName = name;
        record.UserID = userID;
        record.ChannelNo = channelNo;
        return std::make_unique<CSiteCamera>(record);
    }

    // Camera A at user 1 channel 1 is QVIX 1, B at user 1 channel 2 is QVIX 2,
    // C at user 2 channel 1 is QVIX 5; D fails.
    std::vector<std::pair<int, int>> m_vecKnown{{101, 1}, {102, 2}, {201, 5}};
    std::vector<int> m_vecAsked;
    std::unique_ptr<CSiteCamera> m_pA = Camera("A", 1, 1);
    std::unique_ptr<CSiteCamera> m_pB = Camera("B", 1, 2);
    std::unique_ptr<CSiteCamera> m_pC = Camera("C", 2, 1);
    std::unique_ptr<CSiteCamera> m_pD = Camera("D", 3, 1);
};

TEST_F(SmartPictureDetailsCameraTest, HumanNumberComesFromTheOneSearchCameraElseFromTheRecord)
{
    EXPECT_EQ(HumanCameraNumber({m_pC.get()}, 9, Converter()), 5);
    EXPECT_EQ(HumanCameraNumber({m_pD.get()}, 9, Converter()), -1);
    EXPECT_EQ(HumanCameraNumber({nullptr}, 9, Converter()), -1);
    EXPECT_EQ(m_vecAsked, (std::vector<int>{201, 301}));
    m_vecAsked.clear();
    EXPECT_EQ(HumanCameraNumber({m_pA.get(), m_pC.get()}, 9, Converter()), 9);
    EXPECT_EQ(HumanCameraNumber({}, 9, Converter()), 9);
    EXPECT_TRUE(m_vecAsked.empty());
}

TEST_F(SmartPictureDetailsCameraTest, ClipCameraIsTheFirstSearchCameraOnTheRecordsChannel)
{
    const struct
    {
        const char* shows;
        std::vector<corvane::ICamera*> cameras;
        int recordChannel;
        corvane::ICamera* expected;
        std::vector<int> asked;
    } cases[] = {
        {"one camera, whatever the channel", {m_pC.get()}, 1, m_pC.get(), {}},
        {"one camera that would not convert", {m_pD.get()}, 1, m_pD.get(), {}},
        {"no camera", {}, 1, nullptr, {}},
        {"several: the matching one, asking no further",
         {m_pA.get(), m_pC.get(), m_pB.get()},
         5,
         m_pC.get(),
         {101, 201}},
        {"several, none matches", {m_pA.get(), m_pB.get()}, 5, nullptr, {101, 102}},
        {"an empty entry among several is passed over", {nullptr, m_pB.get()}, 2, m_pB.get(), {102}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        m_vecAsked.clear();
        const ClipCameraChoice choice = ChooseClipCamera(c.cameras, c.recordChannel, Converter());
        EXPECT_FALSE(choice.bFailed);
        EXPECT_EQ(choice.pCamera, c.expected);
        EXPECT_EQ(choice.strCameraName, c.expected ? QString::fromStdString(c.expected->GetCameraName()) : QString());
        EXPECT_EQ(m_vecAsked, c.asked);
    }
}

TEST_F(SmartPictureDetailsCameraTest, ConversionFailureAmongSeveralFailsTheChoiceWithTheErrorNumber)
{
    const ClipCameraChoice choice = ChooseClipCamera({m_pA.get(), m_pD.get(), m_pC.get()}, 5, Converter());

    EXPECT_TRUE(choice.bFailed);
    EXPECT_EQ(choice.uError, 23u);
    EXPECT_EQ(choice.pCamera, nullptr);
    EXPECT_TRUE(choice.strCameraName.isEmpty());
    EXPECT_EQ(m_vecAsked, (std::vector<int>{101, 301}));
    EXPECT_EQ(ChannelConversionNotice(choice.uError), "23");
}

// The device SDK numbers a device's channels for its HTTP interface in their order.
TEST(SmartPictureDetailsSdkTest, SdkConverterAsksTheDeviceAndGivesItsError)
{
    simsite::CSite& site = *simsite::CSite::Instance();
    site.Reset();
    simsite::DeviceInfo device;
    device.guid = "details-nvr";
    device.address = "10.0.0.9";
    device.channels = {{"details-nvr-ch2", 2, "Hall"}, {"details-nvr-ch5", 5, "Yard"}};
    ASSERT_TRUE(site.AddDevice(41, device));
    const ChannelConverter converter = SdkChannelConverter();

    EXPECT_EQ(converter.toQvix(41, 5), 2);
    EXPECT_EQ(converter.toQvix(42, 5), -1);
    EXPECT_EQ(converter.lastError(), NVX_ERR_UNKNOWN_LOGIN);
    const std::vector<simsite::SdkCall> calls = site.GetCalls("NVX_SDKChannelToQVIX");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, (std::vector<std::string>{"41", "5", "1"}));
    site.Reset();
}

std::shared_ptr<const std::vector<unsigned char>> Bytes(const std::string& text)
{
    return std::make_shared<const std::vector<unsigned char>>(text.begin(), text.end());
}

TEST(SmartPictureDetailsTest, RecordPictureDecodesWithinItsBufferAndIsLoggedWhenItDoesNot)
{
    const std::string jpeg = corvane::test::JpegPicture(40, 30);
    Rewindcore::PlainPictureInfo record;
    record.pPicBuf = Bytes(jpeg);
    record.uPicLen = static_cast<unsigned int>(jpeg.size());
    EXPECT_EQ(DecodeRecordPicture(record).size(), QSize(40, 30));

    // A stated length past the buffer reads no further than the buffer.
    record.uPicLen = static_cast<unsigned int>(jpeg.size()) + 4096;
    EXPECT_EQ(DecodeRecordPicture(record).size(), QSize(40, 30));

    const struct
    {
        const char* shows;
        std::shared_ptr<const std::vector<unsigned char>> bytes;
        unsigned int length;
    } broken[] = {
        {"no picture bytes", nullptr, 100},
        {"length 0", Bytes(jpeg), 0},
        {"data that is no picture", Bytes("<html>busy</html>"), 17},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.shows);
        corvane::test::LogCapture log;
        record.pPicBuf = c.bytes;
        record.uPicLen = c.length;
        EXPECT_TRUE(DecodeRecordPicture(record).isNull());
        EXPECT_TRUE(log.Contains("does not decode")) << log.Text();
    }
}

// Hands out a new[] copy of its bytes, or fails as the facade does; keeps what it was asked.
struct FakeDownload
{
    bool succeed = true;
    std::string bytes;
    corvane::LoginParam login;
    std::string url;

    PictureDownloader Downloader()
    {
        return [this](unsigned char*& data, unsigned int& length, const corvane::LoginParam& given,
                      const std::string& givenUrl) {
            login = given;
            url = givenUrl;
            if (!succeed)
                return false;
            data = new unsigned char[bytes.size()];
            std::copy(bytes.begin(), bytes.end(), data);
            length = static_cast<unsigned int>(bytes.size());
            return true;
        };
    }
};

// Every buffer handed out is released (the address-sanitizer build tells a leak).
TEST(SmartPictureDetailsTest, DownloadedPictureIsDecodedAndReleasedOnEveryOutcome)
{
    corvane::LoginParam login;
    login.Address = "10.0.0.9";
    login.UserName = "admin";
    login.Password = "Det4ils-S3cret";
    const struct
    {
        const char* shows;
        bool succeed;
        std::string bytes;
        QSize expected;  // invalid: nothing shown
    } cases[] = {
        {"a picture", true, corvane::test::JpegPicture(64, 48), QSize(64, 48)},
        {"an answer that is no picture", true, "not a picture", QSize()},
        {"an empty answer", true, "", QSize()},
        {"a failed download", false, "", QSize()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shows);
        corvane::test::LogCapture log;
        FakeDownload download{c.succeed, c.bytes, {}, {}};

        const QPixmap picture = DownloadDetailsPicture(download.Downloader(), login, "http://10.0.0.9/pic?id=4");

        EXPECT_EQ(picture.size(), c.expected.isValid() ? c.expected : QSize(0, 0));
        EXPECT_EQ(download.url, "http://10.0.0.9/pic?id=4");
        EXPECT_EQ(download.login.Password, login.Password);
        EXPECT_EQ(log.Contains("10.0.0.9"), !c.expected.isValid()) << log.Text();
        EXPECT_FALSE(log.Contains(login.Password)) << log.Text();
        EXPECT_FALSE(log.Contains(login.UserName)) << log.Text();
    }
}

}  // namespace smart_picture_details_test
}  // namespace Corvane
