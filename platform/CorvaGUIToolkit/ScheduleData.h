#pragma once

#include <QMap>
#include <QTime>
#include <vector>

namespace CorvaGUIToolkit {

// Segment types of a schedule.
enum ScheduleSegmentType
{
    kContinuousSegment = 1,
    kEventSegment = 2,
    kCommandSegment = 3,
};

// One segment of a day's schedule; a segment that runs to the end of the day
// ends at 23:59:59.
struct ScheduleData
{
    QTime startTime;
    QTime endTime;
    int iType = 0;
    int iReserved = 0;

    bool operator==(const ScheduleData& other) const
    {
        return startTime == other.startTime && endTime == other.endTime && iType == other.iType &&
               iReserved == other.iReserved;
    }
    bool operator!=(const ScheduleData& other) const { return !(*this == other); }
};

// A week's schedule: days 0 to 6 in the device's order, 7 the holiday.
using ScheduleMap = QMap<int, std::vector<ScheduleData>>;

}  // namespace CorvaGUIToolkit
