#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "logical/System/PlanTemplate.h"

namespace corvane {

// The weekly schedule templates of every plan type, read once at start-up
// and served from memory; the schedule pages write edited templates back
// through it. The set of templates is the one the database holds: none is
// added or removed. Used on the GUI thread only.
class CTemplateConfig
{
public:
    // Plan types 1 to N are loaded, N being the number of plan types the
    // table holds; a type missing in between is present and empty.
    void InitConfig();
    void UninitConfig();

    // False, with the output untouched, for a plan type there is none of.
    bool GetTemplates(std::vector<PlanTemplate>& templates, Plan::PlanType type) const;
    // Writes the templates over the stored ones of the type, paired by
    // position as GetTemplates gave them, in one transaction. False, with
    // nothing written, for an unknown type or another number of templates;
    // false too at the first template refused (another index or number of
    // days) or not written, the templates before it keeping their changes.
    bool SetTemplates(const std::vector<PlanTemplate>& templates, Plan::PlanType type);

    // The template index of the first stored template of the type equal to
    // the schedule, or -1.
    int GetMathedTemplate(const PlanTemplate& schedule, Plan::PlanType type) const;
    // The same by PlanTemplate::MatchPlanTemplate, for a schedule editor of
    // `periodSize` periods a day.
    int GetMathedTemplateWithPeriodSize(const PlanTemplate& schedule, Plan::PlanType type,
                                        std::uint32_t periodSize) const;

private:
    template <class Matches>
    int FindTemplateIndex(Plan::PlanType type, Matches matches) const;

    std::map<Plan::PlanType, std::vector<PlanTemplate>> m_templates;
};

}  // namespace corvane
