#pragma once

#include <cstdint>
#include <vector>

#include "logical/System/PlanTemplate.h"

namespace corvane {

// Table TemplateDay of the system database: the days of the templates.
class TemplateDaySession
{
public:
    // Replaces the vector's content with the template's days, without periods, in row order.
    static void Query(std::vector<TemplateDay>& days, std::uint32_t templateID);
};

}  // namespace corvane
