#include "Linkbay/AnalysisReports.h"

#include <cstddef>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <QByteArray>

#include "NuvexSDK/AnalysisAlarmRecords.h"
#include "SimulatedSite/Site.h"
#include "SimulatedSite/SiteRecords.h"
#include "SiteFrames/PictureServer.h"

namespace lbx::sim {

namespace {

namespace analysis {

// The device time the pictures are drawn at: 2021-03-07 09:05:02.
constexpr std::int64_t kPictureSeed = 1615107902;

// The device's local time now in the SDK's packed form (years since 2000
// from bit 26, then month, day, hour, minute, second): a report carries the
// time it was raised, not the time its picture was drawn at.
std::uint32_t PackedDeviceTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return (static_cast<std::uint32_t>(local.tm_year - 100) << 26) | (static_cast<std::uint32_t>(local.tm_mon + 1) << 22) |
           (static_cast<std::uint32_t>(local.tm_mday) << 17) | (static_cast<std::uint32_t>(local.tm_hour) << 12) |
           (static_cast<std::uint32_t>(local.tm_min) << 6) | static_cast<std::uint32_t>(local.tm_sec);
}

template <class Record>
AlarmReport Report(int command, const Record& record)
{
    const char* const bytes = reinterpret_cast<const char*>(&record);
    return {command, std::vector<char>(bytes, bytes + sizeof record), static_cast<unsigned int>(sizeof record), {}};
}

// The channel's picture as the report's block, its length stated in the
// record; nothing when the site has no picture of the channel.
void AttachPicture(AlarmReport& report, const simsite::DeviceInfo& device, int channelNo, std::size_t lengthOffset,
                   std::size_t pointerOffset)
{
    const QByteArray jpeg =
        simsite::SeededPicture(*simsite::CSite::Instance(), simsite::ChannelRef{device.guid, channelNo}, kPictureSeed);
    if (jpeg.isEmpty())
        return;
    const auto length = static_cast<std::uint32_t>(jpeg.size());
    std::memcpy(report.record.data() + lengthOffset, &length, sizeof length);
    report.blocks.push_back({pointerOffset, std::vector<char>(jpeg.begin(), jpeg.end())});
}

bool IsByteChannel(int channelNo)
{
    return channelNo >= 1 && channelNo <= 0xFF;
}

template <std::size_t N>
void PutText(char (&field)[N], const char* text)
{
    std::strncpy(field, text, N);
}

std::optional<AlarmReport> MakeVideoQualityReport(const simsite::DeviceInfo&, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    NVX_VQD_ALARM record{};
    record.nChannel = channelNo;
    return Report(0x6000, record);
}

// A blurred picture, with the picture.
std::optional<AlarmReport> MakeVideoQualityDiagnosisReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_VQD_DIAGNOSE_INFO record{};
    record.byChannel = record.byChannel2 = static_cast<std::uint8_t>(channelNo);
    record.nDiagnoseType = 1;
    AlarmReport report = Report(0x1116, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_VQD_DIAGNOSE_INFO, dwPicDataLen),
                  offsetof(NVX_VQD_DIAGNOSE_INFO, pPicData));
    return report;
}

// A region entrance and a loitering of one rule report.
std::optional<AlarmReport> MakeRuleReport(const simsite::DeviceInfo&, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_RULE_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.byRuleCount = 2;
    record.struRules[0].dwEventBit = 0x2;
    record.struRules[1].dwEventBit = 0x10;
    return Report(0x1107, record);
}

std::optional<AlarmReport> MakeFaceSnapReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFFFF)
        return std::nullopt;
    NVX_FACESNAP_RESULT record{};
    record.wChannelEx = static_cast<std::uint16_t>(channelNo);
    record.dwAbsTime = PackedDeviceTimeNow();
    record.nFaceID = 17;
    record.nFaceScore = 85;
    record.byAgeGroup = 5;
    record.bySex = 1;
    record.byGlasses = 1;
    record.fStayDuration = 2.5f;
    AlarmReport report = Report(0x1112, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_FACESNAP_RESULT, dwPicLen),
                  offsetof(NVX_FACESNAP_RESULT, pPicData));
    return report;
}

