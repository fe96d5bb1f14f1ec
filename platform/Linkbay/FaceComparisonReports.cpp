#include "Linkbay/FaceComparisonReports.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "Linkbay/SeededDraw.h"
#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "SimulatedSite/PictureSearchSite.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteRecords.h"
#include "SiteFrames/DevicePictures.h"
#include "SiteFrames/PictureSearchPicture.h"
#include "SiteFrames/PictureServer.h"

namespace lbx::sim {

namespace {

constexpr int kCommandFaceComparison = 0x2902;

std::vector<char> Text(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

// What both forms share: the channel, the match and the person.
std::optional<NVX_VCA_FACESNAP_MATCH_ALARM> MatchRecord(int channelNo, NVX_FACE_MATCH_PIC_TRANS transfer)
{
    if (channelNo < 1 || channelNo > 0xFF)
        return std::nullopt;
    NVX_VCA_FACESNAP_MATCH_ALARM record{};
    record.byChannelNo = static_cast<std::uint8_t>(channelNo);
    record.fSimilarity = 0.87f;
    record.byListType = 2;
    record.bySnapSex = 1;
    record.byAge = 35;
    record.wThreshold = 80;
    std::strncpy(record.szName, "Visitor", sizeof record.szName);
    record.byPicTransType = transfer;
    return record;
}

// Adds a block behind the record's pointer at offset and gives its length.
template <class Length>
void AddBlock(AlarmReport& report, std::size_t lengthOffset, std::size_t pointerOffset, std::vector<char> bytes)
{
    const auto length = static_cast<Length>(bytes.size());
    std::memcpy(report.record.data() + lengthOffset, &length, sizeof length);
    report.blocks.push_back({pointerOffset, std::move(bytes)});
}

AlarmReport MatchReport(const NVX_VCA_FACESNAP_MATCH_ALARM& record)
{
    const char* const bytes = reinterpret_cast<const char*>(&record);
    return {kCommandFaceComparison,
            std::vector<char>(bytes, bytes + sizeof record),
            static_cast<unsigned int>(sizeof record),
            {}};
}

// Persons of a device without a face library.
const char* const kMadeUpNames[] = {"Chen Jie", "Li Na", "Omar Haddad", "Sofia Rossi", "Wang Lei", "Emma Weber"};
// Six-digit region codes of the reports: province, city, district.
constexpr std::int32_t kNativePlaces[] = {110101, 310104, 440305, 320102, 510107, 330106};
constexpr std::uint8_t kFaceListMatched = 2;
constexpr std::uint8_t kFaceListStranger = 1;
// A face alarm reports one of the faces of the last few slots before the
// device's clock, so that its picture carries the time of the alarm.
constexpr std::uint64_t kRecentFaceSlots = 4;

using Record = NVX_VCA_FACESNAP_MATCH_ALARM;

template <std::size_t N>
void PutText(char (&field)[N], const std::string& text)
{
    std::memset(field, 0, N);
    std::memcpy(field, text.data(), std::min(N, text.size()));
}

std::vector<char> Bytes(const QByteArray& bytes)
{
    return std::vector<char>(bytes.begin(), bytes.end());
}

// The device's library person the seed picks, or one made up when it has none.
simsite::LibraryPerson PersonOf(const simsite::DeviceInfo& device, CSeededDraw& draw)
{
    const simsite::PictureSearchRates rates = simsite::PictureSearchRatesOf(device, -1);
    if (rates.libraryPersons > 0) {
        if (std::optional<simsite::LibraryPerson> person =
                simsite::LibraryPersonAt(*simsite::CSite::Instance(), device.guid, draw.Below(rates.libraryPersons)))
            return *person;
    }
    simsite::LibraryPerson person;
    person.index = draw.Below(1000);
    person.libraryName = "Visitors";
    person.name = draw.Of(kMadeUpNames);
    person.gender = draw.Share(50) ? "male" : "female";
    person.birthDate = std::to_string(1960 + draw.Below(40)) + "-0" + std::to_string(1 + draw.Below(9)) + "-2" +
                       std::to_string(draw.Below(8));
    person.certificateNumber = std::to_string(100000000 + draw.Below(900000000));
    person.threshold = 70;
    return person;
}

// The captured face as a picture of the site: a matched face looks like its person.
simsite::SitePicture CapturedFace(CSeededDraw& draw, int person)
{
    simsite::SitePicture face;
    face.kind = simsite::PictureKind::Face;
    face.person = person;
    face.slot = draw.Below(1 << 20);
    face.glass = draw.Share(30) ? "yes" : "no";
    face.mask = draw.Share(15) ? "yes" : "no";
    face.smile = draw.Share(40) ? "yes" : "no";
    face.target.width = draw.Between(0.08F, 0.14F);
    face.target.height = face.target.width * 16.0F / 9.0F * 1.25F;
    face.target.x = draw.Between(0.05F, 0.9F - face.target.width);
    face.target.y = draw.Between(0.05F, 0.9F - face.target.height);
    return face;
}

// The captured face's fields, its close-up and the scene it was found in.
AlarmReport CaptureReport(Record& record, const simsite::DeviceInfo& device, int channelNo, CSeededDraw& draw,
                          int person)
{
    const simsite::SitePicture face = CapturedFace(draw, person);
    record.bySnapSex = static_cast<std::uint8_t>(1 + draw.Below(2));
    record.byGlasses = face.glass == "yes" ? 1 : 2;
    record.byAge = static_cast<std::uint8_t>(16 + draw.Below(60));
    record.byAgeGroup = static_cast<std::uint8_t>(1 + draw.Below(9));
    record.struFaceRect = {face.target.x, face.target.y, face.target.width, face.target.height};
    AlarmReport report = MatchReport(record);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwSnapPicLen), offsetof(Record, pSnapPic),
                            Bytes(simsite::JpegOf(simsite::FaceCloseUpFrame(face))));
    const std::string camera = device.name + " " + std::to_string(channelNo);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwScenePicLen), offsetof(Record, pScenePic),
                            Bytes(simsite::JpegOf(simsite::CaptureSceneFrame({face}, camera, simsite::CSite::Instance()->Media().NowMs()))));
    return report;
}

