#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kAlarmInputNodeTable("AlarmInputNode");

AlarmInputNodeInfo ReadAlarmInputNodeRow(Rowkeep::CSQLite3Recordset& rs)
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

}  // namespace

void AlarmInputNodeSession::Query(std::vector<AlarmInputNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kAlarmInputNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadAlarmInputNodeRow(rs));
}

std::int32_t AlarmInputNodeSession::QueryMaxID()
{
    return kAlarmInputNodeTable.QueryMaxID();
}

void AlarmInputNodeSession::Insert(const AlarmInputNodeInfo& node)
{
    kAlarmInputNodeTable.Insert("ID, GroupID, Name, AbsAlarmInputID, PID, IsSubsystem, AlarmInputGUID",
                                {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                                 AsColumn(node.AbsAlarmInputID), Cut(node.PID, ElementNode::kPIDWidth),
                                 node.IsSubsystem, Cut(node.AlarmInputGUID, ElementNode::kGUIDWidth)});
}

void AlarmInputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kAlarmInputNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void AlarmInputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kAlarmInputNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void AlarmInputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kAlarmInputNodeTable.UpdateSequence(sequence, id);
}

void AlarmInputNodeSession::Remove(unsigned int id)
{
    kAlarmInputNodeTable.Remove(id);
}

bool AlarmInputNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool AlarmInputNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
