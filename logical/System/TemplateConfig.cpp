#include "logical/System/TemplateConfig.h"

#include <utility>

#include "logical/System/DatabaseSession/PlanTemplateSession.h"
#include "logical/System/DatabaseSession/TemplateDaySession.h"
#include "logical/System/DatabaseSession/TemplatePeriodSession.h"

namespace corvane {

namespace {

constexpr int kNoTemplate = -1;

// Moves the template's days, and each day's periods, out of what was read.
void TakeDays(PlanTemplate& planTemplate, TemplateDaySession::DaysByTemplate& days,
              TemplatePeriodSession::PeriodsByDay& periods)
{
    planTemplate.Days.clear();
    if (auto found = days.find(planTemplate.ID); found != days.end())
        planTemplate.Days = std::move(found->second);
    for (TemplateDay& day : planTemplate.Days) {
        day.Periods.clear();
        if (auto found = periods.find(day.ID); found != periods.end())
            day.Periods = std::move(found->second);
    }
}

}  // namespace

void CTemplateConfig::InitConfig()
{
    PlanTemplateSession::TemplateMap loaded;
    TemplateDaySession::DaysByTemplate days;
    TemplatePeriodSession::PeriodsByDay periods;
    // Three reads in one transaction, whatever the number of templates: the
    // database is locked and checked once, and no statement runs per day.
    PlanTemplateSession::Begin();
    PlanTemplateSession::Query(loaded);
    TemplateDaySession::QueryAll(days);
    TemplatePeriodSession::QueryAll(periods);
    PlanTemplateSession::Commit();
    for (auto& [type, templates] : loaded) {
        for (PlanTemplate& planTemplate : templates)
            TakeDays(planTemplate, days, periods);
    }
    // The database numbers its plan types 1 to N without gaps.
    m_templates.clear();
    const Plan::PlanType typeCount = static_cast<Plan::PlanType>(loaded.size());
    for (Plan::PlanType type = 1; type <= typeCount; ++type)
        m_templates[type] = loaded[type];
}

void CTemplateConfig::UninitConfig()
{
    m_templates.clear();
}

bool CTemplateConfig::GetTemplates(std::vector<PlanTemplate>& templates, Plan::PlanType type) const
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end())
        return false;
    templates = found->second;
    return true;
}

bool CTemplateConfig::SetTemplates(const std::vector<PlanTemplate>& templates, Plan::PlanType type)
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end() || found->second.size() != templates.size())
        return false;
    std::vector<PlanTemplate>& stored = found->second;
    PlanTemplateSession::Begin();
    bool written = true;
    for (std::size_t i = 0; i < stored.size() && written; ++i)
        written = stored[i].SetTemplate(templates[i]);
    const bool committed = PlanTemplateSession::Commit();
    return written && committed;
}

int CTemplateConfig::GetMathedTemplate(const PlanTemplate& schedule, Plan::PlanType type) const
{
    return FindTemplateIndex(type, [&schedule](const PlanTemplate& stored) { return stored == schedule; });
}

int CTemplateConfig::GetMathedTemplateWithPeriodSize(const PlanTemplate& schedule, Plan::PlanType type,
                                                     std::uint32_t periodSize) const
{
    return FindTemplateIndex(type, [&schedule, periodSize](const PlanTemplate& stored) {
        return stored.MatchPlanTemplate(schedule, periodSize);
    });
}

template <class Matches>
int CTemplateConfig::FindTemplateIndex(Plan::PlanType type, Matches matches) const
{
    const auto found = m_templates.find(type);
    if (found == m_templates.end())
        return kNoTemplate;
    for (const PlanTemplate& stored : found->second) {
        if (matches(stored))
            return stored.TemplateIndex;
    }
    return kNoTemplate;
}

}  // namespace corvane
