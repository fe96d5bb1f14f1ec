#pragma once

#include "logical/Entity/DatabaseSession/ElementNodeSession.h"
#include "logical/Entity/DatabaseSession/RegionNodeInfo.h"

namespace corvane {

// Table RegionNode of the entity database.
class RegionNodeSession : public ElementNodeSession<RegionNodeSession, RegionNodeInfo>
{
public:
    // Writes every column, Sequence included.
    static void Insert(const RegionNodeInfo& node);

private:
    friend class ElementNodeSession<RegionNodeSession, RegionNodeInfo>;
    static constexpr const char* kTable = "RegionNode";
    static RegionNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs);
};

}  // namespace corvane
