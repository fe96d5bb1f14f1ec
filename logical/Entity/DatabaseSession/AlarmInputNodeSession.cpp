#include "logical/Entity/DatabaseSession/AlarmInputNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kTable("AlarmInputNode");

AlarmInputNodeInfo ReadRow(Rowkeep::CSQLite3Recordset& rs)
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
    kTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadRow(rs));
}

std::int32_t AlarmInputNodeSession::QueryMaxID()
{
    return kTable.QueryMaxID();
}

void AlarmInputNodeSession::Insert(const AlarmInputNodeInfo& node)
{
    kTable.Insert("ID, GroupID, Name, AbsAlarmInputID, PID, IsSubsystem, AlarmInputGUID",
                  {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                   AsColumn(node.AbsAlarmInputID), Cut(node.PID, ElementNode::kPIDWidth), node.IsSubsystem,
                   Cut(node.AlarmInputGUID, ElementNode::kGUIDWidth)});
}

void AlarmInputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void AlarmInputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kTable.Update("GroupID", AsColumn(groupId), id);
}

void AlarmInputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kTable.UpdateSequence(sequence, id);
}

void AlarmInputNodeSession::Remove(unsigned int id)
{
    kTable.Remove(id);
}

void AlarmInputNodeSession::Begin()
{
    EntityConn().Begin();
}

void AlarmInputNodeSession::Commit()
{
    EntityConn().Commit();
}

}  // namespace corvane
