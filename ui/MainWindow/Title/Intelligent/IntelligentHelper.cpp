#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

#include <ctime>

#include "NuvexSDK/LogRecords.h"
#include "NuvexSDK/StatisticsQuery.h"
#include "libFoundry/TimeUtil.h"

namespace Corvane::IntelligentHelper {

namespace {

// False for a negative time, which has no local date to give.
bool ToLocalTm(long t, std::tm& local)
{
    if (t < 0)
        return false;
    const std::time_t value = static_cast<std::time_t>(t);
    return localtime_r(&value, &local) != nullptr;
}

long FromLocalFields(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    return static_cast<long>(std::mktime(&local));
}

}  // namespace

tagNVX_TIME_EX TimeT2DVRTime(long t)
{
    tagNVX_TIME_EX record{};
    std::tm local{};
    if (!ToLocalTm(t, local))
        return record;
    record.wYear = static_cast<std::uint16_t>(local.tm_year + 1900);
    record.byMonth = static_cast<std::uint8_t>(local.tm_mon + 1);
    record.byDay = static_cast<std::uint8_t>(local.tm_mday);
    record.byHour = static_cast<std::uint8_t>(local.tm_hour);
    record.byMinute = static_cast<std::uint8_t>(local.tm_min);
    record.bySecond = static_cast<std::uint8_t>(local.tm_sec);
    return record;
}

NVX_TIME TimeT2OldDVRTime(long t)
{
    return t < 0 ? NVX_TIME{} : Foundry::TimeUtil::TimeT2DVRTime(t);
}

long DVRTime2TimeT(const tagNVX_TIME_EX& time)
{
    return FromLocalFields(time.wYear, time.byMonth, time.byDay, time.byHour, time.byMinute, time.bySecond);
}

long DVRTime2TimeT(const NVX_TIME& time)
{
    return FromLocalFields(time.dwYear, time.dwMonth, time.dwDay, time.dwHour, time.dwMinute, time.dwSecond);
}

std::string StdTimeToSimpStr(long t)
{
    std::tm local{};
    if (!ToLocalTm(t, local))
        return "0000-00-00 00:00:00";
    char text[20] = {};
    std::strftime(text, sizeof(text), "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

}  // namespace Corvane::IntelligentHelper
