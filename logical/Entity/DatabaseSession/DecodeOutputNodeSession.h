#pragma once

#include "logical/Entity/DatabaseSession/DecodeOutputNodeInfo.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"

namespace corvane {

// Table DecodeOutputNode of the entity database; plug-ins use it, the client itself does not.
class DecodeOutputNodeSession : public ElementNodeSession<DecodeOutputNodeSession, DecodeOutputNodeInfo>
{
public:
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const DecodeOutputNodeInfo& node);

private:
    friend class ElementNodeSession<DecodeOutputNodeSession, DecodeOutputNodeInfo>;
    static constexpr const char* kTable = "DecodeOutputNode";
    static DecodeOutputNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
