#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kDecodeOutputNodeTable("DecodeOutputNode");

DecodeOutputNodeInfo ReadDecodeOutputNodeRow(Rowkeep::CSQLite3Recordset& rs)
{
    DecodeOutputNodeInfo node;
    node.ID = ReadID(rs, 0);
    node.GroupID = ReadID(rs, 1);
    node.Name = ReadText(rs, 2, ElementNode::kNameWidth);
    node.AbsDecodeOutputID = ReadID(rs, 3);
    node.PID = ReadText(rs, 4, ElementNode::kPIDWidth);
    node.IsSubsystem = rs.GetInt(5) != 0;
    node.Sequence = rs.GetInt(6);
    return node;
}

}  // namespace

void DecodeOutputNodeSession::Query(std::vector<DecodeOutputNodeInfo>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    kDecodeOutputNodeTable.SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(ReadDecodeOutputNodeRow(rs));
}

std::int32_t DecodeOutputNodeSession::QueryMaxID()
{
    return kDecodeOutputNodeTable.QueryMaxID();
}

void DecodeOutputNodeSession::Insert(const DecodeOutputNodeInfo& node)
{
    kDecodeOutputNodeTable.Insert(
        "ID, GroupID, Name, AbsDecodeOutputID, PID, IsSubsystem",
        {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
         AsColumn(node.AbsDecodeOutputID), Cut(node.PID, ElementNode::kPIDWidth), node.IsSubsystem});
}

void DecodeOutputNodeSession::UpdateName(const std::string& name, unsigned int id)
{
    kDecodeOutputNodeTable.Update("Name", Cut(name, ElementNode::kNameWidth), id);
}

void DecodeOutputNodeSession::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    kDecodeOutputNodeTable.Update("GroupID", AsColumn(groupId), id);
}

void DecodeOutputNodeSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kDecodeOutputNodeTable.UpdateSequence(sequence, id);
}

void DecodeOutputNodeSession::Remove(unsigned int id)
{
    kDecodeOutputNodeTable.Remove(id);
}

bool DecodeOutputNodeSession::Begin()
{
    return EntityConn().Begin();
}

bool DecodeOutputNodeSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
