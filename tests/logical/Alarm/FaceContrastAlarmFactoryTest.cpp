#include "logical/Alarm/FaceContrastAlarmFactory.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextCodec>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Alarm/AlarmSiteTest.h"
#include "Alarm/AnalysisFactoryTest.h"
#include "Alarm/JpegPicture.h"
#include "CorvaGUIToolkit/TextConvert.h"
#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTextSlot.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/PublicInterface/IAlarmDetails.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/QtMessages.h"

namespace corvane::test {
namespace face_contrast_factory_test {

using FaceReport = NVX_VCA_FACESNAP_MATCH_ALARM;
using Factory = CFaceContrastAlarmFactory;
constexpr int kCommand = 0x2902;
constexpr std::uint32_t kNone = IAlarm::kNoneID;

// One face comparison alarm as the center delivered it, its pictures read
// back from the picture ring ("gone" where they are no more).
struct FaceAlarm
{
    long type = 0;
    int objectType = 0;
    std::string objectGUID;
    std::string details;
    std::string url;
    int urlType = 0;
    std::uint32_t picID = 0;
    std::vector<std::uint32_t> subPicIDs;
    std::vector<std::string> subPictures;  // what the uploader held under each sub-picture ID then
    std::vector<std::string> pictures;
    std::vector<std::vector<AlarmPictureRect>> rects;
    IntelAlarmInfoStruct info;
};

// Keeps every face comparison alarm the center delivers, once: each new or
// repeated alarm comes with one pulse.
class CFaceAlarmListener : public CRecordingAlarmListener
{
public:
    void AlarmPulseCallBack(const IAlarm* alarm) override
    {
        const auto* face = dynamic_cast<const CFaceContrastAlarm*>(alarm);
        if (!face)
            return;
        FaceAlarm kept;
        kept.type = face->GetAlarmType();
        kept.objectType = face->GetObjectType();
        kept.objectGUID = face->GetObjectGUID();
        kept.details = face->GetAlarmDetails()->GetDetails();
        kept.url = dynamic_cast<const IIntelUrlAlarmPulse*>(face->GetLastAlarmPulse())->GetIntelUrlAlarmURL();
        kept.urlType = face->GetAlarmPictureUrlType();
        kept.picID = face->GetAlarmPicID();
        kept.subPicIDs = face->GetAlarmPicSubIDs();
        for (const std::uint32_t picID : kept.subPicIDs)
            kept.subPictures.push_back(StoredPicture(picID));
        for (const AlarmPictureBufferInfo& picture : face->GetAlarmPicBufferInfo()) {
            std::vector<char> bytes;
            const bool read = CAlarmImageBufferSaver::Instance()->ReadPicture(picture, bytes);
            kept.pictures.push_back(read ? std::string(bytes.begin(), bytes.end()) : "gone");
            kept.rects.push_back(picture.vecRects);
        }
        kept.info = face->GetIntelAlarmInfoData();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_alarms.push_back(kept);
    }

    std::vector<FaceAlarm> TakeFaces()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<FaceAlarm> taken;
        taken.swap(m_alarms);
        return taken;
    }

private:
    std::mutex m_mutex;
    std::vector<FaceAlarm> m_alarms;
};

template <class Pointer>
void Point(Pointer& pointer, std::uint32_t& length, const std::string& block)
{
    pointer = block.empty() ? nullptr : reinterpret_cast<std::uint8_t*>(const_cast<char*>(block.data()));
    length = static_cast<std::uint32_t>(block.size());
}

template <std::size_t N>
void SetText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

std::uint32_t LastPicID()
{
    return details::uPicIDRefCount.load();
}

QImage Decoded(const std::string& jpeg)
{
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), static_cast<int>(jpeg.size()));
    return image;
}

// The scene picture as the factory should give it: cut to the pixels, JPEG
// of quality 50.
std::string CutScene(const std::string& scene, const QRect& pixels)
{
    QImage image = Decoded(scene);
    if (!pixels.isNull())
        image = image.copy(pixels);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 50);
    return bytes.toStdString();
}

// How many rectangles each picture of the alarm has.
std::vector<std::size_t> RectCounts(const FaceAlarm& alarm)
{
    std::vector<std::size_t> counts;
    for (const auto& rects : alarm.rects)
        counts.push_back(rects.size());
    return counts;
}

void ExpectRect(const AlarmPictureRect& rect, float left, float top, float width, float height, const char* name)
{
    EXPECT_FLOAT_EQ(rect.fLeft, left) << name;
    EXPECT_FLOAT_EQ(rect.fTop, top) << name;
    EXPECT_FLOAT_EQ(rect.fWidth, width) << name;
    EXPECT_FLOAT_EQ(rect.fHeight, height) << name;
}

