#pragma once

#include "logical/PublicInterface/ToolbarStruct.h"

namespace corvane {

// Table Toolbar of the system database: no row while the default layout is
// in force, else one (position, shown, tool) row per position, shown as 0 or 1.
class ToolbarSession
{
public:
    // Starts from the default layout and applies each row of a position 0 to
    // 11 in the order read; a shown column reads true for anything but 0.
    // True when at least one row was applied.
    static bool Query(ToolbarStruct& layout);
    // Replaces the rows with the layout's twelve. The new rows go in before
    // the old ones go, so a refused write keeps the earlier layout. False
    // when any of it failed.
    static bool ClearAndInsert(const ToolbarStruct& layout);
    static bool Remove();
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
