#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<ACSDoorNodeSession, ACSDoorNodeInfo>;

ACSDoorNodeInfo ACSDoorNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
{
    ACSDoorNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsDoorID = ReadID(rs, 3);
    node.DoorGUID = ReadText(rs, 4, ElementNode::kGUIDWidth);
    node.PID = ReadText(rs, 5, ElementNode::kPIDWidth);
    node.Sequence = rs.GetInt(6);
    return node;
}

void ACSDoorNodeSession::Insert(const ACSDoorNodeInfo& node)
{
    Table().Insert(
        "ID, GroupID, Name, AbsDoorID, DoorGUID, PID",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth), AsColumn(node.AbsDoorID),
         Cut(node.DoorGUID, ElementNode::kGUIDWidth), Cut(node.PID, ElementNode::kPIDWidth)});
}

}  // namespace corvane
