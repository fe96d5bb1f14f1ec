#include "Linkbay/AlarmReports.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "Linkbay/AlarmDispatcher.h"
#include "Linkbay/AnalysisReports.h"
#include "Linkbay/DeviceLevelReports.h"
#include "Linkbay/FaceComparisonReports.h"
#include "Linkbay/HumanSnapReports.h"
#include "NuvexSDK/AlarmRecords.h"
#include "NuvexSDK/ChannelEventRecords.h"
#include "NuvexSDK/VcaAlarmRecord.h"
#include "SimulatedSite/Site.h"
#include "SkyletOpenSDKComm/SkyletOpenSDKSim.h"
#include "libFoundry/Log.h"

namespace lbx::sim {

namespace {

constexpr int kCommandAlarm = 0x1100;
constexpr int kCommandAlarmV30 = 0x4000;
constexpr int kCommandAlarmV40 = 0x4007;
constexpr int kCommandBehaviour = 0x1102;
constexpr int kCommandSceneChange = 0x1130;
constexpr int kCommandAudioException = 0x1150;
constexpr int kCommandDefocus = 0x1151;
constexpr int kCommandVanDalproof = 0x4013;

// The alarm types of the device records.
constexpr std::int32_t kTypeAlarmInput = 0;
constexpr std::int32_t kTypeVideoLoss = 2;
constexpr std::int32_t kTypeMotion = 3;
constexpr std::int32_t kTypeDiskError = 5;
constexpr std::int32_t kTypeTampering = 6;

// Channels a V40 list may name for video loss, motion and tampering.
constexpr std::size_t kV40ChannelCount = 1024;

template <class Record>
AlarmReport RecordReport(int command, const Record& record)
{
    const char* const bytes = reinterpret_cast<const char*>(&record);
    return {command, std::vector<char>(bytes, bytes + sizeof record), static_cast<unsigned int>(sizeof record), {}};
}

// A V40 report: the header, its list behind the record's pointer, and the
// length the devices state, the fixed part plus the list.
AlarmReport V40Report(const NVX_ALARMINFO_V40& header, const std::vector<std::uint32_t>& list)
{
    AlarmReport report = RecordReport(kCommandAlarmV40, header);
    std::vector<char> listBytes(list.size() * sizeof(std::uint32_t));
    std::memcpy(listBytes.data(), list.data(), listBytes.size());
    report.length = kAlarmInfoV40FixedLength + static_cast<unsigned int>(listBytes.size());
    report.blocks.push_back({offsetof(NVX_ALARMINFO_V40, pAlarmData), std::move(listBytes)});
    return report;
}

// A channel's index in a record's channel flags: its number counted from the
// device's first analog channel. None past the flags' count.
std::optional<std::size_t> ChannelIndex(const simsite::DeviceInfo& device, int channelNo, std::size_t flagCount)
{
    const std::int64_t index = std::int64_t{channelNo} - device.startChannelNo;
    if (index < 0 || index >= static_cast<std::int64_t>(flagCount))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

// A V30 report of a channel alarm type that flags the one channel.
std::optional<AlarmReport> V30ChannelReport(std::int32_t alarmType, const simsite::DeviceInfo& device, int channelNo)
{
    NVX_ALARMINFO_V30 info{};
    const std::optional<std::size_t> index = ChannelIndex(device, channelNo, std::size(info.byChannel));
    if (!index)
        return std::nullopt;
    info.dwAlarmType = alarmType;
    info.byChannel[*index] = 1;
    return RecordReport(kCommandAlarmV30, info);
}

// A V40 report of a channel alarm type that lists the one channel; the list
// counts channels from 1.
std::optional<AlarmReport> V40ChannelReport(std::int32_t alarmType, const simsite::DeviceInfo& device, int channelNo)
{
    const std::optional<std::size_t> index = ChannelIndex(device, channelNo, kV40ChannelCount);
    if (!index)
        return std::nullopt;
    const std::vector<std::uint32_t> list = {static_cast<std::uint32_t>(*index + 1)};
    NVX_ALARMINFO_V40 header{};
    header.dwAlarmType = alarmType;
    header.dwCount = static_cast<std::uint32_t>(list.size());
    return V40Report(header, list);
}

std::optional<AlarmReport> MakeAlarmInputReport(const simsite::DeviceInfo&, int inputNo)
{
    if (inputNo < 0)
        return std::nullopt;
    NVX_ALARMINFO info{};
    info.dwAlarmType = kTypeAlarmInput;
    info.dwAlarmInputNumber = inputNo;
    return RecordReport(kCommandAlarm, info);
}

std::optional<AlarmReport> MakeMotionReport(const simsite::DeviceInfo& device, int channelNo)
{
    return V30ChannelReport(kTypeMotion, device, channelNo);
}

std::optional<AlarmReport> MakeVideoLossReport(const simsite::DeviceInfo& device, int channelNo)
{
    return V40ChannelReport(kTypeVideoLoss, device, channelNo);
}

// Disks count from 1.
std::optional<AlarmReport> MakeDiskErrorReport(const simsite::DeviceInfo&, int diskNo)
{
    NVX_ALARMINFO info{};
    if (diskNo < 1 || static_cast<std::size_t>(diskNo) > std::size(info.dwDiskNumber))
        return std::nullopt;
    info.dwAlarmType = kTypeDiskError;
    info.dwDiskNumber[diskNo - 1] = 1;
    return RecordReport(kCommandAlarm, info);
}

std::optional<AlarmReport> MakeTamperingReport(const simsite::DeviceInfo& device, int channelNo)
{
    return V30ChannelReport(kTypeTampering, device, channelNo);
}

// The channel of the analysis records: its number in the 8-bit field, or in
// the 16-bit extended one when it does not fit.
template <class Record>
bool SetAnalysisChannel(Record& record, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFFFF)
        return false;
    if (channelNo <= 0xFF)
        record.byChannel = static_cast<std::uint8_t>(channelNo);
    else
        record.wChannelEx = static_cast<std::uint16_t>(channelNo);
    return true;
}

template <class Record, int Command>
std::optional<AlarmReport> MakeChannelEventReport(const simsite::DeviceInfo&, int channelNo)
{
    Record record{};
    if (!SetAnalysisChannel(record, channelNo))
        return std::nullopt;
    return RecordReport(Command, record);
}

// A strike on the channel's vandal-proof camera; its record has no extended
// channel number.
std::optional<AlarmReport> MakeVanDalproofReport(const simsite::DeviceInfo&, int channelNo)
{
    if (channelNo < 1 || channelNo > 0xFF)
        return std::nullopt;
    NVX_VANDALPROOF_ALARM record{};
    record.byChannel = static_cast<std::uint8_t>(channelNo);
    return RecordReport(kCommandVanDalproof, record);
}

// An audio input exception of the channel.
std::optional<AlarmReport> MakeAudioExceptionReport(const simsite::DeviceInfo&, int channelNo)
{
    NVX_AUDIOEXCEPTION_ALARM record{};
    if (!SetAnalysisChannel(record, channelNo))
        return std::nullopt;
    record.byAlarmType = 1;
    return RecordReport(kCommandAudioException, record);
}

// A line crossing of the channel's smart analysis, without picture.
std::optional<AlarmReport> MakeLineCrossingReport(const simsite::DeviceInfo&, int channelNo)
{
    NVX_VCA_ALARM record{};
    if (!SetAnalysisChannel(record, channelNo))
        return std::nullopt;
    record.wEventType = 1;
    record.bySmart = 1;
    return RecordReport(kCommandBehaviour, record);
}

struct ReportKind
{
    const char* name;  // as site files and schedules name the kind
    ReportMaker make;
};

// Every kind the site raises; a new kind is one row and its maker.
const ReportKind kReportKinds[] = {
    {"alarmInput", &MakeAlarmInputReport},
    {"motion", &MakeMotionReport},
    {"videoLoss", &MakeVideoLossReport},
    {"hddError", &MakeDiskErrorReport},
    {"tampering", &MakeTamperingReport},
    {"defocus", &MakeChannelEventReport<NVX_DEFOCUS_ALARM, kCommandDefocus>},
    {"sceneChange", &MakeChannelEventReport<NVX_SCENECHANGE_ALARM, kCommandSceneChange>},
    {"audioException", &MakeAudioExceptionReport},
    {"lineCrossing", &MakeLineCrossingReport},
    {"vandalProof", &MakeVanDalproofReport},
    {"faceComparison", &MakeFaceComparisonReport},
    {"faceComparisonUrl", &MakeFaceComparisonUrlReport},
    {"stranger", &MakeStrangerReport},
    {"humanSnap", &MakeHumanSnapReport},
    {"cvrFan", &MakeCvrReport},
    {"cvrVideoLoss", &MakeCvrDeviceReport},
    {"hotSpare", &MakeHotSpareReport},
    {"storageDetection", &MakeStorageDetectionReport},
    {"clusterStorageFull", &MakeClusterReport},
    {"hostException", &MakeHostExceptionReport},
    {"contactId", &MakeContactIdReport},
    {"helpCall", &MakeHelpCallReport},
    {"helpCallEnd", &MakeHelpCallEndReport},
    {"sensor", &MakeSensorReport},
    {"sensorValue", &MakeSensorValueReport},
    {"switch", &MakeSwitchReport},
    {"externalDevice", &MakeExternalDeviceReport},
    {"dataUpload", &MakeDataUploadReport},
    {"matrixFan", &MakeMatrixFanReport},
    {"matrixSubSystem", &MakeMatrixSubSystemReport},
    {"intercomAlarm", &MakeIntercomAlarmReport},
    {"intercomUnlock", &MakeIntercomUnlockReport},
    {"gps", &MakeGpsReport},
    {"pir", &MakePirReport},
    {"panelZone", &MakePanelZoneReport},
    {"cloudMotion", &MakeCloudMotionReport},
};

}  // namespace

ReportMaker FindReportMaker(const std::string& kind)
{
    for (const ReportKind& row : kReportKinds) {
        if (kind == row.name)
            return row.make;
    }
    return FindAnalysisReportMaker(kind);
}

std::optional<AlarmReport> MakeAlarmReport(const std::string& kind, const simsite::DeviceInfo& device, int objectNo)
{
    const ReportMaker make = FindReportMaker(kind);
    if (!make) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm kind \"%s\" is unknown; no report made.", kind.c_str());
        return std::nullopt;
    }
    std::optional<AlarmReport> report = make(device, objectNo);
    if (!report) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger,
                          "Alarm kind \"%s\" cannot report object %d of device \"%s\"; no report made.", kind.c_str(),
                          objectNo, device.name.c_str());
    }
    return report;
}

