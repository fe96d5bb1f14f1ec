#include "ui/EventManagement/DeviceExceptionRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <QCoreApplication>

#include "NuvexSDK/DeviceParameterRecords.h"
#include "ui/RecordSchedule/ScheduleSlots.h"

namespace device_exception {

namespace {

constexpr std::size_t kHeader = 8;
constexpr std::size_t kEntrySize = 16584;
constexpr std::size_t kCountOffset = 4;
constexpr std::size_t kOutputsOffset = 8;

// Video-platform record offsets.
constexpr std::size_t kTemperatureEnabled = 4;
constexpr std::size_t kUpperLimit = 8;
constexpr std::size_t kLowerLimit = 12;
constexpr std::size_t kTemperatureHandle = 16;
constexpr std::size_t kTemperatureSchedule = 116;
constexpr std::size_t kHotPlugEnabled = 372;
constexpr std::size_t kHotPlugHandle = 376;
constexpr std::size_t kHotPlugSchedule = 476;
constexpr std::size_t kScheduleSize = 224;
constexpr int kWeekDays = 7;
constexpr std::size_t kDaySegments = 8;
constexpr std::size_t kMatrixHandles = 732;
constexpr std::size_t kMatrixHandleStep = 100;
constexpr int kMatrixHandleCount = 7;

constexpr int kMinTemperature = -2500;
constexpr int kMaxTemperature = 8500;

QString Tr(const char* text)
{
    return QCoreApplication::translate("CDeviceEventConfig", text);
}

template <class Record>
std::uint32_t Word(const Record& record, std::size_t offset)
{
    std::uint32_t value = 0;
    std::memcpy(&value, reinterpret_cast<const std::uint8_t*>(&record) + offset, sizeof(value));
    return value;
}

template <class Record>
void SetWord(Record& record, std::size_t offset, std::uint32_t value)
{
    std::memcpy(reinterpret_cast<std::uint8_t*>(&record) + offset, &value, sizeof(value));
}

template <class Record>
std::uint8_t& Byte(Record& record, std::size_t offset)
{
    return reinterpret_cast<std::uint8_t*>(&record)[offset];
}

template <class Record>
std::uint8_t Byte(const Record& record, std::size_t offset)
{
    return reinterpret_cast<const std::uint8_t*>(&record)[offset];
}

std::size_t EntryOffset(int t)
{
    return kHeader + std::size_t(t) * kEntrySize;
}

struct MatrixPart
{
    std::size_t enabled;
    std::size_t handle;
    std::size_t schedule;
};

// The temperature or hot-plug part; null for the other types.
const MatrixPart* PartOf(int t)
{
    static const MatrixPart temperature{kTemperatureEnabled, kTemperatureHandle, kTemperatureSchedule};
    static const MatrixPart hotPlug{kHotPlugEnabled, kHotPlugHandle, kHotPlugSchedule};
    if (t == kMatrixTemperature)
        return &temperature;
    if (t == kMatrixHotPlug)
        return &hotPlug;
    return nullptr;
}

bool IsMatrixHandle(int t)
{
    return t >= 0 && t < kMatrixHandleCount;
}

std::size_t MatrixHandleOffset(int t)
{
    return kMatrixHandles + std::size_t(t) * kMatrixHandleStep;
}

}  // namespace

QString ExceptionCaption(int type)
{
    static const char* const captions[] = {"HDD Full",
                                           "HDD Fault",
                                           "Network Broken",
                                           "IP Address Conflict",
                                           "Illegal Access",
                                           "Video Out Standard Mismatch",
                                           "Video Signal Exception",
                                           "Record | Capture Exception",
                                           "Array Exception",
                                           "Input/recording resolution mismatch",
                                           nullptr,
                                           "Spare Exception",
                                           "Temperature Exception",
                                           "Sub System Exception",
                                           "Fan Exception",
                                           "POE Power Exception"};
    if (type == kDeviceOffline)
        return Tr("Device Offline");
    if (type < 0 || type >= int(std::size(captions)) || !captions[type])
        return QString();
    return Tr(captions[type]);
}

QString MatrixCaption(int type)
{
    static const char* const captions[] = {"Fan Exception",         "Sub System Exception",  "IP Address Conflict",
                                           "Network Broken",        "Illegal Access",        "Optical Exception",
                                           "Front Panel Exception", "Temperature Exception", "Hot Plug"};
    if (type < 0 || type >= int(std::size(captions)))
        return QString();
    return Tr(captions[type]);
}

int LinkageEventType(int type, bool videoPlatform)
{
    if (videoPlatform) {
        static const int events[] = {304, 305, kNoEventType, kNoEventType, 306, 307, 308, 302, 300};
        return type >= 0 && type < int(std::size(events)) ? events[type] : kNoEventType;
    }
    static const int events[] = {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, kNoEventType, 31, 33, 34, 35, 32};
    if (type == kDeviceOffline)
        return 36;
    return type >= 0 && type < int(std::size(events)) ? events[type] : kNoEventType;
}

std::vector<int> OfferedTypes(bool abilitySupport, const std::vector<int>& abilityTypes, int category)
{
    std::vector<int> types;
    if (abilitySupport) {
        for (int type : abilityTypes) {
            const bool neverOffered = type == 2 || type == 3 || type == 12;
            if (!neverOffered && type >= 0 && type < kEntryCount)
                types.push_back(type);
        }
    } else if (category == 1 || category == 8) {
        types = {4};
    } else {
        types = {0, 1, 4, 5, 6, 7, 8, 9, 11, 13, 14, 15};
    }
    types.push_back(kDeviceOffline);
    return types;
}

std::vector<int> OfferedMatrixTypes()
{
    return {0, 1, 4, 5, 6, kMatrixTemperature, kMatrixHotPlug};
}

std::uint32_t HandleType(const tagNVX_EXCEPTION_V40& record, int t)
{
    return Word(record, EntryOffset(t));
}

void SetHandleType(tagNVX_EXCEPTION_V40& record, int t, std::uint32_t handle)
{
    SetWord(record, EntryOffset(t), handle);
}

std::vector<std::uint32_t> LinkedOutputs(const tagNVX_EXCEPTION_V40& record, int t)
{
    const std::size_t entry = EntryOffset(t);
    const std::uint32_t count = std::min<std::uint32_t>(Word(record, entry + kCountOffset), kMaxOutputs);
    std::vector<std::uint32_t> outputs;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t output = Word(record, entry + kOutputsOffset + i * 4);
        if (output == kNoOutput)
            break;
        outputs.push_back(output);
    }
    return outputs;
}

