#pragma once

#include <cstdint>

namespace corvane::AlarmPictureUrlType {

// How an alarm's pictures travel to the listeners.
enum enumAlarmPictureUrlType : std::int32_t
{
    // Buffers in memory, stored by the picture uploader under picture IDs.
    PictureBuffer = 1,
    // URLs the alarm carries; the center hands them straight to the listeners.
    PictureUrl = 2,
};

}  // namespace corvane::AlarmPictureUrlType
