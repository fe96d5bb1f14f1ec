#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<AlarmOutputNodeSession, AlarmOutputNodeInfo>;

AlarmOutputNodeInfo AlarmOutputNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
{
    AlarmOutputNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsAlarmOutputID = ReadID(rs, 3);
    node.AlarmOutputGUID = ReadText(rs, 4, ElementNode::kGUIDWidth);
    node.PID = ReadText(rs, 5, ElementNode::kPIDWidth);
    node.Sequence = rs.GetInt(6);
    return node;
}

void AlarmOutputNodeSession::Insert(const AlarmOutputNodeInfo& node)
{
    Table().Insert("ID, GroupID, Name, AbsAlarmOutputID, AlarmOutputGUID, PID",
                   {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                    AsColumn(node.AbsAlarmOutputID), Cut(node.AlarmOutputGUID, ElementNode::kGUIDWidth),
                    Cut(node.PID, ElementNode::kPIDWidth)});
}

}  // namespace corvane