// The face the channel's picture search holds in one of the last slots
// ended before the device's clock, the seed choosing which.
std::optional<simsite::SitePicture> RecentFace(const simsite::CSite& site, const simsite::DeviceInfo& device,
                                               int channelNo, std::uint64_t seed)
{
    const std::optional<std::int64_t> current =
        simsite::SlotHolding(site, device.guid, channelNo, simsite::PictureKind::Face, site.Media().NowMs() / 1000);
    if (!current)
        return std::nullopt;
    const auto back = static_cast<std::int64_t>(1 + seed % kRecentFaceSlots);
    return simsite::PictureAt(site, device.guid, channelNo, simsite::PictureKind::Face, *current - back);
}

}  // namespace

std::optional<AlarmReport> MakeFaceComparisonReport(const simsite::DeviceInfo& device, int channelNo)
{
    return MakeSeededFaceComparisonReport(device, channelNo, 0);
}

std::optional<AlarmReport> MakeSeededFaceComparisonReport(const simsite::DeviceInfo& device, int channelNo,
                                                          std::uint64_t seed)
{
    std::optional<Record> record = MatchRecord(channelNo, NVX_FACE_MATCH_PIC_BYTES);
    if (!record)
        return std::nullopt;
    CSeededDraw draw(device.guid, channelNo, seed);
    const simsite::LibraryPerson person = PersonOf(device, draw);
    record->byListType = kFaceListMatched;
    record->fSimilarity = static_cast<float>(70 + draw.Below(30)) / 100.0F;
    record->byPersonSex = person.gender == "female" ? 1 : 0;
    record->nNativePlace = draw.Of(kNativePlaces);
    record->wThreshold = static_cast<std::uint16_t>(person.threshold);
    PutText(record->szName, person.name);
    PutText(record->szBirthDate, person.birthDate);
    PutText(record->szIDNumber, person.certificateNumber);
    AlarmReport report = CaptureReport(*record, device, channelNo, draw, person.index);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwLibraryPicLen), offsetof(Record, pLibraryPic),
                            Bytes(simsite::JpegOf(simsite::LibraryPersonFrame(person))));
    AddBlock<std::uint32_t>(report, offsetof(Record, dwLibraryXmlLen), offsetof(Record, pLibraryXml),
                            Text("<FDLibDescription><name>" + person.libraryName + "</name><customInfo>" +
                                 person.phone + "</customInfo></FDLibDescription>"));
    return report;
}

