#include "libFoundry/TimeUtil.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "NuvexSDK/LogRecords.h"
#include "NuvexSDK/StatisticsQuery.h"

namespace Foundry::TimeUtil {

static_assert(sizeof(std::time_t) >= sizeof(std::int64_t), "times after 2038 need a 64-bit time_t");

namespace {

bool ToLocal(std::int64_t t, std::tm& local)
{
    const std::time_t time = static_cast<std::time_t>(t);
    return localtime_r(&time, &local) != nullptr;
}

// mktime returns -1 both for an error and for one second before the epoch;
// errno tells them apart.
bool FromLocal(std::tm& local, std::int64_t& t)
{
    local.tm_isdst = -1;
    errno = 0;
    const std::time_t time = std::mktime(&local);
    if (time == static_cast<std::time_t>(-1) && errno != 0)
        return false;
    t = time;
    return true;
}

// Checks text against a pattern in which 'd' stands for one decimal digit and
// every other character for itself.
bool MatchesPattern(std::string_view text, const char* pattern)
{
    std::size_t i = 0;
    for (; pattern[i] != '\0'; ++i) {
        if (i >= text.size())
            return false;
        const bool matches = pattern[i] == 'd' ? (text[i] >= '0' && text[i] <= '9') : text[i] == pattern[i];
        if (!matches)
            return false;
    }
    return i == text.size();
}

// The number written by `count` digits at `pos`; MatchesPattern has checked them.
int Digits(std::string_view text, std::size_t pos, std::size_t count)
{
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i)
        value = value * 10 + (text[i] - '0');
    return value;
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Reads "hh:mm:ss" at pos into local; false when a field is out of range.
bool ReadTimeOfDay(std::string_view text, std::size_t pos, std::tm& local)
{
    local.tm_hour = Digits(text, pos, 2);
    local.tm_min = Digits(text, pos + 3, 2);
    local.tm_sec = Digits(text, pos + 6, 2);
    return local.tm_hour <= 23 && local.tm_min <= 59 && local.tm_sec <= 59;
}

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// mktime re-reads the zone at every call; a search parses many times of one
// day. So the local offset of the last day parsed is kept per thread, taken
// from mktime at the day's first and last second: when they agree, the day
// has no change of offset and every time of it is the date plus the offset.
// A change of the TZ variable, and the 4096th use, ask mktime again.
class CDayOffsetCache
{
public:
    // False when the day's offset changes (or mktime fails); mktime decides then.
    bool Offset(int year, int month, int day, std::int64_t dayNumber, std::int64_t& offset)
    {
        const char* zone = std::getenv("TZ");
        const bool sameZone = (zone == nullptr) ? !m_bHasZone : (m_bHasZone && m_strZone == zone);
        if (dayNumber != m_nDay || !sameZone || ++m_nUses >= kUsesBetweenChecks) {
            m_nDay = dayNumber;
            m_bHasZone = zone != nullptr;
            m_strZone = zone != nullptr ? zone : "";
            m_nUses = 0;
            std::int64_t first = 0;
            std::int64_t last = 0;
            m_bUniform = LocalSecond(year, month, day, 0, first) && LocalSecond(year, month, day, 86399, last) &&
                         dayNumber * 86400 - first == dayNumber * 86400 + 86399 - last;
            m_nOffset = dayNumber * 86400 - first;
        }
        offset = m_nOffset;
        return m_bUniform;
    }

private:
    static constexpr int kUsesBetweenChecks = 4096;

    static bool LocalSecond(int year, int month, int day, int second, std::int64_t& t)
    {
        std::tm local{};
        local.tm_year = year - 1900;
        local.tm_mon = month - 1;
        local.tm_mday = day;
        local.tm_hour = second / 3600;
        local.tm_min = second / 60 % 60;
        local.tm_sec = second % 60;
        return FromLocal(local, t);
    }

    std::int64_t m_nDay = INT64_MIN;
    std::int64_t m_nOffset = 0;
    bool m_bUniform = false;
    bool m_bHasZone = false;
    std::string m_strZone;
    int m_nUses = 0;
};

}  // namespace

NVX_TIME TimeT2DVRTime(long t)
{
    NVX_TIME time{};
    std::tm local{};
    if (!ToLocal(t, local))
        return time;
    time.dwYear = local.tm_year + 1900;
    time.dwMonth = local.tm_mon + 1;
    time.dwDay = local.tm_mday;
    time.dwHour = local.tm_hour;
    time.dwMinute = local.tm_min;
    time.dwSecond = local.tm_sec;
    return time;
}

std::int64_t DVRTime2TimeTEx(const tagNVX_TIME_EX& time)
{
    std::tm local{};
    local.tm_year = time.wYear - 1900;
    local.tm_mon = time.byMonth - 1;
    local.tm_mday = time.byDay;
    local.tm_hour = time.byHour;
    local.tm_min = time.byMinute;
    local.tm_sec = time.bySecond;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::string TimeT2StrDatetime(std::int64_t t)
{
    std::tm local{};
    if (!ToLocal(t, local))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string TimeT2StrShortDatetime(std::int64_t t)
{
    std::tm local{};
    if (!ToLocal(t, local))
        return {};
    char text[64];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                  local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

std::string TimeT2StrTime(std::int64_t t)
{
    std::tm local{};
    if (!ToLocal(t, local))
        return {};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

bool StrDatetime2TimeT(std::string_view text, std::int64_t& t)
{
    if (!MatchesPattern(text, "dddd-dd-dd dd:dd:dd"))
        return false;
    const int year = Digits(text, 0, 4);
    const int month = Digits(text, 5, 2);
    const int day = Digits(text, 8, 2);
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return false;
    std::tm local{};
    if (!ReadTimeOfDay(text, 11, local))
        return false;
    thread_local CDayOffsetCache dayOffsets;
    const std::int64_t dayNumber = DaysFromCivil(year, month, day);
    std::int64_t offset = 0;
    if (dayOffsets.Offset(year, month, day, dayNumber, offset)) {
        t = dayNumber * 86400 + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec - offset;
        return true;
    }
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    return FromLocal(local, t);
}

bool StrTime2TimeT(std::string_view text, std::int64_t& t)
{
    std::tm local{};
    if (!MatchesPattern(text, "dd:dd:dd") || !ReadTimeOfDay(text, 0, local))
        return false;
    local.tm_year = 70;
    local.tm_mon = 0;
    local.tm_mday = 1;
    return FromLocal(local, t);
}

std::int64_t GotoDay(int days)
{
    std::tm local{};
    ToLocal(std::time(nullptr), local);
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_mday += days;
    std::int64_t t = 0;
    FromLocal(local, t);
    return t;
}

}  // namespace Foundry::TimeUtil
