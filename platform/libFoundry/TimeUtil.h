#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct NVX_TIME;
struct tagNVX_TIME_EX;

// Conversions between seconds since the epoch and the local-time texts that
// the databases store and compare. The texts have fixed-width fields, so
// comparing two of them as text compares the times they stand for.
namespace Foundry::TimeUtil {

// "YYYY-MM-DD hh:mm:ss" in local time; an empty text when the C library
// cannot convert the time. Only the years 0-9999 fit the fixed width that
// keeps the texts in time order.
std::string TimeT2StrDatetime(std::int64_t t);

// "YYYYMMDDhhmmss" in local time, a form that fits into file names; empty
// when the C library cannot convert the time.
std::string TimeT2StrShortDatetime(std::int64_t t);

// "hh:mm:ss", the local time of day; an empty text when the C library cannot
// convert the time.
std::string TimeT2StrTime(std::int64_t t);

// The inverse of TimeT2StrDatetime. Only the exact format with valid fields
// is accepted; anything else gives false and leaves t unchanged. A local time
// that falls into a daylight-saving gap or overlap gives the time the C
// library's mktime picks for it. Cheap for many times of one day: the day's
// offset is looked up once (per thread, again when TZ changes).
bool StrDatetime2TimeT(std::string_view text, std::int64_t& t);

// The inverse of TimeT2StrTime: that time of day on 1 January 1970, local
// time. Malformed text gives false and leaves t unchanged.
bool StrTime2TimeT(std::string_view text, std::int64_t& t);

// The local time of t as a device time record, the way the device SDK's
// searches take their range; all fields 0 when the C library cannot convert it.
NVX_TIME TimeT2DVRTime(long t);

// A device's local time record as seconds since the epoch, the way mktime
// reads it (fields out of range roll over); -1 when it cannot convert it.
std::int64_t DVRTime2TimeTEx(const tagNVX_TIME_EX& time);

// The local midnight that begins the day `days` days from today.
std::int64_t GotoDay(int days);

}  // namespace Foundry::TimeUtil
