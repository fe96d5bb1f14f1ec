#pragma once

#include <cstdint>

namespace corvane {

// A row of table ACSDoorEventSchedule: a period of one weekday in which an event of
// a door is armed. Only the time of day of BeginTime and EndTime is stored.
struct ACSDoorEventSchedule
{
    std::uint32_t EventID = 0xFFFFFFFF;
    std::uint32_t DoorID = 0xFFFFFFFF;
    std::int32_t EventType = 0;
    std::int32_t Weekday = 0;
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
};

}  // namespace corvane
