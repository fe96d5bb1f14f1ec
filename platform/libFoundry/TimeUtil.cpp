#include "libFoundry/TimeUtil.h"

#include <cerrno>
#include <cstdio>
#include <ctime>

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
bool MatchesPattern(const std::string& text, const char* pattern)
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
int Digits(const std::string& text, std::size_t pos, std::size_t count)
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
bool ReadTimeOfDay(const std::string& text, std::size_t pos, std::tm& local)
{
    local.tm_hour = Digits(text, pos, 2);
    local.tm_min = Digits(text, pos + 3, 2);
    local.tm_sec = Digits(text, pos + 6, 2);
    return local.tm_hour <= 23 && local.tm_min <= 59 && local.tm_sec <= 59;
}

}  // namespace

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

bool StrDatetime2TimeT(const std::string& text, std::int64_t& t)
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
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    return FromLocal(local, t);
}

bool StrTime2TimeT(const std::string& text, std::int64_t& t)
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
