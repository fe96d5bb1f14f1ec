#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Rowkeep {
class CSQLite3Recordset;
}

namespace corvane {

class EntityIDTable;

// The statements every element-node table of the entity database shares.
// Session is the kind's session class, which derives from this one, adds its
// own Insert and gives its table's name (kTable) and how a row of it is read
// (ReadRow); Row is the kind's row record. The definitions are in
// ElementNodeSessionImpl.h, instantiated by each kind's session source.
template <class Session, class Row>
class ElementNodeSession
{
public:
    // Appends the nodes of one group in ascending Sequence.
    static void Query(std::vector<Row>& nodes, unsigned int groupId);
    // The largest ID of the whole table, 0 for an empty table.
    static std::int32_t QueryMaxID();
    static void UpdateName(const std::string& name, unsigned int id);
    static void UpdateGroupID(unsigned int groupId, unsigned int id);
    static void UpdateSequence(unsigned long sequence, unsigned int id);
    static void Remove(unsigned int id);
    // The transaction of the whole entity database.
    static bool Begin();
    static bool Commit();

protected:
    static EntityIDTable Table();
};

}  // namespace corvane
