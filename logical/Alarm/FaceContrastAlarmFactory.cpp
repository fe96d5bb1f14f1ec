#include "logical/Alarm/FaceContrastAlarmFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <iterator>
#include <optional>

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QImage>
#include <QRect>

#include "CorvaGUIToolkit/TextConvert.h"
#include "Featrix/FDnameXmlParseConfig.h"
#include "Featrix/PersonnalInfoExtendListConfig.h"
#include "libFoundry/Log.h"
#include "libFoundry/OutsidePicture.h"
#include "logical/Alarm/AlarmImageBufferSaver.h"
#include "logical/Alarm/AlarmImageUploader.h"
#include "logical/Alarm/AlarmTranslation.h"
#include "logical/Alarm/ChannelIntelUrlAlarm.h"
#include "logical/Alarm/IntelAlarmFactoryFrame.h"
#include "logical/Common/FaceDataPublic.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"
#include "logical/PublicInterface/IntelAlarmInfoStruct.h"

namespace corvane {

namespace {

namespace face_contrast {

using Report = NVX_VCA_FACESNAP_MATCH_ALARM;
using Raw = CFaceContrastAlarmFactory::RawFaceContrastAlarm;

constexpr std::int32_t kStrangerAlarmType = 100506;
constexpr std::int32_t kFaceContrastAlarmType = 100103;
constexpr std::uint8_t kStrangerListType = 1;
constexpr int kSceneJpegQuality = 50;

// Text slots of the alarm details.
constexpr std::size_t kSimilaritySlot = 0;
constexpr std::size_t kNameSlot = 1;
constexpr std::size_t kProvinceSlot = 2;
constexpr std::size_t kBirthDateSlot = 4;
constexpr std::size_t kIDTypeSlot = 5;
constexpr std::size_t kIDNumberSlot = 6;
constexpr std::size_t kLibraryNameSlot = 7;
constexpr std::size_t kThresholdSlot = 8;
constexpr std::size_t kGenderSlot = 11;
constexpr std::size_t kAgeGroupLabelSlot = 72;
constexpr std::size_t kColonSlot = 254;
constexpr std::size_t kSeparatorSlot = 255;

// The slot whose text names one code of a report field.
struct CodeSlot
{
    std::uint8_t code;
    std::size_t slot;
};

constexpr CodeSlot kAgeGroupSlots[] = {{1, 63}, {2, 64}, {3, 65}, {4, 66}, {5, 67}, {6, 68}, {7, 69}, {8, 70}, {9, 71}};
// The captured face counts its genders from 1, the library person from 0.
constexpr CodeSlot kSnapSexSlots[] = {{1, 73}, {2, 74}};
constexpr CodeSlot kPersonSexSlots[] = {{0, 73}, {1, 74}};
constexpr CodeSlot kGlassesSlots[] = {{1, 75}, {2, 76}};
constexpr CodeSlot kIDTypeSlots[] = {{0, 24}, {2, 25}, {3, 26}};

const std::string& Slot(std::size_t slot)
{
    return g_struAlarmDetailsTranslation.strSlot[slot];
}

template <std::size_t N>
const CodeSlot* FindCodeSlot(const CodeSlot (&table)[N], std::uint8_t code)
{
    const auto found =
        std::find_if(std::begin(table), std::end(table), [code](const CodeSlot& row) { return row.code == code; });
    return found == std::end(table) ? nullptr : found;
}

// Empty for a code outside the table.
template <std::size_t N>
std::string CodeText(const CodeSlot (&table)[N], std::uint8_t code)
{
    const CodeSlot* row = FindCodeSlot(table, code);
    return row ? Slot(row->slot) : std::string();
}

// The province and city names of the reports. Built once, in the language
// loaded when the first factory is made, and only read afterwards, from the
// alarm-factory loop.
class CBuiltFaceVocabulary : public Corvane::CFaceDataPublic
{
public:
    CBuiltFaceVocabulary() { InitProvinceCityMap(); }
};

const Corvane::CFaceDataPublic& FaceVocabulary()
{
    static const CBuiltFaceVocabulary vocabulary;
    return vocabulary;
}

std::string LocalText(const QString& text)
{
    return CorvaGUIToolkit::ConvertFromUnicode(text);
}

// Devices write their texts in UTF-8; the details texts are local 8-bit text.
std::string LocalTextOfUtf8(const std::string& text)
{
    return LocalText(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
}

// A text field of the report, which holds no NUL when full.
template <std::size_t N>
std::string FieldText(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// A document of the report as text: up to its first NUL, within its length.
std::string DocumentText(const unsigned char* document, unsigned int length)
{
    const char* text = reinterpret_cast<const char*>(document);
    return std::string(text, strnlen(text, length));
}

bool HasDocument(const unsigned char* document, unsigned int length)
{
    return document != nullptr && length != 0;
}

void FillExtendItems(IntelAlarmInfoStruct& info, const unsigned char* document, unsigned int length)
{
    std::string* const items[] = {&info.strExtendInfo1, &info.strExtendInfo2, &info.strExtendInfo3,
                                  &info.strExtendInfo4};
    for (std::string* item : items)
        item->clear();
    if (!HasDocument(document, length))
        return;
    Featrix::PersonnalInfoExtendListConfig config;
    config.Parse(DocumentText(document, length));
    // An item keeps its place: a disabled or nameless entry leaves a gap.
    const std::vector<Featrix::PersonnalInfoExtend>& entries = config.GetList();
    for (std::size_t i = 0; i < std::size(items) && i < entries.size(); ++i)
        if (entries[i].bEnable && !entries[i].strName.empty())
            *items[i] = LocalTextOfUtf8(entries[i].strName + ":" + entries[i].strValue);
}

void FillLibraryDescription(IntelAlarmInfoStruct& info, const unsigned char* document, unsigned int length)
{
    info.strLibraryName.clear();
    info.strDescription2.clear();
    if (!HasDocument(document, length))
        return;
    const Featrix::FDnameXmlParseConfig config(DocumentText(document, length));
    info.strLibraryName = LocalTextOfUtf8(config.GetFDName());
    info.strDescription2 = LocalTextOfUtf8(config.GetCustomInfo());
}

std::string AgeText(std::uint8_t age)
{
    if (age == 0)
        qDebug() << "face snap alarm iAge = " << static_cast<int>(age);
    return age == 0 || age == 255 ? std::string() : std::to_string(age);
}

// A percentage from 1 to 100, rounded; empty outside (and for no number).
std::string SimilarityText(float similarity)
{
    const float percent = similarity * 100.0f;
    if (!(percent > 0.0f && percent <= 100.0f))
        return std::string();
    char text[8];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(percent));
    return text;
}

// The library person's fields mean something only with a library picture.
std::string PersonSexText(const Report& report)
{
    if (!FindCodeSlot(kPersonSexSlots, report.byPersonSex))
        qDebug() << "face snap alarm iSex = " << static_cast<int>(report.byPersonSex);
    return report.dwLibraryPicLen == 0 ? std::string() : CodeText(kPersonSexSlots, report.byPersonSex);
}

std::string IDTypeText(const Report& report)
{
    return report.dwLibraryPicLen == 0 ? std::string() : CodeText(kIDTypeSlots, report.byIDType);
}

// A six-digit region code: the province its first pair, the city its second.
void FillNativePlace(IntelAlarmInfoStruct& info, std::int32_t regionCode)
{
    const int province = regionCode / 10000;
    const int city = (regionCode / 100) % 100;
    info.strProvince = LocalText(FaceVocabulary().GetProvinceName(province));
    info.strCity = LocalText(FaceVocabulary().GetCityName(province, city));
}

std::string Labelled(std::size_t label, const std::string& value, const char* unit = "")
{
    return value.empty() ? std::string() : Slot(label) + Slot(kColonSlot) + value + unit;
}

// The first items follow earlier text with a separator; every later item
// brings its separator along, even at the start.
void AppendAfterEarlierText(std::string& text, const std::string& item)
{
    if (item.empty())
        return;
    if (!text.empty())
        text += Slot(kSeparatorSlot);
    text += item;
}

void AppendWithSeparator(std::string& text, const std::string& item)
{
    if (!item.empty())
        text += Slot(kSeparatorSlot) + item;
}

std::string DetailsText(const IntelAlarmInfoStruct& info)
{
    std::string text = info.strAgeGroup.empty() ? std::string() : Slot(kAgeGroupLabelSlot) + info.strAgeGroup;
    AppendAfterEarlierText(text, info.strGlasses);
    AppendAfterEarlierText(text, Labelled(kNameSlot, info.strName));
    for (const std::string& item :
         {Labelled(kSimilaritySlot, info.strSimilarity, "%"), Labelled(kGenderSlot, info.strGender),
          Labelled(kProvinceSlot, info.strProvince), Labelled(kIDTypeSlot, info.strIDType),
          Labelled(kIDNumberSlot, info.strIDNumber), Labelled(kBirthDateSlot, info.strBirthDate),
          Labelled(kLibraryNameSlot, info.strLibraryName), Labelled(kThresholdSlot, info.strThreshold),
          info.strExtendInfo1, info.strExtendInfo2, info.strExtendInfo3, info.strExtendInfo4})
        AppendWithSeparator(text, item);
    return text;
}

// What a length field of the report claims a pointer leads to, once checked.
struct ReportPiece
{
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;

    bool Present() const { return data != nullptr && length != 0; }
};

// The piece, or none when the report has none or claims more than bound bytes
// (logged: the piece is left out).
ReportPiece CheckedPiece(const Report& report, const std::uint8_t* data, std::uint32_t length, std::uint32_t bound,
                         const char* what)
{
    if (data == nullptr || length == 0)
        return {};
    if (length > bound) {
        FOUNDRY_LOG_ERROR(details::kWundLogger,
                          "Face comparison report of channel %d: its %s claims %u bytes, more than %u; it is left out.",
                          static_cast<int>(report.byChannelNo), what, length, bound);
        return {};
    }
    return {data, length};
}

// The pieces the report's transfer form leads the factory to read.
struct ReportPieces
{
    ReportPiece face;
    ReportPiece library;
    ReportPiece scene;
    ReportPiece extendInfo;
    ReportPiece libraryXml;
};

ReportPieces CheckedPieces(const Report& report)
{
    using Factory = CFaceContrastAlarmFactory;
    ReportPieces pieces;
    if (report.byPicTransType == NVX_FACE_MATCH_PIC_BYTES) {
        pieces.face =
            CheckedPiece(report, report.pSnapPic, report.dwSnapPicLen, Factory::kMaxPictureBytes, "captured face");
        pieces.library = CheckedPiece(report, report.pLibraryPic, report.dwLibraryPicLen, Factory::kMaxPictureBytes,
                                      "library picture");
        pieces.scene =
            CheckedPiece(report, report.pScenePic, report.dwScenePicLen, Factory::kMaxPictureBytes, "scene picture");
    } else if (report.byPicTransType == NVX_FACE_MATCH_PIC_URL) {
        pieces.library = CheckedPiece(report, report.pLibraryPic, report.dwLibraryPicLen, Factory::kMaxPictureUrlLength,
                                      "library picture URL");
        pieces.scene = CheckedPiece(report, report.pScenePic, report.dwScenePicLen, Factory::kMaxPictureUrlLength,
                                    "scene picture URL");
    }
    pieces.extendInfo = CheckedPiece(report, report.pExtendInfo, report.dwExtendInfoLen, Factory::kMaxDocumentBytes,
                                     "person's extra items");
    pieces.libraryXml = CheckedPiece(report, report.pLibraryXml, report.dwLibraryXmlLen, Factory::kMaxDocumentBytes,
                                     "face library description");
    return pieces;
}

// A report in the bytes form is worth nothing without the captured face.
bool PassesGate(const Report& report, const ReportPieces& pieces)
{
    return report.byPicTransType != NVX_FACE_MATCH_PIC_BYTES || pieces.face.Present();
}

std::string PieceBytes(const ReportPiece& piece)
{
    return piece.Present() ? std::string(reinterpret_cast<const char*>(piece.data), piece.length) : std::string();
}

// A URL text ends at its length or at a NUL before it.
std::string PieceText(const ReportPiece& piece)
{
    return piece.Present() ? DocumentText(piece.data, piece.length) : std::string();
}

AlarmPictureBufferInfo PictureRecord(const void* data, std::uint32_t length, std::vector<AlarmPictureRect> rects = {})
{
    AlarmPictureBufferInfo record;
    record.pPicBuffer = static_cast<const char*>(data);
    record.nPicLen = length;
    record.vecRects = std::move(rects);
    return record;
}

std::uint32_t StorePicture(const ReportPiece& piece)
{
    if (!piece.Present())
        return IAlarm::kNoneID;
    return CAlarmImageUploader::Instance()->PushAlarmPic(piece.data, piece.length, false);
}

// Pictures in the report live only while the device's callback runs: the
// uploader and the picture ring keep copies.
void KeepReportPictures(Raw& raw, const ReportPieces& pieces)
{
    raw.picBuffers.push_back(PictureRecord(pieces.face.data, pieces.face.length));
    if (pieces.library.Present())
        raw.picBuffers.push_back(PictureRecord(pieces.library.data, pieces.library.length));
    raw.subPicIDs.reserve(2);
    raw.facePicID = StorePicture(pieces.face);
    raw.subPicIDs.push_back(StorePicture(pieces.library));
    raw.subPicIDs.push_back(StorePicture(pieces.scene));
    CAlarmImageBufferSaver::Instance()->RestoreAlarmPicBuffer(raw.picBuffers);
}

void ClearReportPointers(Report& report)
{
    report.pSnapPic = nullptr;
    report.pExtendInfo = nullptr;
    report.pLibraryXml = nullptr;
    report.pLibraryPic = nullptr;
    report.pScenePic = nullptr;
}

// A picture downloaded from the device, given back when it goes.
class CDownloadedPicture
{
public:
    CDownloadedPicture(const std::string& url, const AbstractDeviceStruct& device)
    {
        CAlarmImageUploader::Instance()->GetAlarmPicByUrl(m_pData, m_nLength, url, device);
    }
    CDownloadedPicture(const CDownloadedPicture&) = delete;
    CDownloadedPicture& operator=(const CDownloadedPicture&) = delete;
    ~CDownloadedPicture() { CAlarmImageUploader::Instance()->FreePicBuffer(m_pData); }

    const unsigned char* Data() const { return m_pData; }
    std::uint32_t Length() const { return m_nLength; }

private:
    unsigned char* m_pData = nullptr;
    std::uint32_t m_nLength = 0;
};

bool IsNoFace(const NVX_VCA_RECT_F& face)
{
    return face.fX == 0.0f && face.fY == 0.0f && face.fWidth == 0.0f && face.fHeight == 0.0f;
}

bool IsFraction(float value)
{
    return std::isfinite(value) && value >= 0.0f && value <= 1.0f;
}

// A face within the picture, of some size.
bool IsFaceInPicture(const NVX_VCA_RECT_F& face)
{
    return IsFraction(face.fX) && IsFraction(face.fY) && IsFraction(face.fWidth) && IsFraction(face.fHeight) &&
           face.fWidth > 0.0f && face.fHeight > 0.0f;
}

// The face with what surrounds it: three times its width and height around
// it, within the picture.
AlarmPictureRect FaceSurroundings(const NVX_VCA_RECT_F& face)
{
    AlarmPictureRect cut;
    cut.fLeft = std::max(0.0f, face.fX - face.fWidth);
    cut.fTop = std::max(0.0f, face.fY - face.fHeight);
    cut.fWidth = cut.fLeft + 3 * face.fWidth > 1.0f ? 1.0f - cut.fLeft : 3 * face.fWidth;
    cut.fHeight = cut.fTop + 3 * face.fHeight > 1.0f ? 1.0f - cut.fTop : 3 * face.fHeight;
    return cut;
}

// The cut in whole pixels, each product truncated.
QRect PixelRect(const AlarmPictureRect& cut, const QSize& size)
{
    return QRect(static_cast<int>(size.width() * cut.fLeft), static_cast<int>(size.height() * cut.fTop),
                 static_cast<int>(size.width() * cut.fWidth), static_cast<int>(size.height() * cut.fHeight));
}

// Cuts the picture to the face's surroundings and gives the cut; the whole
// picture, and no cut, for a face of all zeros or one that makes no sense
// (logged) or gives no pixels.
AlarmPictureRect CutToFace(QImage& picture, const NVX_VCA_RECT_F& face, int channelNo)
{
    if (IsNoFace(face))
        return {};
    if (!IsFaceInPicture(face)) {
        FOUNDRY_LOG_ERROR(details::kWundLogger,
                          "Face comparison report of channel %d: its face region is no region of the scene picture; "
                          "the whole picture is kept.",
                          channelNo);
        return {};
    }
    const AlarmPictureRect cut = FaceSurroundings(face);
    const QRect pixels = PixelRect(cut, picture.size());
    if (pixels.isEmpty())
        return {};
    picture = picture.copy(pixels);
    return cut;
}

// The scene picture cut to the face as JPEG; false when it is no picture.
bool EncodeScene(const CDownloadedPicture& scene, const Report& report, AlarmPictureRect& cut, QByteArray& jpeg)
{
    QImage picture = Foundry::OutsidePicture::Decode(scene.Data(), scene.Length(), details::kWundLogger);
    if (picture.isNull()) {
        qDebug() << "Failed to load image";
        return false;
    }
    cut = CutToFace(picture, report.struFaceRect, report.byChannelNo);
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", kSceneJpegQuality);
    return true;
}

// Downloads the pictures of a report that sends URLs, with the login of the
// channel's device: the scene cut to the face, and the library picture (its
// record even when nothing came). The picture ring keeps their copies.
void FetchUrlPictures(const Raw& raw, const std::string& deviceGUID, IntelAlarmInfoStruct& info,
                      std::vector<AlarmPictureBufferInfo>& pictures)
{
    info.strScenePicUrl = raw.scenePicUrl;
    info.strLibraryPicUrl = raw.libraryPicUrl;
    AbstractMarbDeviceStruct device;
    CInterfaceSet::Instance()->GetAbstractDeviceStructByDeviceGUID(device, deviceGUID);
    std::vector<AlarmPictureRect> rects;
    QByteArray sceneJpeg;
    if (!raw.scenePicUrl.empty()) {
        const CDownloadedPicture scene(raw.scenePicUrl, device);
        AlarmPictureRect cut;
        if (EncodeScene(scene, raw.report, cut, sceneJpeg)) {
            info.struPicRect = cut;
            rects.push_back(cut);
            pictures.push_back(
                PictureRecord(sceneJpeg.constData(), static_cast<std::uint32_t>(sceneJpeg.size()), rects));
        }
    }
    std::optional<CDownloadedPicture> library;
    if (!raw.libraryPicUrl.empty()) {
        library.emplace(raw.libraryPicUrl, device);
        pictures.push_back(PictureRecord(library->Data(), library->Length(), rects));
    }
    CAlarmImageBufferSaver::Instance()->RestoreAlarmPicBuffer(pictures);
}

Alarm::AlarmType FaceContrastAlarmType(const Report& report)
{
    return Alarm::AlarmType(report.byListType == kStrangerListType ? kStrangerAlarmType : kFaceContrastAlarmType);
}

}  // namespace face_contrast

}  // namespace

CFaceContrastAlarmFactory::RawFaceContrastAlarm::~RawFaceContrastAlarm()
{
    CAlarmImageUploader::Instance()->FreePic(facePicID);
    for (const std::uint32_t picID : subPicIDs)
        CAlarmImageUploader::Instance()->FreePic(picID);
}

CFaceContrastAlarmFactory::CFaceContrastAlarmFactory()
{
    face_contrast::FaceVocabulary();
}

void CFaceContrastAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    using namespace face_contrast;
    if (!details::HoldsReport(command, alarmer, report, length, sizeof(Report)))
        return;
    Report copy;
    std::memcpy(&copy, report, sizeof copy);
    const ReportPieces pieces = CheckedPieces(copy);
    if (!PassesGate(copy, pieces))
        return;
    auto task = details::NewFixedReportTask<RawFaceContrastAlarm>(
        [this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
    RawFaceContrastAlarm& raw = task->Record();
    if (copy.byPicTransType == NVX_FACE_MATCH_PIC_URL) {
        raw.scenePicUrl = PieceText(pieces.scene);
        raw.libraryPicUrl = PieceText(pieces.library);
    } else if (copy.byPicTransType == NVX_FACE_MATCH_PIC_BYTES) {
        KeepReportPictures(raw, pieces);
    }
    raw.extendInfo = PieceBytes(pieces.extendInfo);
    raw.libraryXml = PieceBytes(pieces.libraryXml);
    ClearReportPointers(raw.report);
    details::PostAlarmFactoryTask(std::move(task));
}

void CFaceContrastAlarmFactory::ProduceEIT(RawFaceContrastAlarm& raw)
{
    using namespace face_contrast;
    const Report& report = raw.report;
    AbstractChannelStruct channel;
    if (!details::FindAlarmChannel(channel, report.byChannelNo, details::LoginIDOf(raw.alarmer))) {
        CORVANE_LOG_CHANNEL_NOT_FOUND(details::kWundLogger, report.byChannelNo);
        return;
    }
    const std::time_t now = std::time(nullptr);
    IntelAlarmInfoStruct info;
    std::vector<AlarmPictureBufferInfo> pictures = raw.picBuffers;
    if (report.byPicTransType == NVX_FACE_MATCH_PIC_URL)
        FetchUrlPictures(raw, channel.DeviceGUID, info, pictures);
    const auto* extendInfo = reinterpret_cast<const unsigned char*>(raw.extendInfo.data());
    const auto* libraryXml = reinterpret_cast<const unsigned char*>(raw.libraryXml.data());
    const std::string detailsText =
        details::GetAlarmDetails(info, report, extendInfo, static_cast<unsigned int>(raw.extendInfo.size()), libraryXml,
                                 static_cast<unsigned int>(raw.libraryXml.size()));
    info.bValid = true;
    auto alarm = details::NewChannelRecordAlarm<CFaceContrastAlarm>(
        FaceContrastAlarmType(report), channel, now, now, detailsText, raw.facePicID, raw.subPicIDs, pictures, info);
    // The alarm owns the stored pictures from here on.
    raw.facePicID = IAlarm::kNoneID;
    raw.subPicIDs.clear();
    details::PushToAlarmCenter(std::move(alarm));
}

std::string details::GetAlarmDetails(IntelAlarmInfoStruct& info, const NVX_VCA_FACESNAP_MATCH_ALARM& report,
                                     const unsigned char* extendInfo, const unsigned int& extendInfoLength,
                                     const unsigned char* libraryXml, const unsigned int& libraryXmlLength)
{
    using namespace face_contrast;
    FillExtendItems(info, extendInfo, extendInfoLength);
    FillLibraryDescription(info, libraryXml, libraryXmlLength);
    info.strAge = AgeText(report.byAge);
    info.strAgeGroup = CodeText(kAgeGroupSlots, report.byAgeGroup);
    info.strGlasses = CodeText(kGlassesSlots, report.byGlasses);
    info.strSnapGender = CodeText(kSnapSexSlots, report.bySnapSex);
    info.strSimilarity = SimilarityText(report.fSimilarity);
    info.strName = FieldText(report.szName);
    info.strGender = PersonSexText(report);
    info.strIDType = IDTypeText(report);
    FillNativePlace(info, report.nNativePlace);
    info.strBirthDate = FieldText(report.szBirthDate);
    info.strIDNumber = FieldText(report.szIDNumber);
    info.strThreshold = report.wThreshold == 0 ? std::string() : std::to_string(report.wThreshold);
    return DetailsText(info);
}

}  // namespace corvane
