#pragma once

// Conversions between time_t and the device SDK's date-time records, in the
// process's local time zone. Stateless; any thread.

#include <string>

struct NVX_TIME;
struct tagNVX_TIME_EX;

namespace Corvane::IntelligentHelper {

// A negative time gives an all-zero record.
tagNVX_TIME_EX TimeT2DVRTime(long t);
NVX_TIME TimeT2OldDVRTime(long t);
long DVRTime2TimeT(const tagNVX_TIME_EX& time);
long DVRTime2TimeT(const NVX_TIME& time);
// "%Y-%m-%d %H:%M:%S"; "0000-00-00 00:00:00" for a negative time.
std::string StdTimeToSimpStr(long t);

}  // namespace Corvane::IntelligentHelper