// A face comparison camera at 127.0.0.1 with channels 1 and 2; reports are
// delivered as the device layer would, and the pictures and documents the
// reports point at are the test's.
class FaceContrastFactoryTest : public AlarmSiteTest
{
protected:
    void SetUp() override
    {
        AlarmSiteTest::SetUp();
        CAlarmImageUploader::Instance()->InitAlarmImageUploader();
        Center().RegisterListener(&m_faces);
        Center().RunCycle();
    }

    void TearDown() override
    {
        AlarmSiteTest::TearDown();
        Center().UnregisterListener(&m_faces);
        CAlarmImageUploader::Instance()->UninitAlarmImageUploader();
    }

    void AddCamera(const std::string& address = "127.0.0.1")
    {
        simsite::DeviceInfo device;
        device.guid = kDeviceGUID;
        device.name = "Face camera";
        device.address = address;
        device.userName = "admin";
        device.password = "face-secret";
        device.channels = {{"", 1, "Gate"}, {"", 2, "Hall"}};
        ASSERT_TRUE(m_site.AddDevice(kLoginID, device));
    }

    FaceReport BaseReport(std::uint8_t channelNo = 1)
    {
        FaceReport report{};
        report.byChannelNo = channelNo;
        report.fSimilarity = 0.85f;
        report.byAge = 30;
        SetText(report.szName, "Alice");
        report.wThreshold = 70;
        return report;
    }

    // Pictures in the report; an empty picture is left out.
    FaceReport PicturesReport(const std::string& face, const std::string& library, const std::string& scene)
    {
        FaceReport report = BaseReport();
        report.byPicTransType = NVX_FACE_MATCH_PIC_BYTES;
        m_faceBlock = face;
        m_libraryBlock = library;
        m_sceneBlock = scene;
        Point(report.pSnapPic, report.dwSnapPicLen, m_faceBlock);
        Point(report.pLibraryPic, report.dwLibraryPicLen, m_libraryBlock);
        Point(report.pScenePic, report.dwScenePicLen, m_sceneBlock);
        return report;
    }

    // Pictures by URL, their texts without a terminating NUL.
    FaceReport UrlReport(const std::string& sceneUrl, const std::string& libraryUrl, NVX_VCA_RECT_F face = {})
    {
        FaceReport report = BaseReport();
        report.byPicTransType = NVX_FACE_MATCH_PIC_URL;
        report.struFaceRect = face;
        m_sceneBlock = sceneUrl;
        m_libraryBlock = libraryUrl;
        Point(report.pScenePic, report.dwScenePicLen, m_sceneBlock);
        Point(report.pLibraryPic, report.dwLibraryPicLen, m_libraryBlock);
        return report;
    }

    std::vector<FaceAlarm> Raise(const FaceReport& report)
    {
        Report(m_factory, kCommand, report);
        Cycle();
        return m_faces.TakeFaces();
    }

    // A server of the camera's pictures: the scene and the library picture.
    HttpResponder ServePictures(const std::string& scene)
    {
        m_servedScene = scene;
        return [this](const std::string& request) -> std::optional<std::string> {
            if (request.rfind("GET /scene.jpg ", 0) == 0)
                return HttpResponse("200 OK", m_servedScene);
            if (request.rfind("GET /library.jpg ", 0) == 0)
                return HttpResponse("200 OK", m_library);
            return HttpResponse("404 Not Found", "no such picture");
        };
    }

    CEnglishDetailsSlots m_slots;
    Factory m_factory;
    CFaceAlarmListener m_faces;
    const std::string m_face = JpegPicture(16, 12);
    const std::string m_library = JpegPicture(20, 24);
    const std::string m_scene = JpegPicture(64, 48);
    std::string m_faceBlock, m_libraryBlock, m_sceneBlock, m_servedScene;
};

// Pictures in the report.

TEST_F(FaceContrastFactoryTest, PicturesInTheReportGoWithTheAlarmThroughThePictureRing)
{
    AddCamera();
    const std::uint32_t before = LastPicID();
    const auto alarms = Raise(PicturesReport(m_face, m_library, m_scene));

    ASSERT_EQ(alarms.size(), 1u);
    const FaceAlarm& alarm = alarms[0];
    EXPECT_EQ(alarm.type, 100103);
    EXPECT_EQ(alarm.objectType, IAlarm::ObjectChannelUrl);
    EXPECT_EQ(alarm.objectGUID, ChannelGUID(1));
    EXPECT_EQ(alarm.urlType, AlarmPictureUrlType::PictureBuffer) << "no URL: the pictures are the buffers";
    EXPECT_EQ(alarm.url, "##");
    EXPECT_EQ(alarm.picID, kNone) << "the alarm keeps no ID of the captured face";
    EXPECT_EQ(alarm.subPicIDs, (std::vector<std::uint32_t>{before + 2, before + 3}))
        << "the library picture's, then the scene picture's";
    EXPECT_EQ(alarm.pictures, (std::vector<std::string>{m_face, m_library}));
    EXPECT_EQ(RectCounts(alarm), (std::vector<std::size_t>{0, 0}));
    EXPECT_TRUE(alarm.info.bValid);
    EXPECT_EQ(alarm.info.strScenePicUrl, "");
    EXPECT_EQ(alarm.info.strName, "Alice");
    EXPECT_EQ(LastPicID(), before + 3) << "three pictures stored";
    EXPECT_EQ(alarm.subPictures, (std::vector<std::string>{m_library, m_scene})) << "the reported IDs resolve";
    EXPECT_EQ(StoredPicture(before + 1), m_face) << "the captured face's stays stored with the open alarm";
}

