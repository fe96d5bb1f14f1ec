#include "logical/Alarm/AlarmFactory.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "libFoundry/Log.h"
#include "logical/Alarm/AlarmCenter.h"
#include "logical/Alarm/AlarmInputAlarm.h"
#include "logical/Alarm/ChannelAlarm.h"
#include "logical/Alarm/Internal/AlarmFactoryHelper.h"
#include "logical/Alarm/Internal/DeviceAlarmFactoryFrame.h"
#include "logical/Alarm/NoneObjectAlarm.h"
#include "logical/Common/InterfaceSet.h"
#include "logical/PublicInterface/AbstractAlarmInputStruct.h"
#include "logical/PublicInterface/AbstractChannelStruct.h"
#include "logical/PublicInterface/AbstractMarbDeviceStruct.h"

namespace corvane {

namespace {

using AlarmList = std::vector<IAlarm*>;

constexpr std::uint32_t kNoPicture = 0xFFFFFFFF;
constexpr std::int32_t kDigitalChannelType = 2;
const char* const kV40Logger = "Dorn";
const char* const kFaceLibraryLogger = "Yarb";
const char* const kV40RecordLogger = "Grell";

// A device's flags of one kind: an entry counts only when it is exactly 1.
template <class Flag>
struct FlagArray
{
    const Flag* flags;
    std::size_t count;

    bool IsSet(std::size_t index) const { return index < count && flags[index] == 1; }
};

template <class Flag, std::size_t N>
FlagArray<Flag> FlagsOf(const Flag (&flags)[N])
{
    return {flags, N};
}

void CreateAlarmInputAlarm(AlarmList& alarms, std::uint32_t alarmInputNo, int loginID)
{
    AbstractAlarmInputStruct input;
    if (!CInterfaceSet::Instance()->GetAbstractAlarmInputStruct(input, alarmInputNo, loginID))
        return;
    alarms.push_back(new CAlarmInputAlarm(Alarm::AlarmType(0), input.DeviceGUID, input.DeviceName, input.DeviceCategory,
                                          input.PluginID, std::time(nullptr), input.AlarmInputGUID,
                                          input.AlarmInputName));
}

// "HDD2 HDD5" for disks 2 and 5.
template <class Flag>
std::string RelatedHDDNames(const FlagArray<Flag>& disks)
{
    std::string names;
    for (std::size_t i = 0; i < disks.count; ++i) {
        if (!disks.IsSet(i))
            continue;
        if (!names.empty())
            names += ' ';
        names += "HDD" + std::to_string(i + 1);
    }
    return names;
}

template <class Flag>
void CreateHDDAlarm(AlarmList& alarms, const FlagArray<Flag>& disks, int loginID, Alarm::AlarmType type)
{
    AbstractMarbDeviceStruct device;
    if (!CInterfaceSet::Instance()->GetAbstractDeviceStruct(device, loginID))
        return;
    auto* alarm = new CNoneObjectAlarm(type, device.DeviceGUID, device.DeviceName, device.DeviceCategory,
                                       device.PluginID, std::time(nullptr));
    alarm->SetRelatedHDDNames(RelatedHDDNames(disks));
    alarms.push_back(alarm);
}

// One channel alarm per flagged channel, in the registry's channel order. The
// walk stops at the first digital channel and at the first channel whose index
// lies outside the flags.
template <class Flag>
void CreateChannelAlarms(AlarmList& alarms, const FlagArray<Flag>& channels, int loginID, Alarm::AlarmType type)
{
    const auto records = CInterfaceSet::Instance()->GetSharedAbstractChannelStructs(loginID);
    if (!records)
        return;
    const std::time_t now = std::time(nullptr);
    for (const AbstractChannelStruct& channel : *records) {
        if (channel.ChannelType == kDigitalChannelType)
            break;
        const std::uint32_t index = channel.ChannelNo - static_cast<std::uint32_t>(channel.StartAChanNo);
        if (index >= channels.count)
            break;
        if (!channels.IsSet(index))
            continue;
        alarms.push_back(new CChannelAlarm(type, channel.DeviceGUID, channel.DeviceName, channel.DeviceCategory,
                                           channel.PluginID, now, channel.ChannelGUID, channel.ChannelName, kNoPicture,
                                           kNoPicture));
    }
}

// The builders the basic and the V30 records share; the V30 record knows a few
// more alarm types.
template <class Report>
void ProduceDeviceAlarms(const Report& report, int loginID, bool v30)
{
    const Alarm::AlarmType type = Alarm::AlarmType(report.dwAlarmType);
    details::CAlarmBatch batch;
    AlarmList& alarms = batch.alarms;
    switch (report.dwAlarmType) {
        case 0:
            CreateAlarmInputAlarm(alarms, static_cast<std::uint32_t>(report.dwAlarmInputNumber), loginID);
            break;
        case 12:
            if (!v30)
                break;
            [[fallthrough]];
        case 1:
        case 4:
        case 5:
            if constexpr (std::is_same_v<Report, NVX_ALARMINFO>)
                CreateHDDAlarm(alarms, FlagsOf(report.dwDiskNumber), loginID, type);
            else
                CreateHDDAlarm(alarms, FlagsOf(report.byDiskNumber), loginID, type);
            break;
        case 13:
        case 15:
        case 28:
            if (!v30)
                break;
            [[fallthrough]];
        case 2:
        case 3:
        case 6:
        case 9:
        case 10:
            if constexpr (std::is_same_v<Report, NVX_ALARMINFO>)
                CreateChannelAlarms(alarms, FlagsOf(report.dwChannel), loginID, type);
            else
                CreateChannelAlarms(alarms, FlagsOf(report.byChannel), loginID, type);
            break;
        case 16:
        case 24:
        case 25:
        case 26:
            if (!v30)
                break;
            [[fallthrough]];
        case 7:
        case 8:
            AlarmFactoryHelper::CreateSimpleAlarm(alarms, loginID, type);
            break;
        case 110000:
            AlarmFactoryHelper::CreateDeviceOfflineAlarm(alarms, loginID, type);
            break;
        default:
            break;
    }
    batch.PushAll();
}

// How the V40 factory reads the list of one alarm type.
struct V40Row
{
    enum Builder
    {
        AlarmInput,
        Disks,
        Channels,
        Simple,
    };

