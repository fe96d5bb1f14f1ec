#include "ui/MainWindow/Title/Intelligent/IntelligentHelper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "NuvexSDK/LogRecords.h"
#include "NuvexSDK/StatisticsQuery.h"

using namespace Corvane::IntelligentHelper;

namespace {

// Runs each test in a chosen local zone and gives the process's zone back after.
class IntelligentHelperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* zone = std::getenv("TZ");
        m_hadZone = zone != nullptr;
        if (m_hadZone)
            m_savedZone = zone;
    }
    void TearDown() override
    {
        if (m_hadZone)
            setenv("TZ", m_savedZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    static void UseZone(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }

private:
    bool m_hadZone = false;
    std::string m_savedZone;
};

constexpr const char* kEasternZone = "EST5EDT,M3.2.0,M11.1.0";

TEST_F(IntelligentHelperTest, NegativeTimesGiveZeroRecordsAndZeroText)
{
    for (long t : {-1L, -5L, -86400L}) {
        const tagNVX_TIME_EX ex = TimeT2DVRTime(t);
        EXPECT_EQ(0, ex.wYear + ex.byMonth + ex.byDay + ex.byHour + ex.byMinute + ex.bySecond + ex.byRes) << t;
        const NVX_TIME old = TimeT2OldDVRTime(t);
        EXPECT_EQ(0, old.dwYear | old.dwMonth | old.dwDay | old.dwHour | old.dwMinute | old.dwSecond) << t;
        EXPECT_EQ("0000-00-00 00:00:00", StdTimeToSimpStr(t)) << t;
    }
}

TEST_F(IntelligentHelperTest, EpochWestOfGreenwichIsThePreviousDay)
{
    UseZone(kEasternZone);
    const tagNVX_TIME_EX ex = TimeT2DVRTime(0);
    EXPECT_EQ(1969, ex.wYear);
    EXPECT_EQ(12, ex.byMonth);
    EXPECT_EQ(31, ex.byDay);
    EXPECT_EQ(19, ex.byHour);
    EXPECT_EQ(0, ex.byMinute);
    EXPECT_EQ(0, ex.byRes);
    EXPECT_EQ("1969-12-31 19:00:00", StdTimeToSimpStr(0));
}

TEST_F(IntelligentHelperTest, RecordsHoldLocalFieldsWithMonthsFromOne)
{
    UseZone("UTC0");
    const long t = 1700000000;  // 2023-11-14 22:13:20 UTC
    const tagNVX_TIME_EX ex = TimeT2DVRTime(t);
    const NVX_TIME old = TimeT2OldDVRTime(t);
    EXPECT_EQ(2023, ex.wYear);
    EXPECT_EQ(11, ex.byMonth);
    EXPECT_EQ(14, ex.byDay);
    EXPECT_EQ(22, ex.byHour);
    EXPECT_EQ(13, ex.byMinute);
    EXPECT_EQ(20, ex.bySecond);
    EXPECT_EQ(2023, old.dwYear);
    EXPECT_EQ(11, old.dwMonth);
    EXPECT_EQ(14, old.dwDay);
    EXPECT_EQ(22, old.dwHour);
    EXPECT_EQ(13, old.dwMinute);
    EXPECT_EQ(20, old.dwSecond);
    EXPECT_EQ("2023-11-14 22:13:20", StdTimeToSimpStr(t));
}

TEST_F(IntelligentHelperTest, BothRecordsGiveTheTimeBack)
{
    UseZone(kEasternZone);
    const struct
    {
        long t;
        const char* what;
    } cases[] = {
        {0, "the epoch"},
        {951800400, "midnight starting a leap day"},
        {1710054000, "the first hour after the spring gap"},
        {1710053999, "the last second before the spring gap"},
        {1730609999, "the last second of summer time before the doubled hour"},
        {1730622600, "after the doubled hour"},
        {1704067199, "the last second of a year in UTC"},
        {4102444800, "beyond 2038"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t, DVRTime2TimeT(TimeT2DVRTime(c.t))) << c.what;
        EXPECT_EQ(c.t, DVRTime2TimeT(TimeT2OldDVRTime(c.t))) << c.what;
    }
}

}  // namespace
