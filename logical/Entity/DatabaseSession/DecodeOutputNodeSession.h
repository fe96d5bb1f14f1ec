#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/DecodeOutputNodeInfo.h"

namespace corvane {

// Table DecodeOutputNode of the entity database; plug-ins use it, the client itself does not.
class DecodeOutputNodeSession
{
public:
    // Appends the nodes of one group in ascending Sequence.
    static void Query(std::vector<DecodeOutputNodeInfo>& nodes, unsigned int groupId);
    // The largest ID of the whole table, 0 for an empty table.
    static std::int32_t QueryMaxID();
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const DecodeOutputNodeInfo& node);
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateGroupID(unsigned int groupId, unsigned int id);
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole entity database.
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
