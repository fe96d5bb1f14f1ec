#include "logical/Entity/DatabaseSession/ACSDoorNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kACSDoorNodeTable("DoorNode");

ACSDoorNodeInfo ReadACSDoorNodeRow(Rowkeep::CSQLite3Recordset& rs)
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

}  // namespace

void ACSDoorNodeSession::Query(std::vector<ACSDoorNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kACSDoorNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadACSDoorNodeRow(rs));
}

std::int32_t ACSDoorNodeSession::QueryMaxID()
{
    return kACSDoorNodeTable.QueryMaxID();
}

void ACSDoorNodeSession::Insert(const ACSDoorNodeInfo& node)
{
    kACSDoorNodeTable.Insert(
        "ID, GroupID, Name, AbsDoorID, DoorGUID, PID",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth), AsColumn(node.AbsDoorID),
         Cut(node.DoorGUID, ElementNode::kGUIDWidth), Cut(node.PID, ElementNode::kPIDWidth)});
}

void ACSDoorNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kACSDoorNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void ACSDoorNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kACSDoorNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void ACSDoorNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kACSDoorNodeTable.UpdateSequence(sequence, id);
}

void ACSDoorNodeSession::Remove(unsigned int id)
{
    kACSDoorNodeTable.Remove(id);
}

bool ACSDoorNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool ACSDoorNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
