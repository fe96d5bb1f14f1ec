#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "CorvaGUIToolkit/ScheduleData.h"
#include "NuvexSDK/DeviceConfig.h"

// Conversions between a day's schedule segments and a device's schedule slots.
namespace Corvane::schedule_slots {

// The device's slot times of a segment: an end of 23:59:59 becomes 24:00,
// seconds are dropped.
NVX_SCHEDTIME ConvertScheduleDataToSchedTime(const CorvaGUIToolkit::ScheduleData& segment);

// A slot's segment; false (logged) when its times are not times of a day.
bool SegmentOfSlot(const NVX_SCHEDTIME& time, int type, CorvaGUIToolkit::ScheduleData& segment);

bool IsEmptySlot(const NVX_SCHEDTIME& time);

// An event arm schedule's day: its slotCount slot times (every one, empty ones
// included) appended to the map's day as event segments; and back, the
// slots zeroed, then filled from the day's first segments.
void AddEventDay(CorvaGUIToolkit::ScheduleMap& schedule, int day, const NVX_SCHEDTIME* times, std::size_t slotCount);
void StoreEventDay(const CorvaGUIToolkit::ScheduleMap& schedule, int day, NVX_SCHEDTIME* times, std::size_t slotCount);

// 00:00 to 24:00.
bool IsWholeDay(const NVX_SCHEDTIME& time);

using Segments = std::vector<CorvaGUIToolkit::ScheduleData>;

// The day key of the holiday in a schedule map.
inline constexpr int kHolidayDay = 7;

// The codes an event segment is written with: a record schedule's motion
// recording, a capture schedule's event capture.
inline constexpr std::uint8_t kRecordEventCode = 13;
inline constexpr std::uint8_t kCaptureEventCode = 8;

// Device codes of a schedule's slot types: 0 continuous, 5 command, every
// other code an event; an event segment is written as eventCode.
int SegmentTypeOfCode(int code);
std::uint8_t CodeOfSegmentType(int type, std::uint8_t eventCode);
// The device's own code while it still reads as that segment type: an event
// slot stays a motion or alarm slot.
std::uint8_t KeptCode(std::uint8_t code, int type, std::uint8_t eventCode);
bool StartsWithWholeDay(const Segments& segments);
bool IsWholeDayOnly(const Segments& segments);
// A day of more segments than slots keeps its first ones (logged).
std::size_t SlotsTaken(const Segments& segments);

// How a day with its all-day flag reads: as the one whole-day segment, or
// (wholeDayKeepsSlots) as the whole day in place of slot 0 and its other
// slots as they are.
struct DayReading
{
    bool wholeDayKeepsSlots = false;
};

// A day's segments; Slot has struRecordTime and byRecordType.
template <class Slot>
Segments ReadSlots(bool allDay, std::uint8_t allDayType, const Slot (&daySlots)[NVX_MAX_TIMESEGMENT],
                   DayReading reading = {})
{
    Segments segments;
    CorvaGUIToolkit::ScheduleData segment;
    if (allDay)
        segments.push_back({QTime(0, 0), QTime(23, 59, 59), SegmentTypeOfCode(allDayType), 0});
    if (allDay && !reading.wholeDayKeepsSlots)
        return segments;
    for (std::size_t i = allDay ? 1 : 0; i < NVX_MAX_TIMESEGMENT; ++i) {
        const Slot& slot = daySlots[i];
        if (!IsEmptySlot(slot.struRecordTime) &&
            SegmentOfSlot(slot.struRecordTime, SegmentTypeOfCode(slot.byRecordType), segment)) {
            segments.push_back(segment);
        }
    }
    return segments;
}

// The slots of the segments, in order; a segment the device had already
// keeps the device's slot whole, its code and reserved bytes included.
template <class Slot>
void WriteSlots(const Segments& segments, Slot (&daySlots)[NVX_MAX_TIMESEGMENT], std::uint8_t eventCode)
{
    Slot written[NVX_MAX_TIMESEGMENT]{};
    const std::size_t count = SlotsTaken(segments);
    for (std::size_t i = 0; i < count; ++i) {
        const NVX_SCHEDTIME time = ConvertScheduleDataToSchedTime(segments[i]);
        const Slot* kept = std::find_if(std::begin(daySlots), std::end(daySlots), [&](const Slot& slot) {
            return std::memcmp(&slot.struRecordTime, &time, sizeof(time)) == 0 &&
                   SegmentTypeOfCode(slot.byRecordType) == segments[i].iType;
        });
        if (kept != std::end(daySlots)) {
            written[i] = *kept;
            continue;
        }
        written[i].struRecordTime = time;
        written[i].byRecordType = CodeOfSegmentType(segments[i].iType, eventCode);
    }
    std::copy(std::begin(written), std::end(written), std::begin(daySlots));
}

// A day of the week: unchanged, it keeps its bytes; a whole day on a day the
// device records whole keeps the device's slots; otherwise its slots are the
// segments. AllDay has byAllDayRecord and byRecordType.
template <class AllDay, class Slot>
void WriteDay(const Segments& segments, AllDay& allDay, Slot (&daySlots)[NVX_MAX_TIMESEGMENT], std::uint8_t eventCode,
              DayReading reading = {})
{
    if (segments == ReadSlots(allDay.byAllDayRecord != 0, allDay.byRecordType, daySlots, reading))
        return;
    if (allDay.byAllDayRecord != 0 && StartsWithWholeDay(segments)) {
        allDay.byRecordType = KeptCode(allDay.byRecordType, segments.front().iType, eventCode);
        return;
    }
    allDay.byAllDayRecord = 0;
    WriteSlots(segments, daySlots, eventCode);
}

// The holiday: as a day, but whole only when every segment is the whole day.
template <class Flag, class Slot>
void WriteHoliday(const Segments& segments, Flag& allDayFlag, std::uint8_t& allDayType,
                  Slot (&daySlots)[NVX_MAX_TIMESEGMENT], std::uint8_t eventCode, DayReading reading = {})
{
    if (segments == ReadSlots(allDayFlag != 0, allDayType, daySlots, reading))
        return;
    const bool wholeDay = IsWholeDayOnly(segments);
    if (wholeDay && allDayFlag != 0) {
        allDayType = KeptCode(allDayType, segments.front().iType, eventCode);
        return;
    }
    if (!wholeDay)
        allDayFlag = 0;
    WriteSlots(segments, daySlots, eventCode);
}

// Whether two schedules hold the same segments; a day a map leaves out holds
// none, as the editor leaves out the days nobody drew on.
bool SameSchedule(const CorvaGUIToolkit::ScheduleMap& a, const CorvaGUIToolkit::ScheduleMap& b);

// A week of a record schedule (days 0 to 6) read from and written into the
// record; unchanged days go back byte for byte.
CorvaGUIToolkit::ScheduleMap ReadWeek(const NVX_RECORD_V40& record);
void WriteWeek(const CorvaGUIToolkit::ScheduleMap& schedule, NVX_RECORD_V40& record);

}  // namespace Corvane::schedule_slots