    Builder builder;
    std::uint32_t limit;  // first rejected value of entry - 1; 0 for no list
    const char* logger;
    const char* name;
};

bool FindV40Row(std::int32_t alarmType, V40Row& row)
{
    static const std::pair<std::int32_t, V40Row> rows[] = {
        {0, {V40Row::AlarmInput, 512, kV40Logger, "AlarmSemaphore"}},
        {1, {V40Row::Disks, 512, kV40Logger, "AlarmHDDFull"}},
        {2, {V40Row::Channels, 1024, kV40Logger, "AlarmSignalLoss"}},
        {3, {V40Row::Channels, 1024, kV40Logger, "AlarmMotionDetection"}},
        {4, {V40Row::Disks, 512, kV40Logger, "AlarmHDDNotFormatted"}},
        {5, {V40Row::Disks, 512, kV40Logger, "AlarmHDDReadAndWriteFailed"}},
        {6, {V40Row::Channels, 1024, kV40Logger, "AlarmMaskAlarm"}},
        {7, {V40Row::Simple, 0, nullptr, nullptr}},
        {8, {V40Row::Simple, 0, nullptr, nullptr}},
        {9, {V40Row::Channels, 512, kV40Logger, "AlarmVidoSignalExcepted"}},
        {10, {V40Row::Channels, 512, kV40Logger, "AlarmRecordExcepted"}},
        {12, {V40Row::Disks, 512, kV40Logger, "AlarmRaidExcepted"}},
        {13, {V40Row::Channels, 512, kV40Logger, "AlarmResolutionNotMatch"}},
        {15, {V40Row::Channels, 512, kV40Logger, "AlarmVCADetection"}},
        {24, {V40Row::Simple, 512, kFaceLibraryLogger, "AlarmFaceLibraryHDDException"}},
        {25, {V40Row::Simple, 512, kFaceLibraryLogger, "AlarmFaceLibraryChange"}},
        {26, {V40Row::Simple, 512, kFaceLibraryLogger, "AlarmFaceLibraryPictureChange"}},
        // The device's own wording, two blanks included.
        {28, {V40Row::Channels, 512, kFaceLibraryLogger, " AlarmCameraAngleExpection"}},
    };
    const auto found = std::find_if(std::begin(rows), std::end(rows),
                                    [alarmType](const auto& entry) { return entry.first == alarmType; });
    if (found == std::end(rows))
        return false;
    row = found->second;
    return true;
}

// Sets a flag for every entry of the list below the row's limit and logs the
// others. The list is read only as far as the copy holds.
void MarkV40Entries(const CAlarmV40Factory::RawAlarmV40& raw, const V40Row& row, std::uint32_t first,
                    std::uint32_t count, std::uint32_t (&flags)[1024])
{
    const std::uint32_t available = raw.EntryCount();
    const std::uint32_t begin = std::min(first, available);
    const std::uint32_t end = begin + std::min(count, available - begin);
    for (std::uint32_t i = begin; i < end; ++i) {
        const std::uint32_t index = raw.data[i] - 1;
        if (index < row.limit)
            flags[index] = 1;
        else
            FOUNDRY_LOG_ERROR(row.logger, "CAlarmV40Factory::ProduceEIT failed. AlarmType is %s. Error Index = %d.",
                              row.name, static_cast<int>(index));
    }
}

void BuildV40Alarms(const CAlarmV40Factory::RawAlarmV40& raw, AlarmList& alarms)
{
    const NVX_ALARMINFO_V40& info = raw.alarmInfo;
    V40Row row{};
    if (!FindV40Row(info.dwAlarmType, row))
        return;
    const int loginID = details::LoginIDOf(raw.alarmer);
    const Alarm::AlarmType type = Alarm::AlarmType(info.dwAlarmType);
    std::uint32_t flags[1024] = {};
    if (row.builder == V40Row::AlarmInput)
        MarkV40Entries(raw, row, info.dwTrigerAlarmOutNum, info.dwTrigerRecordChanNum, flags);
    else if (row.limit != 0)
        MarkV40Entries(raw, row, 0, info.dwCount, flags);
    switch (row.builder) {
        case V40Row::AlarmInput:
            CreateAlarmInputAlarm(alarms, info.dwCount, loginID);
            break;
        case V40Row::Disks:
            CreateHDDAlarm(alarms, FlagArray<std::uint32_t>{flags, 1024}, loginID, type);
            break;
        case V40Row::Channels:
            CreateChannelAlarms(alarms, FlagArray<std::uint32_t>{flags, 1024}, loginID, type);
            break;
        case V40Row::Simple:
            AlarmFactoryHelper::CreateSimpleAlarm(alarms, loginID, type);
            break;
    }
}

}  // namespace

void CAlarmFactory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_ALARMINFO)))
        return;
    details::PostFixedReport<RawAlarm>([this](auto& raw) { ProduceEIT(raw); }, command, *alarmer, report);
}

