#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "logical/System/PlanTemplate.h"

namespace corvane {

// Table TemplatePeriod of the system database: the time periods of the
// template days, times of day as hh:mm:ss text.
class TemplatePeriodSession
{
public:
    using PeriodsByDay = std::unordered_map<std::uint32_t, std::vector<TemplatePeriod>>;

    // Replaces the map's content with every day's periods, each day's in row
    // order: one read for all of them.
    static void QueryAll(PeriodsByDay& periods);
    static std::uint32_t QueryMaxID();
    // All the periods, with their IDs and day IDs, in one statement: all or
    // none are written. The flag column keeps its default.
    static bool Insert(const std::vector<TemplatePeriod>& periods);
    // The day's rows with IDs up to lastID: those it had before new ones came.
    static bool RemoveByDayID(std::uint32_t dayID, std::uint32_t lastID);
};

}  // namespace corvane
