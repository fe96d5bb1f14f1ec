#include "logical/System/PlanTemplate.h"

#include "libFoundry/TimeUtil.h"
#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

namespace corvane {

bool TemplatePeriod::operator==(const TemplatePeriod& other) const
{
    return PeriodType == other.PeriodType &&
           Foundry::TimeUtil::TimeT2StrTime(BeginTime) == Foundry::TimeUtil::TimeT2StrTime(other.BeginTime) &&
           Foundry::TimeUtil::TimeT2StrTime(EndTime) == Foundry::TimeUtil::TimeT2StrTime(other.EndTime);
}

bool TemplateDay::operator==(const TemplateDay& other) const
{
    return DayIndex == other.DayIndex && Periods == other.Periods;
}

bool TemplateDay::MatchTemplateDate(const TemplateDay& other, std::uint32_t count) const
{
    if (DayIndex != other.DayIndex)
        return false;
    const std::size_t stored = Periods.size();
    const std::size_t shown = other.Periods.size();
    for (std::size_t i = 0; i < stored && i < count; ++i) {
        if (i >= shown || Periods[i] != other.Periods[i])
            return false;
    }
    return stored >= count || stored >= shown;
}

// The new rows go in first, in one statement, and the old ones go only once
// they are there: a failed write leaves the day's rows as they were.
bool TemplateDay::SetTemplateDate(const TemplateDay& other)
{
    if (*this == other)
        return true;
    const std::uint32_t lastOldID = TemplatePeriodSession::QueryMaxID();
    std::vector<TemplatePeriod> periods = other.Periods;
    std::uint32_t nextID = lastOldID;
    for (TemplatePeriod& period : periods) {
        period.ID = ++nextID;
        period.DayID = ID;
    }
    if (!TemplatePeriodSession::Insert(periods) || !TemplatePeriodSession::RemoveByDayID(ID, lastOldID))
        return false;
    Periods = periods;
    return true;
}

bool PlanTemplate::MatchPlanTemplate(const PlanTemplate& other, std::uint32_t count) const
{
    const std::size_t stored = Days.size();
    const std::size_t shown = other.Days.size();
    if (stored != shown && stored != shown + 1)
        return false;
    for (std::size_t d = 0; d < shown; ++d) {
        if (!Days[d].MatchTemplateDate(other.Days[d], count))
            return false;
    }
    return true;
}

bool PlanTemplate::SetTemplate(const PlanTemplate& other)
{
    if (TemplateIndex != other.TemplateIndex || Days.size() != other.Days.size())
        return false;
    if (Name != other.Name) {
        if (!PlanTemplateSession::UpdateTemplateName(other.Name, ID))
            return false;
        Name = other.Name;
    }
    for (std::size_t d = 0; d < Days.size(); ++d) {
        if (!Days[d].SetTemplateDate(other.Days[d]))
            return false;
    }
    return true;
}

}  // namespace corvane