// Someone wearing sunglasses.
std::optional<AlarmReport> MakeFaceDetectionReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_FACEDETECT_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.byFacePicKind = 3;
    AlarmReport report = Report(0x1106, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_FACEDETECT_ALARM, dwPicLen),
                  offsetof(NVX_FACEDETECT_ALARM, pPicData));
    return report;
}

std::optional<AlarmReport> MakeFaceDetectionPictureReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_FACEDETECT_WITHPIC_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    AlarmReport report = Report(0x4010, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_FACEDETECT_WITHPIC_ALARM, dwPicLen),
                  offsetof(NVX_FACEDETECT_WITHPIC_ALARM, pPicData));
    return report;
}

std::optional<AlarmReport> MakeVehicleBlockListReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    NVX_VEHICLE_LIST_ALARM record{};
    record.byListFlag = 1;
    record.dwChannel = static_cast<std::uint32_t>(channelNo);
    PutText(record.sPlate, "AB1234");
    AlarmReport report = Report(0x3059, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_VEHICLE_LIST_ALARM, dwPicLen),
                  offsetof(NVX_VEHICLE_LIST_ALARM, pPicData));
    return report;
}

std::optional<AlarmReport> MakeFaceThermometryReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    NVX_FACE_THERMOMETRY_ALARM record{};
    record.dwChannel = static_cast<std::uint32_t>(channelNo);
    record.byDetectType = 1;
    record.fCurrTemperature = 37.46f;
    record.fAlarmTemperature = 37.3f;
    AlarmReport report = Report(0x4994, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_FACE_THERMOMETRY_ALARM, dwPicLen),
                  offsetof(NVX_FACE_THERMOMETRY_ALARM, pPicData));
    return report;
}

// A vehicle driving the wrong way.
std::optional<AlarmReport> MakeTrafficIncidentReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_AID_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.dwIncidentType = 4;
    AlarmReport report = Report(0x1115, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_AID_ALARM, dwPicDataLen), offsetof(NVX_AID_ALARM, pPicData));
    return report;
}

// A vehicle on the control list, its scene the second picture record.
std::optional<AlarmReport> MakeTpsReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_TPS_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.dwEventType = 128;
    record.dwPicNum = 2;
    record.struPicInfo[0].byType = 3;  // a plate close-up the client skips
    record.struPicInfo[1].byType = 1;
    constexpr std::size_t scene = offsetof(NVX_TPS_ALARM, struPicInfo) + sizeof(NVX_TRAFFIC_PICTURE);
    AlarmReport report = Report(0x1113, record);
    AttachPicture(report, device, channelNo, scene + offsetof(NVX_TRAFFIC_PICTURE, dwDataLen),
                  scene + offsetof(NVX_TRAFFIC_PICTURE, pBuffer));
    return report;
}

// A light white car of a brand in the client's brand table.
std::optional<AlarmReport> MakeVehicleDetectionReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFFFF)
        return std::nullopt;
    NVX_VEHICLE_DETECT_RESULT record{};
    record.byChannelLow = static_cast<std::uint8_t>(channelNo & 0xFF);
    record.byChannelHigh = static_cast<std::uint8_t>(channelNo >> 8);
    record.byVehicleType = 3;
    record.byConfidence = 90;
    PutText(record.sPlate, "ABC123");
    record.byColorDepth = 1;
    record.byColor = 1;
    record.wBrand = 1053;
    record.bySubBrand = 2;
    record.byDirection = 2;
    record.dwPicNum = 1;
    record.struPicInfo[0].byType = 1;
    constexpr std::size_t scene = offsetof(NVX_VEHICLE_DETECT_RESULT, struPicInfo);
    AlarmReport report = Report(0x3050, record);
    AttachPicture(report, device, channelNo, scene + offsetof(NVX_TRAFFIC_PICTURE, dwDataLen),
                  scene + offsetof(NVX_TRAFFIC_PICTURE, pBuffer));
    return report;
}

