#pragma once

#include <cstdint>

namespace corvane::Alarm {

// The kind of an alarm, given by the factory that builds it; the center and
// its listeners compare types only for equality.
enum AlarmType : std::int32_t
{
};

}  // namespace corvane::Alarm
