#include "logical/Entity/DatabaseSession/ChannelControllerNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kChannelControllerNodeTable("ChannelControllerNode");

ChannelControllerNodeInfo ReadChannelControllerNodeRow(Rowkeep::CSQLite3Recordset& rs)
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

}  // namespace

void ChannelControllerNodeSession::Query(std::vector<ChannelControllerNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kChannelControllerNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadChannelControllerNodeRow(rs));
}

std::int32_t ChannelControllerNodeSession::QueryMaxID()
{
    return kChannelControllerNodeTable.QueryMaxID();
}

void ChannelControllerNodeSession::Insert(const ChannelControllerNodeInfo& node)
{
    kChannelControllerNodeTable.Insert(
        "ID, GroupID, Name, AbsControllerID, ControllerGUID, PID",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
         AsColumn(node.AbsControllerID), Cut(node.ControllerGUID, ElementNode::kGUIDWidth),
         Cut(node.PID, ElementNode::kPIDWidth)});
}

void ChannelControllerNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kChannelControllerNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void ChannelControllerNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kChannelControllerNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void ChannelControllerNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kChannelControllerNodeTable.UpdateSequence(sequence, id);
}

void ChannelControllerNodeSession::Remove(unsigned int id)
{
    kChannelControllerNodeTable.Remove(id);
}

bool ChannelControllerNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool ChannelControllerNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
