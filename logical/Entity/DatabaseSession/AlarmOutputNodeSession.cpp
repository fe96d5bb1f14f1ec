#include "logical/Entity/DatabaseSession/AlarmOutputNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kAlarmOutputNodeTable("AlarmOutputNode");

AlarmOutputNodeInfo ReadAlarmOutputNodeRow(Rowkeep::CSQLite3Recordset& rs)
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

}  // namespace

void AlarmOutputNodeSession::Query(std::vector<AlarmOutputNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kAlarmOutputNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadAlarmOutputNodeRow(rs));
}

std::int32_t AlarmOutputNodeSession::QueryMaxID()
{
    return kAlarmOutputNodeTable.QueryMaxID();
}

void AlarmOutputNodeSession::Insert(const AlarmOutputNodeInfo& node)
{
    kAlarmOutputNodeTable.Insert("ID, GroupID, Name, AbsAlarmOutputID, AlarmOutputGUID, PID",
                                 {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                                  AsColumn(node.AbsAlarmOutputID), Cut(node.AlarmOutputGUID, ElementNode::kGUIDWidth),
                                  Cut(node.PID, ElementNode::kPIDWidth)});
}

void AlarmOutputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kAlarmOutputNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void AlarmOutputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kAlarmOutputNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void AlarmOutputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kAlarmOutputNodeTable.UpdateSequence(sequence, id);
}

void AlarmOutputNodeSession::Remove(unsigned int id)
{
    kAlarmOutputNodeTable.Remove(id);
}

bool AlarmOutputNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool AlarmOutputNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
