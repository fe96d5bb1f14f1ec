#include "libFoundry/TimeUtil.h"

#include "NuvexSDK/LogRecords.h"
#include "NuvexSDK/StatisticsQuery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace time_util_test {

using namespace Foundry::TimeUtil;

// Central European time with its daylight-saving rule, written as a POSIX TZ
// rule so that no time-zone database is needed.
const char* const kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Runs each test in a known time zone and restores the previous one.
class TimeUtilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* previous = std::getenv("TZ");
        m_hadZone = previous != nullptr;
        m_previousZone = m_hadZone ? previous : "";
        setenv("TZ", kCentralEurope, 1);
        tzset();
    }

    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_previousZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_previousZone;
};

TEST_F(TimeUtilTest, DatetimeTextsRoundTrip)
{
    struct Case
    {
        const char* what;
        std::int64_t t;
        const char* text;
    };
    const Case cases[] = {
        {"the epoch, one hour east of UTC", 0, "1970-01-01 01:00:00"},
        {"midnight at a turn of the century", 946681200, "2000-01-01 00:00:00"},
        {"leap day", 1709204400, "2024-02-29 12:00:00"},
        {"last second before daylight saving", 1711846799, "2024-03-31 01:59:59"},
        {"first second of daylight saving", 1711846800, "2024-03-31 03:00:00"},
        {"first second past 32 bits", 2147483648, "2038-01-19 04:14:08"},
        {"summer after 2038", 2224737015, "2040-07-01 08:30:15"},
        {"before 1901, below 32 bits", -2147483649, "1901-12-13 21:45:51"},
        {"last second of year 9999", 253402297199, "9999-12-31 23:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(TimeT2StrDatetime(c.t), c.text);
        std::int64_t parsed = 0;
        ASSERT_TRUE(StrDatetime2TimeT(c.text, parsed));
        EXPECT_EQ(parsed, c.t);
    }
}

TEST_F(TimeUtilTest, TimeOfDayTextsRoundTripOnTheFirstDayOf1970)
{
    struct Case
    {
        const char* text;
        std::int64_t t;
    };
    const Case cases[] = {
        {"00:00:00", -3600},
        {"01:00:00", 0},
        {"12:34:56", 41696},
        {"23:59:59", 82799},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int64_t parsed = 0;
        ASSERT_TRUE(StrTime2TimeT(c.text, parsed));
        EXPECT_EQ(parsed, c.t);
        EXPECT_EQ(TimeT2StrTime(parsed), c.text);
    }
    // Any time gives its own time of day, after 2038 too.
    EXPECT_EQ(TimeT2StrTime(2224737015), "08:30:15");
}

TEST_F(TimeUtilTest, MalformedDatetimeTextsAreRejected)
{
    const char* const texts[] = {
        "",
        "2024-02-30 00:00:00",   // no such day
        "2023-02-29 10:00:00",   // not a leap year
        "1900-02-29 10:00:00",   // centuries are not leap years
        "2024-13-01 00:00:00",   // month
        "2024-00-10 00:00:00",   // month zero
        "2024-01-00 00:00:00",   // day zero
        "2024-04-31 00:00:00",   // a 30-day month
        "2024-01-01 24:00:00",   // hour
        "2024-01-01 00:60:00",   // minute
        "2024-01-01 00:00:60",   // second
        "2024-1-01 00:00:00",    // short field
        "2024-01-01T00:00:00",   // separator
        "2024/01/01 00:00:00",   // separator
        "2024-01-01 00:00:00 ",  // trailing blank
        " 2024-01-01 00:00:00",  // leading blank
        "+024-01-01 00:00:00",   // sign
        "2024-01-01 0a:00:00",   // letter
        "2024-01-01",            // date only
        "12:00:00",              // time only
        "20240-01-01 00:00:00",  // five-digit year
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::int64_t t = 42;
        EXPECT_FALSE(StrDatetime2TimeT(text, t));
        EXPECT_EQ(t, 42);
    }
    std::int64_t t = 0;
    EXPECT_FALSE(StrDatetime2TimeT(std::string("2024-01-01\0 00:00:00", 20), t));
}

TEST_F(TimeUtilTest, MalformedTimeTextsAreRejected)
{
    const char* const texts[] = {
        "",      "24:00:00", "12:60:00",  "12:00:60", "12:3:456",
        "12:34", "-1:00:00", "12:34:56x", "12-34-56", "2024-01-01 12:34:56",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::int64_t t = 42;
        EXPECT_FALSE(StrTime2TimeT(text, t));
        EXPECT_EQ(t, 42);
    }
}

TEST_F(TimeUtilTest, DatetimeTextsSortInTimeOrder)
{
    const std::vector<std::int64_t> times = {
        -2147483649, -1,         0,          9,          10,           59,        60,
        3599,        3600,       86399,      86400,      946681199,    946681200, 1711846799,
        1711846800,  2147483647, 2147483648, 2224737015, 253402297199,
    };
    std::vector<std::string> texts;
    for (std::int64_t t : times)
        texts.push_back(TimeT2StrDatetime(t));
    EXPECT_TRUE(std::is_sorted(texts.begin(), texts.end()));
    EXPECT_TRUE(std::adjacent_find(texts.begin(), texts.end()) == texts.end());
}

TEST_F(TimeUtilTest, GotoDayGivesLocalMidnights)
{
    // Taken again should midnight pass while the days are computed.
    std::int64_t before = 0;
    std::int64_t today = 0;
    std::int64_t after = 0;
    do {
        before = std::time(nullptr);
        today = GotoDay(0);
        after = std::time(nullptr);
    } while (TimeT2StrDatetime(before).substr(0, 10) != TimeT2StrDatetime(after).substr(0, 10));
    EXPECT_LE(today, before);
    EXPECT_EQ(TimeT2StrTime(today), "00:00:00");
    EXPECT_EQ(TimeT2StrDatetime(today).substr(0, 10), TimeT2StrDatetime(before).substr(0, 10));

    const std::int64_t yesterday = GotoDay(-1);
    EXPECT_NEAR(static_cast<double>(today - yesterday), 86400.0, 3600.0);
    EXPECT_EQ(TimeT2StrTime(yesterday), "00:00:00");

    // A week spans at most one change of daylight saving.
    EXPECT_NEAR(static_cast<double>(today - GotoDay(-7)), 7 * 86400.0, 3600.0);
    EXPECT_NEAR(static_cast<double>(GotoDay(1) - today), 86400.0, 3600.0);
}

TEST_F(TimeUtilTest, DeviceTimesAreTheLocalTimeFieldByField)
{
    const struct
    {
        const char* what;
        long t;
        NVX_TIME expected;
    } cases[] = {
        {"the epoch, one hour east of UTC", 0, {1970, 1, 1, 1, 0, 0}},
        {"leap day", 1709204400, {2024, 2, 29, 12, 0, 0}},
        {"first second of daylight saving", 1711846800, {2024, 3, 31, 3, 0, 0}},
        {"last second of a year", 1735685999, {2024, 12, 31, 23, 59, 59}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const NVX_TIME time = TimeT2DVRTime(c.t);
        EXPECT_EQ(time.dwYear, c.expected.dwYear);
        EXPECT_EQ(time.dwMonth, c.expected.dwMonth);
        EXPECT_EQ(time.dwDay, c.expected.dwDay);
        EXPECT_EQ(time.dwHour, c.expected.dwHour);
        EXPECT_EQ(time.dwMinute, c.expected.dwMinute);
        EXPECT_EQ(time.dwSecond, c.expected.dwSecond);
    }
}

// A device's time record is its local time: it reads back as the second
// TimeT2DVRTime wrote it from, and fields out of range roll over.
TEST_F(TimeUtilTest, DeviceTimeRecordsAreReadAsLocalTime)
{
    const struct
    {
        const char* what;
        tagNVX_TIME_EX time;
        std::int64_t expected;
    } cases[] = {
        {"the epoch, one hour east of UTC", {1970, 1, 1, 1, 0, 0, 0}, 0},
        {"leap day", {2024, 2, 29, 12, 0, 0, 0}, 1709204400},
        {"first second of daylight saving", {2024, 3, 31, 3, 0, 0, 0}, 1711846800},
        {"the 32nd of December", {2024, 12, 32, 0, 0, 0, 0}, 1735686000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DVRTime2TimeTEx(c.time), c.expected);
    }
}

// Every time of the days around both changes of daylight saving reads back
// as the second it was written from; in the hour that repeats in autumn,
// as one of the two seconds that read so. Also with the changes at midnight,
// where a day begins in the gap or ends in the repeated hour.
TEST_F(TimeUtilTest, TimesAroundDaylightSavingChangesReadBack)
{
    const struct
    {
        const char* zone;
        std::int64_t from;  // a day before the change, in UTC seconds
    } cases[] = {
        {kCentralEurope, 1711670400},                     // 2024-03-29
        {kCentralEurope, 1729900800},                     // 2024-10-26
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 1725580800},  // 2024-09-06, to summer at midnight
        {"<-04>4<-03>,M9.1.6/24,M4.1.6/24", 1712275200},  // 2024-04-05, back at midnight
    };
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        tzset();
        // Steps of 61 seconds reach every minute at changing seconds.
        for (std::int64_t t = c.from; t < c.from + 3 * 86400; t += 61) {
            const std::string text = TimeT2StrDatetime(t);
            SCOPED_TRACE(std::string(c.zone) + " " + text);
            std::int64_t parsed = 0;
            ASSERT_TRUE(StrDatetime2TimeT(text, parsed));
            const bool repeated = TimeT2StrDatetime(t - 3600) == text || TimeT2StrDatetime(t + 3600) == text;
            if (repeated)
                EXPECT_EQ(TimeT2StrDatetime(parsed), text);
            else
                EXPECT_EQ(parsed, t);
        }
    }
}

TEST_F(TimeUtilTest, AChangedZoneTakesEffectAtTheNextRead)
{
    std::int64_t summer = 0;
    ASSERT_TRUE(StrDatetime2TimeT("2024-07-01 12:00:00", summer));
    EXPECT_EQ(summer, 1719828000);
    setenv("TZ", "UTC0", 1);
    tzset();
    std::int64_t utc = 0;
    ASSERT_TRUE(StrDatetime2TimeT("2024-07-01 12:00:00", utc));
    EXPECT_EQ(utc, summer + 7200);
}

}  // namespace time_util_test
