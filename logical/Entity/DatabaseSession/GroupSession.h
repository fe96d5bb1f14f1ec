#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/GroupInfo.h"

namespace corvane {

// Table Grouping of the entity database. A transaction begun here covers the
// statements of every entity table until Commit.
class GroupSession
{
public:
    // Appends every group in ascending Sequence.
    static void Query(std::vector<GroupInfo>& groups);
    // The largest ID, 0 for an empty table.
    static std::int32_t QueryMaxID();
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const GroupInfo& group);
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    // Rows of the group's members in other tables are the caller's to remove.
    static void Remove(unsigned int id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
