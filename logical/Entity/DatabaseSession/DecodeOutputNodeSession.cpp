#include "logical/Entity/DatabaseSession/DecodeOutputNodeSession.h"

#include "logical/Entity/DatabaseSession/ElementNodeSessionImpl.h"

namespace corvane {

using namespace EntitySessionUtil;

template class ElementNodeSession<DecodeOutputNodeSession, DecodeOutputNodeInfo>;

DecodeOutputNodeInfo DecodeOutputNodeSession::ReadRow(Rowkeep::CSQLite3Recordset& rs)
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

void DecodeOutputNodeSession::Insert(const DecodeOutputNodeInfo& node)
{
    Table().Insert("ID, GroupID, Name, AbsDecodeOutputID, PID, IsSubsystem",
                   {AsColumn(node.ID), AsColumn(node.GroupID), Cut(node.Name, ElementNode::kNameWidth),
                    AsColumn(node.AbsDecodeOutputID), Cut(node.PID, ElementNode::kPIDWidth), node.IsSubsystem});
}

}  // namespace corvane
