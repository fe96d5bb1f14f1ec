#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<ChannelControllerNodeSession, ChannelControllerNodeInfo>;

ChannelControllerNodeInfo ChannelControllerNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
{
    ChannelControllerNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsControllerID = ReadID(rs, 3);
    node.ControllerGUID = ReadText(rs, 4, ElementNode::kGUIDWidth);
    node.PID = ReadText(rs, 5, ElementNode::kPIDWidth);
    node.Sequence = rs.GetInt(6);
    return node;
}

void ChannelControllerNodeSession::Insert(const ChannelControllerNodeInfo& node)
{
    Table().Insert("ID, GroupID, Name, AbsControllerID, ControllerGUID, PID",
                   {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                    AsColumn(node.AbsControllerID), Cut(node.ControllerGUID, ElementNode::kGUIDWidth),
                    Cut(node.PID, ElementNode::kPIDWidth)});
}

}  // namespace corvane
