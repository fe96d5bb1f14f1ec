#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "logical/System/PlanTemplate.h"

namespace corvane {

// Table TemplateDay of the system database: the days of the templates.
class TemplateDaySession
{
public:
    using DaysByTemplate = std::unordered_map<std::uint32_t, std::vector<TemplateDay>>;

    // Replaces the map's content with every template's days, without
    // periods, each template's in row order: one read for all of them.
    static void QueryAll(DaysByTemplate& days);
};

}  // namespace corvane
