#pragma once

#include "logical/Entity/DatabaseSession/AlarmInputNodeInfo.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"

namespace corvane {

// Table AlarmInputNode of the entity database.
class AlarmInputNodeSession : public ElementNodeSession<AlarmInputNodeSession, AlarmInputNodeInfo>
{
public:
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const AlarmInputNodeInfo& node);

private:
    friend class ElementNodeSession<AlarmInputNodeSession, AlarmInputNodeInfo>;
    static constexpr const char* kTable = "AlarmInputNode";
    static AlarmInputNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
