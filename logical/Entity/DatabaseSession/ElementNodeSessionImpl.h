#pragma once

// The shared statements of the element-node table sessions; only the kinds'
// session sources include it, each instantiating ElementNodeSession for its
// kind.
#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/ElementNodeSession.h"
#include "logical/Entity/DatabaseSession/ElementNodeWidths.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

template <class Session, class Row>
EntityIDTable ElementNodeSession<Session, Row>::Table()
{
    return EntityIDTable(Session::kTable);
}

template <class Session, class Row>
void ElementNodeSession<Session, Row>::Query(std::vector<Row>& nodes, unsigned int groupId)
{
    Rowkeep::CSQLite3Recordset rs;
    Table().SelectGroup(rs, groupId);
    for (; !rs.IsEOF(); rs.Next())
        nodes.push_back(Session::ReadRow(rs));
}

template <class Session, class Row>
std::int32_t ElementNodeSession<Session, Row>::QueryMaxID()
{
    return Table().QueryMaxID();
}

template <class Session, class Row>
void ElementNodeSession<Session, Row>::UpdateName(const std::string& name, unsigned int id)
{
    Table().Update("Name", EntitySessionUtil::Cut(name, ElementNode::kNameWidth), id);
}

template <class Session, class Row>
void ElementNodeSession<Session, Row>::UpdateGroupID(unsigned int groupId, unsigned int id)
{
    Table().Update("GroupID", AsColumn(groupId), id);
}

template <class Session, class Row>
void ElementNodeSession<Session, Row>::UpdateSequence(unsigned long sequence, unsigned int id)
{
    Table().UpdateSequence(sequence, id);
}

template <class Session, class Row>
void ElementNodeSession<Session, Row>::Remove(unsigned int id)
{
    Table().Remove(id);
}

template <class Session, class Row>
bool ElementNodeSession<Session, Row>::Begin()
{
    return EntitySessionUtil::EntityConn().Begin();
}

template <class Session, class Row>
bool ElementNodeSession<Session, Row>::Commit()
{
    return EntitySessionUtil::EntityConn().Commit();
}

}  // namespace corvane