// Two ships entering the harbour.
std::optional<AlarmReport> MakeShipDetectionReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFFFF)
        return std::nullopt;
    NVX_SHIPSDETECTION_ALARM record{};
    record.wChannel = static_cast<std::uint16_t>(channelNo);
    record.dwAbsTime = PackedDeviceTimeNow();
    record.byShipsNum = 1;
    record.byShipsNumHead = 1;
    record.struShipInfo[0] = {12.5f, 3.0f, 4.25f, 1.5f, 2, {}};
    record.struShipInfo[1] = {30.0f, 8.5f, 6.0f, 2.25f, 3, {}};
    AlarmReport report = Report(0x4521, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_SHIPSDETECTION_ALARM, dwPicLen),
                  offsetof(NVX_SHIPSDETECTION_ALARM, pPicBuffer));
    return report;
}

// A region's maximum temperature above its rule.
std::optional<AlarmReport> MakeTemperatureReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    NVX_THERMOMETRY_ALARM record{};
    record.dwChannel = static_cast<std::uint32_t>(channelNo);
    record.byRuleID = 2;
    record.wPresetNo = 1;
    record.byAlarmLevel = 1;
    record.fRuleTemperature = 50.0f;
    record.fCurrTemperature = 56.34f;
    AlarmReport report = Report(0x5212, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_THERMOMETRY_ALARM, dwThermalPicLen),
                  offsetof(NVX_THERMOMETRY_ALARM, pThermalPicBuff));
    return report;
}

std::optional<AlarmReport> MakeTemperatureDifferenceReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1)
        return std::nullopt;
    NVX_THERMOMETRY_DIFF_ALARM record{};
    record.dwChannel = static_cast<std::uint32_t>(channelNo);
    record.byRuleID1 = 1;
    record.byRuleID2 = 2;
    record.wPresetNo = 1;
    record.byAlarmLevel = 1;
    record.byAlarmType = 3;
    record.fRuleTemperatureDiff = 10.0f;
    record.fCurTemperatureDiff = 12.34f;
    AlarmReport report = Report(0x5211, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_THERMOMETRY_DIFF_ALARM, dwThermalPicLen),
                  offsetof(NVX_THERMOMETRY_DIFF_ALARM, pThermalPicBuff));
    return report;
}

std::optional<AlarmReport> MakeFireReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFFFF)
        return std::nullopt;
    NVX_FIREDETECTION_ALARM record{};
    record.wChannelEx = static_cast<std::uint16_t>(channelNo);
    record.bySubKind = 0;
    AlarmReport report = Report(0x4991, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_FIREDETECTION_ALARM, dwPicDataLen),
                  offsetof(NVX_FIREDETECTION_ALARM, pBuffer));
    return report;
}

std::optional<AlarmReport> MakeLampReport(const simsite::DeviceInfo& device, int channelNo)
{
    if (!IsByteChannel(channelNo))
        return std::nullopt;
    NVX_LAMP_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    record.byLampState = 1;
    AlarmReport report = Report(0x6002, record);
    AttachPicture(report, device, channelNo, offsetof(NVX_LAMP_ALARM, dwPicDataLen),
                  offsetof(NVX_LAMP_ALARM, pPicData));
    return report;
}

struct AnalysisKind
{
    const char* name;
    ReportMaker make;
};

const AnalysisKind kAnalysisKinds[] = {
    {"videoQuality", &MakeVideoQualityReport},
    {"videoQualityDiagnosis", &MakeVideoQualityDiagnosisReport},
    {"ruleEvents", &MakeRuleReport},
    {"faceSnap", &MakeFaceSnapReport},
    {"faceDetection", &MakeFaceDetectionReport},
    {"faceDetectionPicture", &MakeFaceDetectionPictureReport},
    {"vehicleBlockList", &MakeVehicleBlockListReport},
    {"faceThermometry", &MakeFaceThermometryReport},
    {"trafficIncident", &MakeTrafficIncidentReport},
    {"tpsEvent", &MakeTpsReport},
    {"vehicleDetection", &MakeVehicleDetectionReport},
    {"shipDetection", &MakeShipDetectionReport},
    {"temperature", &MakeTemperatureReport},
    {"temperatureDifference", &MakeTemperatureDifferenceReport},
    {"fire", &MakeFireReport},
    {"lamp", &MakeLampReport},
};

}  // namespace analysis

}  // namespace

ReportMaker FindAnalysisReportMaker(const std::string& kind)
{
    for (const analysis::AnalysisKind& row : analysis::kAnalysisKinds)
        if (kind == row.name)
            return row.make;
    return nullptr;
}

}  // namespace lbx::sim