std::vector<std::uint32_t> MarkedOutputs(const tagNVX_EXCEPTION_V40& record, int t)
{
    if (!(HandleType(record, t) & kTriggerOutputs))
        return {};
    return LinkedOutputs(record, t);
}

void StoreOutputs(tagNVX_EXCEPTION_V40& current, const tagNVX_EXCEPTION_V40& backup, int t,
                  const std::vector<std::uint32_t>& checked)
{
    const std::size_t list = EntryOffset(t) + kOutputsOffset;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&current);
    std::memset(bytes + list, 0xFF, kMaxOutputs * 4);
    const std::size_t stored = std::min<std::size_t>(checked.size(), kMaxOutputs);
    for (std::size_t i = 0; i < stored; ++i)
        SetWord(current, list + i * 4, checked[i]);
    // The count goes with the list, so a reload shows what was saved.
    SetWord(current, EntryOffset(t) + kCountOffset, static_cast<std::uint32_t>(stored));
    std::uint32_t handle = HandleType(current, t);
    const bool hadOutputs = HandleType(backup, t) & kTriggerOutputs;
    if (!hadOutputs) {
        if (!checked.empty())
            handle |= kTriggerOutputs;
        else
            std::memcpy(bytes + EntryOffset(t) + kCountOffset,
                        reinterpret_cast<const std::uint8_t*>(&backup) + EntryOffset(t) + kCountOffset,
                        4 + kMaxOutputs * 4);
    } else if (checked.empty() &&
               std::memcmp(bytes + list, reinterpret_cast<const std::uint8_t*>(&backup) + list, kMaxOutputs * 4) != 0) {
        handle &= ~kTriggerOutputs;
    }
    SetHandleType(current, t, handle);
}

void CopyHandledBits(const tagNVX_EXCEPTION_V40& from, tagNVX_EXCEPTION_V40& to)
{
    for (int t = 0; t < kEntryCount; ++t)
        SetHandleType(to, t, (HandleType(to, t) & ~kHandled) | (HandleType(from, t) & kHandled));
}

bool MatrixEnabled(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t)
{
    if (const MatrixPart* part = PartOf(t))
        return Byte(record, part->enabled) != 0 && (Word(record, part->handle) & kHandled);
    return IsMatrixHandle(t) && (Word(record, MatrixHandleOffset(t)) & kHandled);
}

void SetMatrixEnabled(tagNVX_VIDEOPLATFORMALARMCFG& current, const tagNVX_VIDEOPLATFORMALARMCFG& backup, int t,
                      bool enabled)
{
    if (const MatrixPart* part = PartOf(t)) {
        const std::uint32_t handle = Word(current, part->handle);
        if (enabled) {
            Byte(current, part->enabled) = 1;
            SetWord(current, part->handle, handle | kHandled);
            return;
        }
        // Off clears what the backup had set, nothing more.
        if (Byte(backup, part->enabled) != 0)
            SetWord(current, part->handle, handle & ~kHandled);
        if (Word(backup, part->handle) & kHandled)
            Byte(current, part->enabled) = 0;
        return;
    }
    if (!IsMatrixHandle(t))
        return;
    const std::uint32_t handle = Word(current, MatrixHandleOffset(t));
    SetWord(current, MatrixHandleOffset(t), enabled ? handle | kHandled : handle & ~kHandled);
}

