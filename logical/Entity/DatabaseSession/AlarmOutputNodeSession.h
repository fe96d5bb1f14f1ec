#pragma once

#include "logical/Entity/DatabaseSession/AlarmOutputNodeInfo.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"

namespace corvane {

// Table AlarmOutputNode of the entity database.
class AlarmOutputNodeSession : public ElementNodeSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>
{
public:
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const AlarmOutputNodeInfo& node);

private:
    friend class ElementNodeSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>;
    static constexpr const char* kTable = "AlarmOutputNode";
    static AlarmOutputNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
