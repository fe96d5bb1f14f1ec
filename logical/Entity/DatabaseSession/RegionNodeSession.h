#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/RegionNodeInfo.h"

namespace corvane {

// Table RegionNode of the entity database.
class RegionNodeSession
{
public:
    // Appends the nodes of one group in ascending Sequence.
    static void Query(std::vector<RegionNodeInfo>& nodes, unsigned int groupId);
    // The largest ID of the whole table, 0 for an empty table.
    static std::int32_t QueryMaxID();
    // Writes every column, Sequence included.
    static void Insert(const RegionNodeInfo& node);
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateGroupID(unsigned int groupId, unsigned int id);
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole entity database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
