#include "NuvexSDK/StatisticsQuery.h"

#include <QByteArray>
#include <QDateTime>
#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "NuvexSDK/NuvexSDK.h"
#include "NuvexSDK/SdkCall.h"
#include "SimulatedSite/Site.h"
#include "SiteFrames/HeatMapPicture.h"

using nvx::details::BeginCall;
using nvx::details::DeviceAnswers;
using nvx::details::Fail;
using nvx::details::FailHandle;
using nvx::details::PointerText;

namespace {

// Apart from the lock-time subscriptions' handles, which count from 0.
constexpr int kFirstStatisticsHandle = 1 << 20;

struct PendingStatistics
{
    std::uint32_t command = 0;
    std::deque<std::vector<std::uint8_t>> records;
    bool answeredNotReady = false;  // a device answers "not ready" once before its first record
};

std::mutex g_statisticsMutex;
std::map<int, PendingStatistics> g_statisticsQueries;
int g_nextStatisticsHandle = kFirstStatisticsHandle;

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The number of slots of a period, 0 for an unknown report type or date.
int SlotCount(std::uint8_t reportType, const tagNVX_TIME_EX& start)
{
    switch (reportType) {
        case NVX_REPORT_DAY:
            return 24;
        case NVX_REPORT_WEEK:
            return 7;
        case NVX_REPORT_MONTH:
            return DaysInMonth(start.wYear, start.byMonth);
        case NVX_REPORT_YEAR:
            return 12;
        default:
            return 0;
    }
}

// The start of slot i: the hour, day or month that it counts; the days of a
// week carry into the next month (and year) where the start month ends.
tagNVX_TIME_EX SlotStart(std::uint8_t reportType, tagNVX_TIME_EX start, int slot)
{
    start.byMinute = start.bySecond = start.byRes = 0;
    if (reportType == NVX_REPORT_DAY) {
        start.byHour = static_cast<std::uint8_t>(slot);
    } else if (reportType == NVX_REPORT_YEAR) {
        start.byMonth = static_cast<std::uint8_t>(slot + 1);
        start.byDay = 1;
        start.byHour = 0;
    } else {
        int day = (reportType == NVX_REPORT_MONTH ? 1 : start.byDay) + slot;
        const int days = DaysInMonth(start.wYear, start.byMonth);
        if (day > days) {
            day -= days;
            start.byMonth = static_cast<std::uint8_t>(start.byMonth % 12 + 1);
            if (start.byMonth == 1)
                ++start.wYear;
        }
        start.byDay = static_cast<std::uint8_t>(day);
        start.byHour = 0;
    }
    return start;
}

// A slot that starts after the device's present moment; one whose date is no
// date is not judged.
bool StillToCome(const tagNVX_TIME_EX& slot, std::int64_t nowMs)
{
    const QDateTime start(QDate(slot.wYear, slot.byMonth, slot.byDay), QTime(slot.byHour, 0));
    return start.isValid() && start.toMSecsSinceEpoch() > nowMs;
}

// The slots of the period that have begun by the device's clock: a device has
// counted nothing yet for the hours, days or months still to come.
int BegunSlotCount(std::uint8_t reportType, const tagNVX_TIME_EX& start)
{
    const std::int64_t nowMs = simsite::CSite::Instance()->Media().NowMs();
    int slots = SlotCount(reportType, start);
    while (slots > 0 && StillToCome(SlotStart(reportType, start, slots - 1), nowMs))
        --slots;
    return slots;
}

// The same device, channel and slot always count the same.
std::uint32_t Seeded(const std::string& device, std::uint32_t channel, const tagNVX_TIME_EX& slot, std::uint32_t salt)
{
    std::uint32_t hash = 2166136261u;
    auto mix = [&hash](std::uint32_t value) {
        hash ^= value;
        hash *= 16777619u;
    };
    for (const char c : device)
        mix(static_cast<std::uint8_t>(c));
    for (const std::uint32_t value : {channel, std::uint32_t{slot.wYear}, std::uint32_t{slot.byMonth},
                                      std::uint32_t{slot.byDay}, std::uint32_t{slot.byHour}, salt})
        mix(value);
    return hash;
}

template <typename Record>
std::vector<std::uint8_t> Bytes(const Record& record)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(&record);
    return std::vector<std::uint8_t>(begin, begin + sizeof record);
}

// A storage server's channel counts what the camera it records counts.
simsite::ChannelRef SourceOf(const std::string& device, std::uint32_t channel)
{
    return simsite::CSite::Instance()->SourceOf({device, static_cast<int>(channel)});
}

