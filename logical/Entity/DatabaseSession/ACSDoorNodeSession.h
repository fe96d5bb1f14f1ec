#pragma once

#include "logical/Entity/DatabaseSession/ACSDoorNodeInfo.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"

namespace corvane {

// Table DoorNode of the entity database.
class ACSDoorNodeSession : public ElementNodeSession<ACSDoorNodeSession, ACSDoorNodeInfo>
{
public:
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const ACSDoorNodeInfo& node);

private:
    friend class ElementNodeSession<ACSDoorNodeSession, ACSDoorNodeInfo>;
    static constexpr const char* kTable = "DoorNode";
    static ACSDoorNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
