#pragma once

#include "logical/Entity/DatabaseSession/ChannelControllerNodeInfo.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"

namespace corvane {

// Table ChannelControllerNode of the entity database.
class ChannelControllerNodeSession : public ElementNodeSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>
{
public:
    // Sequence is left at the table's default until UpdateSequence writes it.
    static void Insert(const ChannelControllerNodeInfo& node);

private:
    friend class ElementNodeSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>;
    static constexpr const char* kTable = "ChannelControllerNode";
    static ChannelControllerNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