std::optional<AlarmReport> MakeStrangerReport(const simsite::DeviceInfo& device, int channelNo)
{
    return MakeSeededStrangerReport(device, channelNo, 0);
}

std::optional<AlarmReport> MakeSeededStrangerReport(const simsite::DeviceInfo& device, int channelNo,
                                                    std::uint64_t seed)
{
    std::optional<Record> record = MatchRecord(channelNo, NVX_FACE_MATCH_PIC_BYTES);
    if (!record)
        return std::nullopt;
    CSeededDraw draw(device.guid, channelNo, seed);
    record->byListType = kFaceListStranger;
    record->fSimilarity = 0.0F;
    std::memset(record->szName, 0, sizeof record->szName);
    record->wThreshold = 0;
    return CaptureReport(*record, device, channelNo, draw, -1);
}

std::optional<AlarmReport> MakeFaceComparisonUrlReport(const simsite::DeviceInfo& device, int channelNo)
{
    const std::optional<NVX_VCA_FACESNAP_MATCH_ALARM> record = MatchRecord(channelNo, NVX_FACE_MATCH_PIC_URL);
    if (!record || device.address.empty())
        return std::nullopt;
    using Record = NVX_VCA_FACESNAP_MATCH_ALARM;
    const std::string base = "http://" + device.address + "/picture/";
    const std::string channel = std::to_string(channelNo) + ".jpg";
    AlarmReport report = MatchReport(*record);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwScenePicLen), offsetof(Record, pScenePic),
                            Text(base + "scene-" + channel));
    AddBlock<std::uint32_t>(report, offsetof(Record, dwLibraryPicLen), offsetof(Record, pLibraryPic),
                            Text(base + "library-" + channel));
    return report;
}

std::optional<AlarmReport> MakeSeededFaceComparisonUrlReport(const simsite::DeviceInfo& device, int channelNo,
                                                             std::uint64_t seed)
{
    std::optional<Record> record = MatchRecord(channelNo, NVX_FACE_MATCH_PIC_URL);
    if (!record)
        return std::nullopt;
    const simsite::CSite& site = *simsite::CSite::Instance();
    const std::optional<simsite::SitePicture> face = RecentFace(site, device, channelNo, seed);
    if (!face)
        return std::nullopt;
    const std::string sceneUrl =
        simsite::DevicePictureUrl(device, channelNo, simsite::ScenePictureName(simsite::PictureKind::Face, face->slot));
    if (sceneUrl.empty())
        return std::nullopt;
    record->bySnapSex = face->gender == "female" ? 2 : 1;
    record->byGlasses = face->glass == "yes" ? 1 : 2;
    record->struFaceRect = {face->target.x, face->target.y, face->target.width, face->target.height};
    const std::optional<simsite::LibraryPerson> person =
        face->person < 0 ? std::nullopt : simsite::LibraryPersonAt(site, device.guid, face->person);
    record->byListType = person ? kFaceListMatched : kFaceListStranger;
    record->fSimilarity = person ? static_cast<float>(face->matchSimilarity) / 100.0F : 0.0F;
    std::memset(record->szName, 0, sizeof record->szName);
    if (person) {
        record->byPersonSex = person->gender == "female" ? 1 : 0;
        record->wThreshold = static_cast<std::uint16_t>(person->threshold);
        PutText(record->szName, person->name);
        PutText(record->szBirthDate, person->birthDate);
        PutText(record->szIDNumber, person->certificateNumber);
    }
    AlarmReport report = MatchReport(*record);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwScenePicLen), offsetof(Record, pScenePic), Text(sceneUrl));
    const std::string libraryUrl =
        person ? simsite::DevicePictureUrl(device, channelNo, simsite::PersonPictureName(person->index)) : std::string();
    if (!libraryUrl.empty())
        AddBlock<std::uint32_t>(report, offsetof(Record, dwLibraryPicLen), offsetof(Record, pLibraryPic),
                                Text(libraryUrl));
    return report;
}

}  // namespace lbx::sim