// The open alarm owns its stored pictures: the center gives them back when
// it destroys the alarm, whichever way that comes.
TEST_F(FaceContrastFactoryTest, TheStoredPicturesLastAsLongAsTheirAlarm)
{
    AddCamera();
    const struct
    {
        const char* what;
        std::function<void()> letGo;
    } cases[] = {
        {"the alarm ends once quiet",
         [this] {
             m_now += CAlarmCenter::kQuietSeconds;
             Cycle();
         }},
        {"the alarms are cleared", [] { Center().ClearAlarm(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_now += CAlarmCenter::kQuietSeconds;
        Cycle();
        const std::uint32_t before = LastPicID();
        ASSERT_EQ(Raise(PicturesReport(m_face, m_library, m_scene)).size(), 1u);
        const std::vector<std::uint32_t> stored = {before + 1, before + 2, before + 3};
        for (const std::uint32_t picID : stored)
            EXPECT_NE(StoredPicture(picID), "gone") << picID << " while the alarm is open";

        c.letGo();
        for (const std::uint32_t picID : stored)
            EXPECT_EQ(StoredPicture(picID), "gone") << picID << " once the center destroyed the alarm";
    }
}

TEST_F(FaceContrastFactoryTest, ARepeatGivesBackItsOwnPicturesAndLeavesTheOpenAlarmsAlone)
{
    AddCamera();
    const std::uint32_t first = LastPicID();
    ASSERT_EQ(Raise(PicturesReport(m_face, m_library, m_scene)).size(), 1u);
    const auto repeats = Raise(PicturesReport(m_face, m_library, m_scene));

    ASSERT_EQ(repeats.size(), 1u) << "the repeat's pulse";
    EXPECT_EQ(repeats[0].subPicIDs, (std::vector<std::uint32_t>{first + 5, first + 6}));
    EXPECT_EQ(repeats[0].subPictures, (std::vector<std::string>{m_library, m_scene})) << "resolved while delivered";
    for (std::uint32_t picID = first + 4; picID <= first + 6; ++picID)
        EXPECT_EQ(StoredPicture(picID), "gone") << picID << ": the repeat is destroyed once delivered";
    for (std::uint32_t picID = first + 1; picID <= first + 3; ++picID)
        EXPECT_NE(StoredPicture(picID), "gone") << picID << ": the open alarm's";
}

TEST_F(FaceContrastFactoryTest, AbsentPicturesLeaveTheirPlaces)
{
    AddCamera();
    const std::uint32_t before = LastPicID();
    const auto withoutLibrary = Raise(PicturesReport(m_face, "", m_scene));
    ASSERT_EQ(withoutLibrary.size(), 1u);
    EXPECT_EQ(withoutLibrary[0].subPicIDs, (std::vector<std::uint32_t>{kNone, before + 2}));
    EXPECT_EQ(withoutLibrary[0].pictures, (std::vector<std::string>{m_face}));

    m_now += 20;
    const auto faceOnly = Raise(PicturesReport(m_face, "", ""));
    ASSERT_EQ(faceOnly.size(), 1u);
    EXPECT_EQ(faceOnly[0].subPicIDs, (std::vector<std::uint32_t>{kNone, kNone}));
    EXPECT_EQ(faceOnly[0].pictures, (std::vector<std::string>{m_face}));
}

TEST_F(FaceContrastFactoryTest, PicturesInTheReportWithoutTheCapturedFaceRaiseNothing)
{
    AddCamera();
    FaceReport noLength = PicturesReport(m_face, m_library, m_scene);
    noLength.dwSnapPicLen = 0;
    FaceReport noPointer = PicturesReport(m_face, m_library, m_scene);
    noPointer.pSnapPic = nullptr;
    for (const FaceReport& report : {noLength, noPointer}) {
        const std::uint32_t before = LastPicID();
        EXPECT_TRUE(Raise(report).empty());
        EXPECT_EQ(LastPicID(), before) << "no picture stored";
    }
}

TEST_F(FaceContrastFactoryTest, AnotherTransferFormRaisesAnAlarmWithoutPictures)
{
    AddCamera();
    FaceReport report = PicturesReport(m_face, m_library, m_scene);
    report.byPicTransType = 2;
    const std::uint32_t before = LastPicID();
    const auto alarms = Raise(report);

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_TRUE(alarms[0].subPicIDs.empty());
    EXPECT_TRUE(alarms[0].pictures.empty());
    EXPECT_EQ(LastPicID(), before);
}

TEST_F(FaceContrastFactoryTest, TheListTypeChoosesTheAlarmType)
{
    AddCamera();
    const struct
    {
        std::uint8_t listType;
        long alarmType;
    } cases[] = {{1, 100506}, {0, 100103}, {2, 100103}};
    for (const auto& c : cases) {
        FaceReport report = PicturesReport(m_face, "", "");
        report.byListType = c.listType;
        const auto alarms = Raise(report);
        ASSERT_EQ(alarms.size(), 1u) << int(c.listType);
        EXPECT_EQ(alarms[0].type, c.alarmType) << int(c.listType);
        m_now += 20;
    }
}

TEST_F(FaceContrastFactoryTest, AChannelTheDeviceLacksRaisesNothingAndGivesThePicturesBack)
{
    AddCamera();
    LogCapture log;
    FaceReport report = PicturesReport(m_face, m_library, m_scene);
    report.byChannelNo = 5;
    const std::uint32_t before = LastPicID();
    EXPECT_TRUE(Raise(report).empty());

    EXPECT_EQ(LastPicID(), before + 3);
    for (std::uint32_t picID = before + 1; picID <= before + 3; ++picID)
        EXPECT_EQ(StoredPicture(picID), "gone") << picID;
    EXPECT_TRUE(log.Contains("ERROR Wund Faile to GetAbstractChannelStrcut , ChannelNo : 5")) << log.Text();
}

TEST_F(FaceContrastFactoryTest, AReportThatNeverRunsGivesItsPicturesBack)
{
    const std::string picture = JpegPicture();
    const auto* bytes = reinterpret_cast<const unsigned char*>(picture.data());
    auto raw = std::make_unique<Factory::RawFaceContrastAlarm>();
    raw->facePicID = CAlarmImageUploader::Instance()->PushAlarmPic(bytes, picture.size(), false);
    raw->subPicIDs = {kNone, CAlarmImageUploader::Instance()->PushAlarmPic(bytes, picture.size(), false)};
    const std::vector<std::uint32_t> stored = {raw->facePicID, raw->subPicIDs[1]};
    ASSERT_EQ(StoredPicture(stored[1]), picture);

    raw.reset();
    for (const std::uint32_t picID : stored)
        EXPECT_EQ(StoredPicture(picID), "gone") << picID;
}

TEST_F(FaceContrastFactoryTest, OnlyAWholeReportIsTaken)
{
    AddCamera();
    FaceReport report = PicturesReport(m_face, "", "");
    NVX_ALARMER sender = Sender();
    std::vector<char> buffer(sizeof(FaceReport) + 16);
    std::memcpy(buffer.data(), &report, sizeof report);

    const std::uint32_t before = LastPicID();
    m_factory.ReceiveRawData(kCommand, &sender, buffer.data(), sizeof(FaceReport) - 1);
    m_factory.ReceiveRawData(kCommand, nullptr, buffer.data(), sizeof(FaceReport));
    m_factory.ReceiveRawData(kCommand, &sender, nullptr, sizeof(FaceReport));
    Cycle();
    EXPECT_TRUE(m_faces.TakeFaces().empty());
    EXPECT_EQ(LastPicID(), before);

    m_factory.ReceiveRawData(kCommand, &sender, buffer.data(), static_cast<unsigned int>(buffer.size()));
    Cycle();
    EXPECT_EQ(m_faces.TakeFaces().size(), 1u) << "a longer buffer is read for its report";
}

TEST_F(FaceContrastFactoryTest, LengthsPastTheirBoundsLeaveThePieceOutUnread)
{
    AddCamera();
    LogCapture log;
    // The blocks are short; reading as far as the lengths claim would run
    // far past them.
    FaceReport pictures = PicturesReport(m_face, m_library, m_scene);
    pictures.dwScenePicLen = Factory::kMaxPictureBytes + 1;
    pictures.dwLibraryPicLen = 0xFFFFFFFF;
    const std::string extend = "<PersonInfoExtendList/>";
    Point(pictures.pExtendInfo, pictures.dwExtendInfoLen, extend);
    pictures.dwExtendInfoLen = Factory::kMaxDocumentBytes + 1;
    const std::uint32_t before = LastPicID();
    const auto alarms = Raise(pictures);
    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].subPicIDs, (std::vector<std::uint32_t>{kNone, kNone}));
    EXPECT_EQ(alarms[0].pictures, (std::vector<std::string>{m_face}));
    EXPECT_EQ(LastPicID(), before + 1);
    EXPECT_TRUE(log.Contains("its scene picture claims 12582913 bytes, more than 12582912; it is left out"))
        << log.Text();
    EXPECT_TRUE(log.Contains("its person's extra items claims 65537 bytes")) << log.Text();

    m_now += 20;
    FaceReport face = PicturesReport(m_face, "", "");
    face.dwSnapPicLen = 0xFFFFFFFF;
    EXPECT_TRUE(Raise(face).empty()) << "without its captured face the report is dropped";

    FaceReport urls = UrlReport("http://127.0.0.1:1/scene.jpg", "http://127.0.0.1:1/library.jpg");
    urls.dwScenePicLen = 0xFFFFFFFF;  // one more would be 0
    urls.dwLibraryPicLen = Factory::kMaxPictureUrlLength + 1;
    const auto urlAlarms = Raise(urls);
    ASSERT_EQ(urlAlarms.size(), 1u);
    EXPECT_EQ(urlAlarms[0].info.strScenePicUrl, "");
    EXPECT_EQ(urlAlarms[0].info.strLibraryPicUrl, "");
    EXPECT_TRUE(urlAlarms[0].pictures.empty());
}

TEST_F(FaceContrastFactoryTest, TheDocumentsAreReadAsFarAsTheirLengths)
{
    AddCamera();
    FaceReport report = PicturesReport(m_face, m_library, "");
    // Neither document ends in a NUL; the bytes behind them are no part of them.
    const std::string extend =
        "<PersonInfoExtendList><PersonInfoExtend><enable>true</enable><name>Dept</name><value>R&amp;D</value>"
        "</PersonInfoExtend></PersonInfoExtendList>trailing garbage";
    const std::string library = "<FDLibDescription><name>Staff</name><customInfo>Gate</customInfo></FDLibDescription>";
    Point(report.pExtendInfo, report.dwExtendInfoLen, extend);
    report.dwExtendInfoLen -= static_cast<std::uint32_t>(std::strlen("trailing garbage"));
    Point(report.pLibraryXml, report.dwLibraryXmlLen, library);
    const auto alarms = Raise(report);

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].info.strExtendInfo1, "Dept:R&D");
    EXPECT_EQ(alarms[0].info.strLibraryName, "Staff");
    EXPECT_EQ(alarms[0].info.strDescription2, "Gate");
    EXPECT_EQ(alarms[0].details,
              "Name:Alice, Similarity:85%, Gender:Male, ID Type:ID Card, Face Picture Library Name:Staff, "
              "Threshold:70, Dept:R&D");
}

