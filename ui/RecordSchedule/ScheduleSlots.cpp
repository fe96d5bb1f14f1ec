#include "ui/RecordSchedule/ScheduleSlots.h"

#include "libFoundry/Log.h"

namespace Corvane::schedule_slots {

namespace {

constexpr char kScheduleSlotsLogger[] = "RecordSchedule";
constexpr int kEndOfDayHour = 24;

}  // namespace

NVX_SCHEDTIME ConvertScheduleDataToSchedTime(const CorvaGUIToolkit::ScheduleData& segment)
{
    NVX_SCHEDTIME time{};
    time.byStartHour = static_cast<std::uint8_t>(segment.startTime.hour());
    time.byStartMin = static_cast<std::uint8_t>(segment.startTime.minute());
    if (segment.endTime == QTime(23, 59, 59)) {
        time.byStopHour = kEndOfDayHour;
        time.byStopMin = 0;
    } else {
        time.byStopHour = static_cast<std::uint8_t>(segment.endTime.hour());
        time.byStopMin = static_cast<std::uint8_t>(segment.endTime.minute());
    }
    return time;
}

bool SegmentOfSlot(const NVX_SCHEDTIME& time, int type, CorvaGUIToolkit::ScheduleData& segment)
{
    const QTime start(time.byStartHour, time.byStartMin);
    const QTime end = time.byStopHour == kEndOfDayHour && time.byStopMin == 0 ? QTime(23, 59, 59)
                                                                              : QTime(time.byStopHour, time.byStopMin);
    if (!start.isValid() || !end.isValid()) {
        FOUNDRY_LOG_WARN(kScheduleSlotsLogger, "Schedule slot %02d:%02d to %02d:%02d is no time of a day; left out.",
                         time.byStartHour, time.byStartMin, time.byStopHour, time.byStopMin);
        return false;
    }
    segment = CorvaGUIToolkit::ScheduleData{start, end, type, 0};
    return true;
}

bool IsEmptySlot(const NVX_SCHEDTIME& time)
{
    return time.byStartHour == time.byStopHour && time.byStartMin == time.byStopMin;
}

bool IsWholeDay(const NVX_SCHEDTIME& time)
{
    return time.byStartHour == 0 && time.byStartMin == 0 && time.byStopHour == kEndOfDayHour && time.byStopMin == 0;
}

int SegmentTypeOfCode(int code)
{
    switch (code) {
        case 0:
            return CorvaGUIToolkit::kContinuousSegment;
        case 5:
            return CorvaGUIToolkit::kCommandSegment;
        default:
            return CorvaGUIToolkit::kEventSegment;
    }
}

std::uint8_t CodeOfSegmentType(int type, std::uint8_t eventCode)
{
    switch (type) {
        case CorvaGUIToolkit::kContinuousSegment:
            return 0;
        case CorvaGUIToolkit::kEventSegment:
            return eventCode;
        case CorvaGUIToolkit::kCommandSegment:
            return 5;
        default:
            return 255;
    }
}

std::uint8_t KeptCode(std::uint8_t code, int type, std::uint8_t eventCode)
{
    return SegmentTypeOfCode(code) == type ? code : CodeOfSegmentType(type, eventCode);
}

bool StartsWithWholeDay(const Segments& segments)
{
    return !segments.empty() && IsWholeDay(ConvertScheduleDataToSchedTime(segments.front()));
}

bool IsWholeDayOnly(const Segments& segments)
{
    return !segments.empty() && std::all_of(segments.begin(), segments.end(), [](const auto& segment) {
        return IsWholeDay(ConvertScheduleDataToSchedTime(segment));
    });
}

std::size_t SlotsTaken(const Segments& segments)
{
    if (segments.size() > NVX_MAX_TIMESEGMENT) {
        FOUNDRY_LOG_WARN(kScheduleSlotsLogger, "A day of %d segments keeps its first %d.",
                         static_cast<int>(segments.size()), NVX_MAX_TIMESEGMENT);
    }
    return std::min<std::size_t>(segments.size(), NVX_MAX_TIMESEGMENT);
}

bool SameSchedule(const CorvaGUIToolkit::ScheduleMap& a, const CorvaGUIToolkit::ScheduleMap& b)
{
    const auto holds = [](const CorvaGUIToolkit::ScheduleMap& one, const CorvaGUIToolkit::ScheduleMap& other) {
        for (auto day = one.cbegin(); day != one.cend(); ++day) {
            if (day.value() != other.value(day.key()))
                return false;
        }
        return true;
    };
    return holds(a, b) && holds(b, a);
}

CorvaGUIToolkit::ScheduleMap ReadWeek(const NVX_RECORD_V40& record)
{
    CorvaGUIToolkit::ScheduleMap schedule;
    for (int day = 0; day < NVX_MAX_DAYS; ++day) {
        const NVX_RECORDDAY& allDay = record.struRecAllDay[day];
        schedule.insert(day, ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType, record.struRecordSched[day]));
    }
    return schedule;
}

void WriteWeek(const CorvaGUIToolkit::ScheduleMap& schedule, NVX_RECORD_V40& record)
{
    for (int day = 0; day < NVX_MAX_DAYS; ++day)
        WriteDay(schedule.value(day), record.struRecAllDay[day], record.struRecordSched[day], kRecordEventCode);
}

void AddEventDay(CorvaGUIToolkit::ScheduleMap& schedule, int day, const NVX_SCHEDTIME* times, std::size_t slotCount)
{
    Segments& segments = schedule[day];
    for (std::size_t i = 0; i < slotCount; ++i) {
        CorvaGUIToolkit::ScheduleData segment{QTime(), QTime(), CorvaGUIToolkit::kEventSegment, 0};
        SegmentOfSlot(times[i], CorvaGUIToolkit::kEventSegment, segment);
        segments.push_back(segment);
    }
}

void StoreEventDay(const CorvaGUIToolkit::ScheduleMap& schedule, int day, NVX_SCHEDTIME* times, std::size_t slotCount)
{
    std::memset(times, 0, sizeof(NVX_SCHEDTIME) * slotCount);
    const auto found = schedule.find(day);
    if (found == schedule.end())
        return;
    const std::size_t count = std::min(found->size(), slotCount);
    for (std::size_t i = 0; i < count; ++i)
        times[i] = ConvertScheduleDataToSchedTime((*found)[i]);
}

}  // namespace Corvane::schedule_slots
