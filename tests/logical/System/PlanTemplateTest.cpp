#include "logical/System/PlanTemplate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "libFoundry/TimeUtil.h"

namespace corvane::test {
namespace plan_template_test {

std::int64_t At(const std::string& time, const std::string& date = "2024-03-05")
{
    std::int64_t t = 0;
    EXPECT_TRUE(Foundry::TimeUtil::StrDatetime2TimeT(date + " " + time, t)) << date << " " << time;
    return t;
}

TemplatePeriod Period(const std::string& begin, const std::string& end, std::int32_t type = 0,
                      const std::string& date = "2024-03-05")
{
    TemplatePeriod period;
    period.BeginTime = At(begin, date);
    period.EndTime = At(end, date);
    period.PeriodType = type;
    return period;
}

// Period i runs from i:00 to i:30, of type 1.
TemplateDay Day(std::int32_t index, int periods)
{
    TemplateDay day;
    day.DayIndex = index;
    for (int i = 0; i < periods; ++i) {
        const std::string hour = (i < 10 ? "0" : "") + std::to_string(i);
        day.Periods.push_back(Period(hour + ":00:00", hour + ":30:00", 1));
    }
    return day;
}

PlanTemplate Week(int days, int periodsPerDay)
{
    PlanTemplate week;
    for (int d = 0; d < days; ++d)
        week.Days.push_back(Day(d, periodsPerDay));
    return week;
}

TEST(PlanTemplateTest, PeriodsCompareByTypeAndTimesOfDay)
{
    struct Case
    {
        const char* what;
        TemplatePeriod other;
        bool equal;
    };
    TemplatePeriod stored = Period("08:00:00", "12:00:00", 2);
    stored.ID = 7;
    stored.PeriodFlag = false;
    const Case cases[] = {
        {"the same times on another date", Period("08:00:00", "12:00:00", 2, "1999-12-31"), true},
        {"another ID, day and flag", Period("08:00:00", "12:00:00", 2), true},
        {"another type", Period("08:00:00", "12:00:00", 3), false},
        {"another begin", Period("08:00:01", "12:00:00", 2), false},
        {"another end", Period("08:00:00", "11:59:59", 2), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stored == c.other, c.equal) << c.what;
        EXPECT_EQ(stored != c.other, !c.equal) << c.what;
    }
}

TEST(PlanTemplateTest, DaysAndTemplatesCompareTheirPeriodsInOrder)
{
    TemplateDay swapped = Day(1, 2);
    std::swap(swapped.Periods[0], swapped.Periods[1]);
    EXPECT_EQ(Day(1, 2), Day(1, 2));
    EXPECT_NE(Day(1, 2), Day(2, 2));
    EXPECT_NE(Day(1, 2), Day(1, 3));
    EXPECT_NE(Day(1, 2), swapped);

    PlanTemplate named = Week(7, 2);
    named.Name = "Other";
    named.TemplateIndex = 4;
    named.ID = 99;
    EXPECT_EQ(Week(7, 2), named) << "index, name and ID do not count";
    EXPECT_NE(Week(7, 2), Week(8, 2));
    EXPECT_NE(Week(7, 2), Week(7, 3));
}

TEST(PlanTemplateTest, AStoredDayMatchesWhatAScheduleEditorOfSomePeriodsShows)
{
    struct Case
    {
        const char* what;
        TemplateDay stored;
        TemplateDay shown;
        std::uint32_t count;
        bool match;
    };
    TemplateDay differsAfterFour = Day(0, 6);
    differsAfterFour.Periods[4].PeriodType = 9;
    differsAfterFour.Periods[5].PeriodType = 9;
    TemplateDay differsInSecond = Day(0, 6);
    differsInSecond.Periods[1].PeriodType = 9;
    TemplateDay differsInThird = Day(0, 2);
    differsInThird.Periods.push_back(Period("23:00:00", "23:30:00"));
    const Case cases[] = {
        {"six stored, the first four equal", Day(0, 6), differsAfterFour, 4, true},
        {"six stored, the second differing", Day(0, 6), differsInSecond, 4, false},
        {"six stored, three shown", Day(0, 6), Day(0, 3), 4, false},
        {"two stored, exactly those shown", Day(0, 2), Day(0, 2), 4, true},
        {"two stored, a third shown", Day(0, 2), differsInThird, 4, false},
        {"two stored, one shown", Day(0, 2), Day(0, 1), 4, false},
        {"another day index", Day(0, 2), Day(1, 2), 4, false},
        {"a count of 0 compares the day index only", Day(0, 2), Day(0, 5), 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stored.MatchTemplateDate(c.shown, c.count), c.match) << c.what;
}

TEST(PlanTemplateTest, AStoredTemplateMayHoldOneHolidayMoreThanTheSchedule)
{
    struct Case
    {
        const char* what;
        PlanTemplate stored;
        PlanTemplate shown;
        bool match;
    };
    PlanTemplate otherDayIndex = Week(7, 2);
    otherDayIndex.Days[3].DayIndex = 9;
    const Case cases[] = {
        {"8 stored, 7 shown", Week(8, 2), Week(7, 2), true},
        {"7 stored, 8 shown", Week(7, 2), Week(8, 2), false},
        {"9 stored, 7 shown", Week(9, 2), Week(7, 2), false},
        {"a day index differs", Week(7, 2), otherDayIndex, false},
        {"a schedule without days", Week(1, 2), Week(0, 2), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.stored.MatchPlanTemplate(c.shown, 4), c.match) << c.what;
}

}  // namespace plan_template_test
}  // namespace corvane::test
