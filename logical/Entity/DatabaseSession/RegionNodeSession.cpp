#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<RegionNodeSession, RegionNodeInfo>;

RegionNodeInfo RegionNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
{
    RegionNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsRegionID = ReadID(rs, 3);
    node.PID = ReadText(rs, 4, ElementNode::kPIDWidth);
    node.Sequence = rs.GetInt(5);
    node.RegionGUID = ReadText(rs, 6, ElementNode::kGUIDWidth);
    return node;
}

void RegionNodeSession::Insert(const RegionNodeInfo& node)
{
    Table().Insert(
        "ID, GroupID, Name, AbsRegionID, PID, Sequence, RegionGUID",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth), AsColumn(node.AbsRegionID),
         Cut(node.PID, ElementNode::kPIDWidth), node.Sequence, Cut(node.RegionGUID, ElementNode::kGUIDWidth)});
}

}  // namespace corvane