// Pictures by URL.

TEST_F(FaceContrastFactoryTest, TheScenePictureIsCutToTheFaceAndItsSurroundings)
{
    AddCamera();
    const struct
    {
        const char* name;
        NVX_VCA_RECT_F face;
        int width;
        int height;
        AlarmPictureRect cut;
        QRect pixels;  // null: the whole picture
    } cases[] = {
        {"three times the face", {0.5f, 0.4f, 0.1f, 0.2f}, 1920, 1080, {0.4f, 0.2f, 0.3f, 0.6f}, {768, 216, 576, 648}},
        // 200 x 0.39999998 truncates to 79.
        {"held to the right and top", {0.8f, 0.1f, 0.2f, 0.1f}, 200, 100, {0.6f, 0.0f, 0.4f, 0.3f}, {120, 0, 79, 30}},
        {"no face, the whole picture", {0, 0, 0, 0}, 200, 100, {0, 0, 0, 0}, {}},
        {"a face outside, the whole picture", {1.5f, 0.2f, -0.1f, 0.1f}, 200, 100, {0, 0, 0, 0}, {}},
        {"a face of no number", {std::nanf(""), 0.2f, 0.1f, 0.1f}, 200, 100, {0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) {
        const std::string scene = JpegPicture(c.width, c.height);
        LocalHttpServer server(ServePictures(scene));
        const auto alarms = Raise(UrlReport(server.Url("/scene.jpg"), server.Url("/library.jpg"), c.face));

        ASSERT_EQ(alarms.size(), 1u) << c.name;
        const FaceAlarm& alarm = alarms[0];
        ExpectRect(alarm.info.struPicRect, c.cut.fLeft, c.cut.fTop, c.cut.fWidth, c.cut.fHeight, c.name);
        ASSERT_EQ(alarm.pictures.size(), 2u) << c.name;
        EXPECT_EQ(alarm.pictures[0], CutScene(scene, c.pixels)) << c.name;
        EXPECT_EQ(alarm.pictures[1], m_library) << c.name;
        for (const auto& rects : alarm.rects) {
            ASSERT_EQ(rects.size(), 1u) << c.name;
            ExpectRect(rects[0], c.cut.fLeft, c.cut.fTop, c.cut.fWidth, c.cut.fHeight, c.name);
        }
        m_now += 20;
    }
}

TEST_F(FaceContrastFactoryTest, TheURLsTravelWithTheAlarm)
{
    AddCamera();
    LocalHttpServer server(ServePictures(m_scene));
    const std::string sceneUrl = server.Url("/scene.jpg");
    const std::string libraryUrl = server.Url("/library.jpg");
    const std::uint32_t before = LastPicID();
    const auto alarms = Raise(UrlReport(sceneUrl, libraryUrl));

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].urlType, AlarmPictureUrlType::PictureUrl);
    EXPECT_EQ(alarms[0].url, sceneUrl + "##" + libraryUrl);
    EXPECT_EQ(alarms[0].info.strScenePicUrl, sceneUrl);
    EXPECT_EQ(alarms[0].info.strLibraryPicUrl, libraryUrl);
    EXPECT_TRUE(alarms[0].info.bValid);
    EXPECT_TRUE(alarms[0].subPicIDs.empty());
    EXPECT_EQ(LastPicID(), before) << "downloads are not stored";
    EXPECT_EQ(server.Connections(), 2);
}