std::int32_t TemperatureLimit(const tagNVX_VIDEOPLATFORMALARMCFG& record, bool upper)
{
    return static_cast<std::int32_t>(Word(record, upper ? kUpperLimit : kLowerLimit));
}

void SetTemperatureLimit(tagNVX_VIDEOPLATFORMALARMCFG& record, bool upper, std::int32_t hundredths)
{
    SetWord(record, upper ? kUpperLimit : kLowerLimit, static_cast<std::uint32_t>(hundredths));
}

void CopyMatrixEnables(const tagNVX_VIDEOPLATFORMALARMCFG& from, tagNVX_VIDEOPLATFORMALARMCFG& to)
{
    for (int t = 0; t < kMatrixHandleCount; ++t) {
        const std::size_t at = MatrixHandleOffset(t);
        SetWord(to, at, (Word(to, at) & ~kHandled) | (Word(from, at) & kHandled));
    }
    for (int t : {kMatrixTemperature, kMatrixHotPlug}) {
        const MatrixPart* part = PartOf(t);
        Byte(to, part->enabled) = Byte(from, part->enabled);
        SetWord(to, part->handle, (Word(to, part->handle) & ~kHandled) | (Word(from, part->handle) & kHandled));
    }
}

std::vector<std::uint8_t> MatrixSchedule(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t)
{
    const MatrixPart* part = PartOf(t);
    if (!part)
        return {};
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record) + part->schedule;
    return std::vector<std::uint8_t>(bytes, bytes + kScheduleSize);
}

void SetMatrixSchedule(tagNVX_VIDEOPLATFORMALARMCFG& record, int t, const std::vector<std::uint8_t>& segments)
{
    const MatrixPart* part = PartOf(t);
    if (!part)
        return;
    auto* bytes = reinterpret_cast<std::uint8_t*>(&record) + part->schedule;
    std::memset(bytes, 0, kScheduleSize);
    std::memcpy(bytes, segments.data(), std::min(segments.size(), kScheduleSize));
}

CorvaGUIToolkit::ScheduleMap MatrixScheduleDays(const tagNVX_VIDEOPLATFORMALARMCFG& record, int t)
{
    const std::vector<std::uint8_t> bytes = MatrixSchedule(record, t);
    NVX_SCHEDTIME times[kWeekDays * kDaySegments]{};
    static_assert(sizeof(times) == kScheduleSize, "7 days of 8 four-byte segments");
    std::memcpy(times, bytes.data(), std::min(bytes.size(), sizeof(times)));
    CorvaGUIToolkit::ScheduleMap schedule;
    if (bytes.empty())
        return schedule;
    for (int day = 0; day < kWeekDays; ++day)
        Corvane::schedule_slots::AddEventDay(schedule, day, times + day * kDaySegments, kDaySegments);
    return schedule;
}

void SetMatrixScheduleDays(tagNVX_VIDEOPLATFORMALARMCFG& record, int t, const CorvaGUIToolkit::ScheduleMap& schedule)
{
    NVX_SCHEDTIME times[kWeekDays * kDaySegments]{};
    for (int day = 0; day < kWeekDays; ++day)
        Corvane::schedule_slots::StoreEventDay(schedule, day, times + day * kDaySegments, kDaySegments);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(times);
    SetMatrixSchedule(record, t, std::vector<std::uint8_t>(bytes, bytes + sizeof(times)));
}

std::int32_t Hundredths(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Far outside every range, yet no overflow of the hundredths.
    const double bounded = std::clamp(value, -2e7, 2e7);
    // The product is rounded to a few decimals first, so 85.01 counts as 8501, not 8500.99...
    return static_cast<std::int32_t>(std::trunc(std::round(bounded * 100.0 * 1e6) / 1e6));
}

TemperatureCheck CheckTemperature(const QString& maxText, const QString& minText)
{
    const std::int32_t max = Hundredths(maxText);
    const std::int32_t min = Hundredths(minText);
    if (max < kMinTemperature || max > kMaxTemperature)
        return {TemperatureCheck::Max, Tr("The max temperature value range is  -25 to 85.")};
    if (min < kMinTemperature || min > kMaxTemperature)
        return {TemperatureCheck::Min, Tr("The min temperature value range is  -25 to 85.")};
    if (min > max)
        return {TemperatureCheck::Min, Tr("The min value can not bigger than max value.")};
    return {};
}

}  // namespace device_exception
