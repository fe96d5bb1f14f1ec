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

}  // namespace Corvane::schedule_slots
