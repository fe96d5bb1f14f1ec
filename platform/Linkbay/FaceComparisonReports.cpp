#include "Linkbay/FaceComparisonReports.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>

#include "NuvexSDK/FaceMatchAlarmRecords.h"
#include "SimulatedSite/SiteRecords.h"

namespace lbx::sim {

namespace {

constexpr int kCommandFaceComparison = 0x2902;

// A picture of its own for every channel and role: a gradient whose colours
// follow the seed.
std::vector<char> GeneratedJpeg(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb((x * 255 / width + seed * 37) % 256, (y * 255 / height + seed * 71) % 256, seed * 53 % 256);
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return std::vector<char>(buffer.data().begin(), buffer.data().end());
}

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
    return {kCommandFaceComparison, std::vector<char>(bytes, bytes + sizeof record),
            static_cast<unsigned int>(sizeof record), {}};
}

}  // namespace

std::optional<AlarmReport> MakeFaceComparisonReport(const simsite::DeviceInfo&, int channelNo)
{
    const std::optional<NVX_VCA_FACESNAP_MATCH_ALARM> record = MatchRecord(channelNo, NVX_FACE_MATCH_PIC_BYTES);
    if (!record)
        return std::nullopt;
    using Record = NVX_VCA_FACESNAP_MATCH_ALARM;
    AlarmReport report = MatchReport(*record);
    AddBlock<std::uint32_t>(report, offsetof(Record, dwSnapPicLen), offsetof(Record, pSnapPic),
                            GeneratedJpeg(64, 64, channelNo));
    AddBlock<std::uint32_t>(report, offsetof(Record, dwLibraryPicLen), offsetof(Record, pLibraryPic),
                            GeneratedJpeg(64, 64, channelNo + 1));
    AddBlock<std::uint32_t>(report, offsetof(Record, dwScenePicLen), offsetof(Record, pScenePic),
                            GeneratedJpeg(320, 180, channelNo + 2));
    return report;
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

}  // namespace lbx::sim
