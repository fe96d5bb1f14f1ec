#pragma once

#include <cstdint>
#include <vector>

#include "logical/Entity/ViewStruct.h"

namespace corvane {

// Table CustomSplit of the entity database: the free grid layouts of views.
class CustomSplitSession
{
public:
    // Appends every layout in the database's order.
    static void Query(std::vector<CustomSplitStruct>& splits);
    // Fills `split` from the row `id`; leaves it as it was when there is none.
    static void Query(CustomSplitStruct& split, unsigned int id);
    // The largest ID, 0 for an empty table.
    static std::int32_t QueryMaxID();
    static void Insert(const CustomSplitStruct& split);
    // Rewrites the row whose ID is the record's.
    static void Update(const CustomSplitStruct& split);
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
