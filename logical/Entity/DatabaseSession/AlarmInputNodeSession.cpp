#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<AlarmInputNodeSession, AlarmInputNodeInfo>;

AlarmInputNodeInfo AlarmInputNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
{
    AlarmInputNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsAlarmInputID = ReadID(rs, 3);
    node.PID = ReadText(rs, 4, ElementNode::kPIDWidth);
    node.IsSubsystem = rs.GetInt(5) != 0;
    node.Sequence = rs.GetInt(6);
    node.AlarmInputGUID = ReadText(rs, 7, ElementNode::kGUIDWidth);
    return node;
}

void AlarmInputNodeSession::Insert(const AlarmInputNodeInfo& node)
{
    Table().Insert("ID, GroupID, Name, AbsAlarmInputID, PID, IsSubsystem, AlarmInputGUID",
                   {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                    AsColumn(node.AbsAlarmInputID), Cut(node.PID, ElementNode::kPIDWidth), node.IsSubsystem,
                    Cut(node.AlarmInputGUID, ElementNode::kGUIDWidth)});
}

}  // namespace corvane