TEST_F(FaceContrastFactoryTest, AScenePictureThatDoesNotComeLeavesTheLibraryPictureAlone)
{
    AddCamera();
    LocalHttpServer server(ServePictures(m_scene));
    QtMessageCapture debug;
    const auto alarms = Raise(UrlReport(server.Url("/missing.jpg"), server.Url("/library.jpg")));

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].pictures, (std::vector<std::string>{m_library}));
    EXPECT_EQ(RectCounts(alarms[0]), (std::vector<std::size_t>{0}));
    EXPECT_EQ(alarms[0].info.strScenePicUrl, server.Url("/missing.jpg"));
    const auto lines = debug.DebugTexts();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Failed to load image"), 1);
}

TEST_F(FaceContrastFactoryTest, ALibraryPictureThatDoesNotComeKeepsAnEmptyPlace)
{
    AddCamera();
    LocalHttpServer server(ServePictures(m_scene));
    const auto alarms = Raise(UrlReport("", server.Url("/missing.jpg")));

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(alarms[0].pictures, (std::vector<std::string>{"gone"})) << "a record without picture";
    EXPECT_EQ(alarms[0].url, "##" + server.Url("/missing.jpg"));
}

TEST_F(FaceContrastFactoryTest, PicturesComeOnlyFromTheDevicesOwnAddress)
{
    AddCamera("127.0.0.2");
    LocalHttpServer server(ServePictures(m_scene));
    QtMessageCapture debug;
    const auto alarms = Raise(UrlReport(server.Url("/scene.jpg"), server.Url("/library.jpg")));

    ASSERT_EQ(alarms.size(), 1u);
    EXPECT_EQ(server.Connections(), 0) << "the device's login goes to no other host";
    EXPECT_EQ(alarms[0].pictures, (std::vector<std::string>{"gone"}));
}

