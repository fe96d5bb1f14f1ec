#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

namespace Plan {
// Which schedules a template is for (recording, snapshots, ...), counted from 1.
using PlanType = std::int32_t;
}  // namespace Plan

// One time period of a template day. Only the time of day of the two times
// counts; they are kept in full 64 bits all the same.
struct TemplatePeriod
{
    std::int64_t BeginTime = 0;
    std::int64_t EndTime = 0;
    std::int32_t PeriodType = 0;  // the schedule pages map it to their own kinds
    bool PeriodFlag = true;       // read from the table, neither written nor compared
    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t DayID = 0xFFFFFFFF;

    // Same period type and the same times of day, whatever the dates.
    bool operator==(const TemplatePeriod& other) const;
    bool operator!=(const TemplatePeriod& other) const { return !(*this == other); }
};

// One day of a template: 0 to 6 for the days of the week, 7 for a holiday.
struct TemplateDay
{
    std::int32_t DayIndex = 0;
    std::vector<TemplatePeriod> Periods;
    std::uint32_t ID = 0xFFFFFFFF;
    std::uint32_t TemplateID = 0xFFFFFFFF;

    // Same day index and pairwise equal periods.
    bool operator==(const TemplateDay& other) const;
    bool operator!=(const TemplateDay& other) const { return !(*this == other); }

    // Whether a schedule day shows this stored day, when a schedule editor
    // holds `count` periods a day: the first min(periods, count) periods
    // decide, and the schedule day may have more only beyond count.
    bool MatchTemplateDate(const TemplateDay& other, std::uint32_t count) const;
    // Takes the other day's periods and rewrites this day's period rows when
    // they differ; the day index stays. False, with the day unchanged, when
    // the rows could not be written.
    bool SetTemplateDate(const TemplateDay& other);
};

// A named weekly schedule: 7 days, or 8 with a holiday.
struct PlanTemplate
{
    std::int32_t TemplateIndex = 0;  // its number within its plan type, from 1
    std::string Name;
    std::vector<TemplateDay> Days;
    std::uint32_t ID = 0xFFFFFFFF;

    // Pairwise equal days; index, name and ID do not count.
    bool operator==(const PlanTemplate& other) const { return Days == other.Days; }
    bool operator!=(const PlanTemplate& other) const { return !(*this == other); }

    // Whether a schedule shows this stored template (see MatchTemplateDate);
    // the stored template may hold one day more, its holiday.
    bool MatchPlanTemplate(const PlanTemplate& other, std::uint32_t count) const;
    // Takes the other template's name and days, writing what changed. False,
    // with nothing changed, for another template index or number of days;
    // false too when a write failed, with the days before it written.
    bool SetTemplate(const PlanTemplate& other);
};

}  // namespace corvane