bool DeliverAlarmReport(int loginID, const AlarmReport& report)
{
    if (report.route == ReportRoute::Cloud) {
        const std::string document(report.record.begin(), report.record.end());
        return SkyletOpenSDKComm::sim::DeliverAlarmMessage("", document.c_str(), "");
    }
    NVX_ALARMER sender{};
    sender.loginID = loginID;
    const AlarmSource source = report.route == ReportRoute::AlarmPanel ? AlarmSource::AlarmPanel : AlarmSource::Device;
    return DeliverAlarmWithBlocks(source, report.command, sender, report.record.data(), report.record.size(),
                                  report.length, report.blocks);
}

bool RaiseAlarmOf(const std::string& kind, const simsite::DeviceInfo& device, int objectNo)
{
    const std::optional<AlarmReport> report = MakeAlarmReport(kind, device, objectNo);
    return report && DeliverAlarmReport(device.loginID, *report);
}

bool RaiseAlarm(const std::string& kind, int loginID, int objectNo)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device) {
        FOUNDRY_LOG_ERROR(details::kLinkbayLogger, "Alarm \"%s\" not raised: no device is logged in under login %d.",
                          kind.c_str(), loginID);
        return false;
    }
    const std::optional<AlarmReport> report = MakeAlarmReport(kind, *device, objectNo);
    return report && DeliverAlarmReport(loginID, *report);
}

}  // namespace lbx::sim