// The details text and the person's record.

class FaceContrastDetailsTest : public ::testing::Test
{
protected:
    static FaceReport Full()
    {
        FaceReport report{};
        report.byAgeGroup = 5;
        report.byGlasses = 1;
        SetText(report.szName, "Alice");
        report.fSimilarity = 0.85f;
        report.byPersonSex = 1;
        report.nNativePlace = 110100;
        report.byIDType = 0;
        SetText(report.szIDNumber, "X123");
        SetText(report.szBirthDate, "1990-01-01");
        report.wThreshold = 70;
        report.dwLibraryPicLen = 1;
        return report;
    }

    std::string Details(const FaceReport& report, const std::string& extend = "", const std::string& library = "")
    {
        const auto* extendBytes = reinterpret_cast<const unsigned char*>(extend.empty() ? nullptr : extend.data());
        const auto* libraryBytes = reinterpret_cast<const unsigned char*>(library.empty() ? nullptr : library.data());
        const unsigned int extendLength = static_cast<unsigned int>(extend.size());
        const unsigned int libraryLength = static_cast<unsigned int>(library.size());
        return details::GetAlarmDetails(m_info, report, extendBytes, extendLength, libraryBytes, libraryLength);
    }

    static std::string Library(const std::string& name)
    {
        return "<FDLibDescription><name>" + name + "</name></FDLibDescription>";
    }

    CEnglishDetailsSlots m_slots;
    Factory m_factory;  // builds the province and city names
    IntelAlarmInfoStruct m_info;
};

TEST_F(FaceContrastDetailsTest, AFullReportNamesEverything)
{
    EXPECT_EQ(Details(Full(), "", Library("Staff")),
              "Age Group:Youth, Wear Glasses, Name:Alice, Similarity:85%, Gender:Female, Province:Beijing, "
              "ID Type:ID Card, ID No.:X123, Date of Birth:1990-01-01, Face Picture Library Name:Staff, Threshold:70");
    EXPECT_EQ(m_info.strCity, "ShiXiaQu");
    EXPECT_EQ(m_info.strAgeGroup, "Youth");
    EXPECT_EQ(m_info.strExtendInfo1, "");
}

