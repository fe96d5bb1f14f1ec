#pragma once

#include <cstdint>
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
// 00:00 to 24:00.
bool IsWholeDay(const NVX_SCHEDTIME& time);

}  // namespace Corvane::schedule_slots