std::deque<std::vector<std::uint8_t>> FaceCaptureRecords(const simsite::ChannelRef& source,
                                                         const tagNVX_FACECAPTURE_STATISTICS_COND& condition)
{
    std::deque<std::vector<std::uint8_t>> records;
    const int slots = BegunSlotCount(condition.byReportType, condition.struStartTime);
    for (int i = 0; i < slots; ++i) {
        NVX_FACECAPTURE_STATISTICS record{};
        record.dwSize = sizeof record;
        record.struStartTime = SlotStart(condition.byReportType, condition.struStartTime, i);
        record.struEndTime = record.struStartTime;
        std::uint32_t* const ages[] = {&record.dwChild, &record.dwTeenage,    &record.dwAdolescent, &record.dwYouth,
                                       &record.dwPrime, &record.dwMiddleAged, &record.dwMidage,     &record.dwElderly};
        std::uint32_t salt = 0;
        for (std::uint32_t* age : ages) {
            *age = Seeded(source.device, static_cast<std::uint32_t>(source.channel), record.struStartTime, ++salt) % 20;
            record.dwPeopleNum += *age;
        }
        record.dwMale =
            Seeded(source.device, static_cast<std::uint32_t>(source.channel), record.struStartTime, ++salt) %
            (record.dwPeopleNum + 1);
        record.dwFemale = record.dwPeopleNum - record.dwMale;
        records.push_back(Bytes(record));
    }
    return records;
}

// After the slots, the period's space heat picture: a record that announces
// it with the extremes of the slots' values, then the picture's bytes, which
// the next read of the query fetches.
void AppendHeatPicture(std::deque<std::vector<std::uint8_t>>& records, const simsite::ChannelRef& source,
                       const tagNVX_HEATMAP_QUERY_COND& condition)
{
    // The frame shows the period's start; its patches follow the same seed.
    const tagNVX_TIME_EX& start = condition.struStartTime;
    const QDateTime startTime(QDate(start.wYear, start.byMonth, start.byDay), QTime(start.byHour, 0));
    const QByteArray picture =
        simsite::HeatMapPicture(*simsite::CSite::Instance(), source, startTime.toSecsSinceEpoch());
    if (picture.isEmpty())
        return;
    NVX_HEATMAP_RESULT record{};
    record.dwSize = sizeof record;
    record.struStartTime = condition.struStartTime;
    record.struEndTime = condition.struEndTime;
    record.dwArrayUnitLen = static_cast<std::uint32_t>(picture.size());
    // Only tested for null by the reader: the bytes come with the next read.
    static std::uint8_t s_pictureMark = 0;
    record.pBuffer = &s_pictureMark;
    record.dwMinHeatMapValue = records.empty() ? 0 : 1000;
    for (const std::vector<std::uint8_t>& slot : records) {
        NVX_HEATMAP_RESULT value{};
        std::memcpy(&value, slot.data(), sizeof value);
        record.dwMaxHeatMapValue = std::max(record.dwMaxHeatMapValue, value.dwTimeHeatMapValue);
        record.dwMinHeatMapValue = std::min(record.dwMinHeatMapValue, value.dwTimeHeatMapValue);
    }
    records.push_back(Bytes(record));
    records.emplace_back(picture.begin(), picture.end());
}

std::deque<std::vector<std::uint8_t>> HeatMapRecords(const simsite::ChannelRef& source,
                                                     const tagNVX_HEATMAP_QUERY_COND& condition)
{
    std::deque<std::vector<std::uint8_t>> records;
    const int slots = BegunSlotCount(condition.byReportType, condition.struStartTime);
    for (int i = 0; i < slots; ++i) {
        NVX_HEATMAP_RESULT record{};
        record.dwSize = sizeof record;
        record.struStartTime = SlotStart(condition.byReportType, condition.struStartTime, i);
        record.struEndTime = record.struStartTime;
        record.dwTimeHeatMapValue =
            Seeded(source.device, static_cast<std::uint32_t>(source.channel), record.struStartTime, 0) % 1000;
        records.push_back(Bytes(record));
    }
    AppendHeatPicture(records, source, condition);
    return records;
}

// People come and go by day: few at night, most around noon; the same slot
// of the same channel always counts the same.
std::deque<std::vector<std::uint8_t>> PeopleCountingRecords(const simsite::ChannelRef& source,
                                                            const tagNVX_PDC_QUERY_COND& condition)
{
    std::deque<std::vector<std::uint8_t>> records;
    const int slots = BegunSlotCount(condition.byReportType, condition.struStartTime);
    const std::uint32_t scale = condition.byReportType == NVX_REPORT_DAY ? 1 : 24;
    for (int i = 0; i < slots; ++i) {
        NVX_PDC_RESULT record{};
        record.dwSize = sizeof record;
        record.struStartTime = SlotStart(condition.byReportType, condition.struStartTime, i);
        record.struEndTime = record.struStartTime;
        const std::uint32_t hour = condition.byReportType == NVX_REPORT_DAY ? record.struStartTime.byHour : 12;
        const std::uint32_t busy = 12 - (hour > 12 ? hour - 12 : 12 - hour);
        const auto channel = static_cast<std::uint32_t>(source.channel);
        record.dwEnterNum = scale * (busy * 4 + Seeded(source.device, channel, record.struStartTime, 1) % 10);
        record.dwLeaveNum = scale * (busy * 4 + Seeded(source.device, channel, record.struStartTime, 2) % 10);
        records.push_back(Bytes(record));
    }
    return records;
}

