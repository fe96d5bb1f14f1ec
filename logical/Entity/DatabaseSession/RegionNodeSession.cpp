#include "logical/Entity/DatabaseSession/RegionNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kRegionNodeTable("RegionNode");

RegionNodeInfo ReadRegionNodeRow(Rowkeep::CSQLite3Recordset& rs)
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

}  // namespace

void RegionNodeSession::Query(std::vector<RegionNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kRegionNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadRegionNodeRow(rs));
}

std::int32_t RegionNodeSession::QueryMaxID()
{
    return kRegionNodeTable.QueryMaxID();
}

void RegionNodeSession::Insert(const RegionNodeInfo& node)
{
    kRegionNodeTable.Insert(
        "ID, GroupID, Name, AbsRegionID, PID, Sequence, RegionGUID",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth), AsColumn(node.AbsRegionID),
         Cut(node.PID, ElementNode::kPIDWidth), node.Sequence, Cut(node.RegionGUID, ElementNode::kGUIDWidth)});
}

void RegionNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kRegionNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void RegionNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kRegionNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void RegionNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kRegionNodeTable.UpdateSequence(sequence, id);
}

void RegionNodeSession::Remove(unsigned int id)
{
    kRegionNodeTable.Remove(id);
}

bool RegionNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool RegionNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
