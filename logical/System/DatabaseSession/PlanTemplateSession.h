#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "logical/System/PlanTemplate.h"

namespace corvane {

// Table PlanTemplate of the system database: one row per template, by plan type.
class PlanTemplateSession
{
public:
    using TemplateMap = std::map<Plan::PlanType, std::vector<PlanTemplate>>;

    // Replaces the map's content with every template, without days, under
    // its plan type, in row order.
    static void Query(TemplateMap& templates);
    static bool UpdateTemplateName(const std::string& name, std::uint32_t id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