TEST_F(FaceContrastDetailsTest, WithoutALibraryPictureThePersonsGenderAndIDTypeGo)
{
    FaceReport report = Full();
    report.dwLibraryPicLen = 0;
    EXPECT_EQ(Details(report, "", Library("Staff")),
              "Age Group:Youth, Wear Glasses, Name:Alice, Similarity:85%, Province:Beijing, ID No.:X123, "
              "Date of Birth:1990-01-01, Face Picture Library Name:Staff, Threshold:70");
    EXPECT_EQ(m_info.strGender, "");
    EXPECT_EQ(m_info.strIDType, "");
}

TEST_F(FaceContrastDetailsTest, LaterItemsBringTheirSeparatorEvenAtTheStart)
{
    FaceReport report{};
    report.fSimilarity = 0.5f;
    EXPECT_EQ(Details(report), ", Similarity:50%");
    report.byGlasses = 2;
    EXPECT_EQ(Details(report), "No Glasses, Similarity:50%");
}

TEST_F(FaceContrastDetailsTest, SimilarityIsAPercentageFromOneToAHundred)
{
    const struct
    {
        float similarity;
        const char* text;
    } cases[] = {{0.85f, "85"},
                 {1.0f, "100"},
                 {0.004f, "0"},
                 {0.0f, ""},
                 {1.2f, ""},
                 {-0.3f, ""},
                 {std::numeric_limits<float>::quiet_NaN(), ""},
                 {std::numeric_limits<float>::infinity(), ""}};
    for (const auto& c : cases) {
        FaceReport report{};
        report.fSimilarity = c.similarity;
        Details(report);
        EXPECT_EQ(m_info.strSimilarity, c.text) << c.similarity;
    }
}

TEST_F(FaceContrastDetailsTest, CodesNameTheirTexts)
{
    const struct
    {
        const char* name;
        void (*set)(FaceReport&, std::uint8_t);
        std::string IntelAlarmInfoStruct::*field;
        std::vector<std::pair<std::uint8_t, const char*>> codes;
    } cases[] = {
        {"age group",
         [](FaceReport& r, std::uint8_t c) { r.byAgeGroup = c; },
         &IntelAlarmInfoStruct::strAgeGroup,
         {{0, ""},
          {1, "Infant"},
          {2, "Child"},
          {3, "Teenage"},
          {4, "Adolescent"},
          {5, "Youth"},
          {6, "Prime"},
          {7, "Middle-aged"},
          {8, "Midage"},
          {9, "Elderly"},
          {10, ""}}},
        {"captured face's gender",
         [](FaceReport& r, std::uint8_t c) { r.bySnapSex = c; },
         &IntelAlarmInfoStruct::strSnapGender,
         {{0, ""}, {1, "Male"}, {2, "Female"}, {3, ""}}},
        {"glasses",
         [](FaceReport& r, std::uint8_t c) { r.byGlasses = c; },
         &IntelAlarmInfoStruct::strGlasses,
         {{0, ""}, {1, "Wear Glasses"}, {2, "No Glasses"}, {3, ""}}},
        {"library person's gender",
         [](FaceReport& r, std::uint8_t c) { r.byPersonSex = c; },
         &IntelAlarmInfoStruct::strGender,
         {{0, "Male"}, {1, "Female"}, {2, ""}}},
        {"ID type",
         [](FaceReport& r, std::uint8_t c) { r.byIDType = c; },
         &IntelAlarmInfoStruct::strIDType,
         {{0, "ID Card"}, {1, ""}, {2, "Officer ID"}, {3, ""}, {4, ""}}},
        {"age",
         [](FaceReport& r, std::uint8_t c) { r.byAge = c; },
         &IntelAlarmInfoStruct::strAge,
         {{0, ""}, {1, "1"}, {30, "30"}, {254, "254"}, {255, ""}}},
    };
    for (const auto& c : cases)
        for (const auto& [code, text] : c.codes) {
            FaceReport report{};
            report.dwLibraryPicLen = 1;
            c.set(report, code);
            Details(report);
            EXPECT_EQ(m_info.*c.field, text) << c.name << " " << int(code);
        }
}

TEST_F(FaceContrastDetailsTest, AnUnknownAgeAndPersonsGenderAreToldOnQtsDebugOutput)
{
    QtMessageCapture debug;
    FaceReport report{};
    report.byPersonSex = 1;
    report.byAge = 255;
    Details(report);
    EXPECT_TRUE(debug.DebugTexts().empty());

    report.byAge = 0;
    report.byPersonSex = 2;
    Details(report);
    EXPECT_EQ(debug.DebugTexts(), (std::vector<std::string>{"face snap alarm iAge =  0", "face snap alarm iSex =  2"}));
}