void CAlarmFactory::ProduceEIT(const RawAlarm& raw)
{
    ProduceDeviceAlarms(raw.report, details::LoginIDOf(raw.alarmer), false);
}

void CAlarmV30Factory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    if (!details::IsExactReport(command, alarmer, report, length, sizeof(NVX_ALARMINFO_V30)))
        return;
    details::PostFixedReport<RawAlarmV30>([this](auto& raw) { ProduceEIT(raw); }, command, *alarmer,
                                          report);
}

void CAlarmV30Factory::ProduceEIT(const RawAlarmV30& raw)
{
    ProduceDeviceAlarms(raw.report, details::LoginIDOf(raw.alarmer), true);
}

CAlarmV40Factory::RawAlarmV40::RawAlarmV40(std::int32_t command_, const NVX_ALARMER& alarmer_,
                                           const NVX_ALARMINFO_V40& info, unsigned int length)
    : command(command_), alarmer(alarmer_), alarmInfo(info)
{
    // The copy keeps no pointer: the list is read from data, as far as
    // dataLength reaches.
    alarmInfo.pAlarmData = nullptr;
    if (info.pAlarmData == nullptr) {
        FOUNDRY_LOG_ERROR(kV40RecordLogger, "RawAlarmV40 AlarmData is null. Alarm Type = %d.", info.dwAlarmType);
        return;
    }
    if (length < kAlarmInfoV40FixedLength) {
        FOUNDRY_LOG_ERROR(kV40RecordLogger, "RawAlarmV40 length %u is shorter than the record. Alarm Type = %d.",
                          length, info.dwAlarmType);
        return;
    }
    dataLength = std::min(length - kAlarmInfoV40FixedLength, kDataBufferSize);
    dataLength -= dataLength % sizeof(std::uint32_t);
    std::memcpy(data, info.pAlarmData, dataLength);
}

void CAlarmV40Factory::ReceiveRawData(int command, NVX_ALARMER* alarmer, char* report, unsigned int length)
{
    // The buffer holds the record itself; the length counts the record's fixed
    // part and the list it points at. A length short of the fixed part is a
    // buffer short of the record: nothing of it is read.
    if (!details::HoldsReport(command, alarmer, report, length, kAlarmInfoV40FixedLength))
        return;
    NVX_ALARMINFO_V40 info;
    std::memcpy(&info, report, sizeof(info));
    auto task = std::make_unique<CAlarmV40Task>([this](auto& raw) { ProduceEIT(raw); });
    task->Record() = RawAlarmV40(command, *alarmer, info, length);
    details::PostAlarmFactoryTask(std::move(task));
}

void CAlarmV40Factory::ProduceEIT(const RawAlarmV40& raw)
{
    details::CAlarmBatch batch;
    try {
        BuildV40Alarms(raw, batch.alarms);
        batch.PushAll();
    } catch (...) {
        FOUNDRY_LOG_ERROR(kV40Logger, "CAlarmV40Factory::ProduceEIT failed. AlarmType is %d.",
                          raw.alarmInfo.dwAlarmType);
    }
}

}  // namespace corvane
