#pragma once

// The alarm-log row the benchmarks write: one as the alarm-log listener
// writes it for a camera's motion alarm, a second apart from start.

#include <cstdint>

#include "logical/Local/LocalLog.h"

namespace corvane_bench {

inline corvane::AlarmLogStruct MotionAlarmRow(std::int32_t id, std::int64_t start)
{
    return corvane::AlarmLogStruct(id, 3, start + id, "Gate NVR 04", "{8C1B0C0E-4B4A-4F3B-9E57-0D3C2A1B6F10}", 1,
                                   "Lobby", "Camera 12", 0, 12, "operator", 1 + id % 8, "", "", "", "", 100000 + id, "",
                                   -1, "", -1);
}

}  // namespace corvane_bench