TEST_F(FaceContrastDetailsTest, TheNativePlaceNamesProvinceAndCity)
{
    const struct
    {
        std::int32_t code;
        const char* province;
        const char* city;
    } cases[] = {{110100, "Beijing", "ShiXiaQu"},
                 {533100, "Yunnan", "Dehong'an"},
                 {510901, "Sichuan", "Suining"},
                 {710000, "Taiwan", "Taiwan"},
                 {1000100, "", ""},
                 {331234, "Zhejiang", ""},
                 {-110100, "", ""},
                 {std::numeric_limits<std::int32_t>::min(), "", ""}};
    for (const auto& c : cases) {
        FaceReport report{};
        report.nNativePlace = c.code;
        const std::string text = Details(report);
        EXPECT_EQ(m_info.strProvince, c.province) << c.code;
        EXPECT_EQ(m_info.strCity, c.city) << c.code;
        EXPECT_EQ(text, *c.province ? std::string(", Province:") + c.province : "") << c.code;
    }
}

TEST_F(FaceContrastDetailsTest, ExtraItemsKeepTheirPlaces)
{
    const std::string extend =
        "<PersonInfoExtendList>"
        "<PersonInfoExtend><enable>true</enable><name>Dept</name><value>R&amp;D</value></PersonInfoExtend>"
        "<PersonInfoExtend><enable>false</enable><name>Room</name><value>5</value></PersonInfoExtend>"
        "<PersonInfoExtend><enable>true</enable><name>Floor</name><value>3</value></PersonInfoExtend>"
        "<PersonInfoExtend><enable>true</enable><name></name><value>x</value></PersonInfoExtend>"
        "<PersonInfoExtend><enable>true</enable><name>Fifth</name><value>x</value></PersonInfoExtend>"
        "</PersonInfoExtendList>";
    EXPECT_EQ(Details(FaceReport{}, extend), ", Dept:R&D, Floor:3");
    EXPECT_EQ(m_info.strExtendInfo1, "Dept:R&D");
    EXPECT_EQ(m_info.strExtendInfo2, "");
    EXPECT_EQ(m_info.strExtendInfo3, "Floor:3");
    EXPECT_EQ(m_info.strExtendInfo4, "");
}

TEST_F(FaceContrastDetailsTest, DocumentsThatCannotBeReadLeaveTheirFieldsEmpty)
{
    m_info.strExtendInfo1 = m_info.strLibraryName = m_info.strDescription2 = "earlier";
    LogCapture log;
    EXPECT_EQ(Details(FaceReport{}, "<PersonInfoExtendList><PersonInfoExtend>", "Staff"), "");
    EXPECT_EQ(m_info.strExtendInfo1, "");
    EXPECT_EQ(m_info.strLibraryName, "");
    EXPECT_EQ(m_info.strDescription2, "");
    EXPECT_TRUE(log.Contains("ERROR Featrix")) << log.Text();

    // A document is read up to a NUL inside it.
    EXPECT_EQ(Details(FaceReport{}, "", Library("Staff") + std::string(1, '\0') + "<more/>"),
              ", Face Picture Library Name:Staff");
}

TEST_F(FaceContrastDetailsTest, FieldsAreTakenAsFarAsTheyReach)
{
    FaceReport report{};
    std::memset(report.szName, 'N', sizeof report.szName);
    std::memset(report.szIDNumber, '7', sizeof report.szIDNumber);
    std::memset(report.szBirthDate, '1', sizeof report.szBirthDate);
    report.wThreshold = 0;
    Details(report);
    EXPECT_EQ(m_info.strName, std::string(32, 'N'));
    EXPECT_EQ(m_info.strIDNumber, std::string(32, '7'));
    EXPECT_EQ(m_info.strBirthDate, std::string(10, '1'));
    EXPECT_EQ(m_info.strThreshold, "");
}

TEST_F(FaceContrastDetailsTest, DeviceTextsTurnIntoTheLocalEncoding)
{
    CorvaGUIToolkit::InitGuiTextCodec(QTextCodec::codecForName("ISO-8859-1"));
    const std::string extend =
        "<PersonInfoExtendList><PersonInfoExtend><enable>1</enable><name>Ma\xC3\x9F</name><value>\xC3\x84</value>"
        "</PersonInfoExtend></PersonInfoExtendList>";
    Details(FaceReport{}, extend, Library("B\xC3\xBCro"));
    CorvaGUIToolkit::InitGuiTextCodec(nullptr);
    EXPECT_EQ(m_info.strExtendInfo1, "Ma\xDF:\xC4");
    EXPECT_EQ(m_info.strLibraryName, "B\xFCro");
}

}  // namespace face_contrast_factory_test
}  // namespace corvane::test