// The condition as a record of its own size, or nothing when it is shorter.
template <typename Condition>
std::optional<Condition> ReadCondition(const void* condition, std::uint32_t conditionSize)
{
    if (!condition || conditionSize < sizeof(Condition))
        return std::nullopt;
    Condition copy{};
    std::memcpy(&copy, condition, sizeof copy);
    return copy;
}

std::optional<std::deque<std::vector<std::uint8_t>>> Records(const std::string& device, std::uint32_t command,
                                                             const void* condition, std::uint32_t conditionSize)
{
    if (command == NVX_GET_FACECAPTURE_STATISTICS) {
        const auto faceCondition = ReadCondition<tagNVX_FACECAPTURE_STATISTICS_COND>(condition, conditionSize);
        if (faceCondition)
            return FaceCaptureRecords(SourceOf(device, faceCondition->dwChannel), *faceCondition);
    } else if (command == NVX_GET_PDC_RESULT) {
        const auto countCondition = ReadCondition<tagNVX_PDC_QUERY_COND>(condition, conditionSize);
        if (countCondition)
            return PeopleCountingRecords(SourceOf(device, countCondition->dwChannel), *countCondition);
    } else if (const auto heatCondition = ReadCondition<tagNVX_HEATMAP_QUERY_COND>(condition, conditionSize)) {
        return HeatMapRecords(SourceOf(device, heatCondition->dwChannel), *heatCondition);
    }
    return std::nullopt;
}

int FailStatus(std::uint32_t code)
{
    Fail(code);
    return NVX_GETNEXT_FAILED;
}

// A heat-map record handed out into buffer announces a picture of length
// instead of its own; a slot's record or the picture's bytes stay as they are.
void AnnounceLength(std::uint32_t command, void* buffer, std::size_t size, std::uint32_t length)
{
    NVX_HEATMAP_RESULT record{};
    if (command != NVX_GET_HEATMAP_RESULT || size != sizeof record)
        return;
    std::memcpy(&record, buffer, sizeof record);
    if (record.dwSize != sizeof record || !record.pBuffer)
        return;
    record.dwArrayUnitLen = length;
    std::memcpy(buffer, &record, sizeof record);
}

}  // namespace

namespace nvx::details {

bool IsStatisticsQuery(std::uint32_t command)
{
    return command == NVX_GET_FACECAPTURE_STATISTICS || command == NVX_GET_HEATMAP_RESULT ||
           command == NVX_GET_PDC_RESULT;
}

int StartStatisticsQuery(int loginID, std::uint32_t command, const void* condition, std::uint32_t conditionSize,
                         bool hasCallback)
{
    const std::optional<simsite::DeviceInfo> device = simsite::CSite::Instance()->FindDevice(loginID);
    if (!device)
        return FailHandle(NVX_ERR_UNKNOWN_LOGIN);
    std::optional<std::deque<std::vector<std::uint8_t>>> records =
        Records(device->guid, command, condition, conditionSize);
    if (hasCallback || !records)
        return FailHandle(NVX_ERR_PARAMETER);
    if (!DeviceAnswers(device->guid, command))
        return -1;
    if (auto scripted = simsite::CSite::Instance()->TakeScriptedRecords("NVX_StartRemoteConfig"))
        records.emplace(scripted->begin(), scripted->end());
    std::lock_guard<std::mutex> lock(g_statisticsMutex);
    const int handle = g_nextStatisticsHandle++;
    PendingStatistics& query = g_statisticsQueries[handle];
    query.command = command;
    query.records = std::move(*records);
    return handle;
}

bool StopStatisticsQuery(int handle)
{
    std::lock_guard<std::mutex> lock(g_statisticsMutex);
    return g_statisticsQueries.erase(handle) == 1;
}

}  // namespace nvx::details

int NVX_GetNextRemoteConfig(int handle, void* buffer, std::uint32_t size)
{
    std::optional<std::uint32_t> announced;
    if (!BeginCall(__func__, {std::to_string(handle), PointerText(buffer), std::to_string(size)}, &announced))
        return NVX_GETNEXT_FAILED;
    std::lock_guard<std::mutex> lock(g_statisticsMutex);
    const auto found = g_statisticsQueries.find(handle);
    if (found == g_statisticsQueries.end())
        return FailStatus(NVX_ERR_UNKNOWN_HANDLE);
    PendingStatistics& query = found->second;
    if (!query.answeredNotReady) {
        query.answeredNotReady = true;
        return NVX_GETNEXT_NOT_READY;
    }
    if (query.records.empty())
        return NVX_GETNEXT_FINISHED;
    const std::vector<std::uint8_t>& record = query.records.front();
    if (!buffer)
        return FailStatus(NVX_ERR_PARAMETER);
    // A short buffer keeps the record for a retry with a larger one.
    if (size < record.size())
        return FailStatus(NVX_ERR_BUFFER_TOO_SMALL);
    std::memcpy(buffer, record.data(), record.size());
    if (announced)
        AnnounceLength(query.command, buffer, record.size(), *announced);
    query.records.pop_front();
    return NVX_GETNEXT_RECORD;
}
