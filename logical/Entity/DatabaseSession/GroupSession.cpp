#include "logical/Entity/DatabaseSession/GroupSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntityIDTable.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

namespace {

const EntityIDTable kGroupTable("Grouping");

GroupInfo ReadGroupRow(Rowkeep::CSQLite3Recordset& rs)
{
    GroupInfo group;
    group.ID = ReadID(rs, 0);
    group.Name = ReadText(rs, 1, GroupInfo::kNameWidth);
    group.IsThirdParty = rs.GetInt(2);
    group.Sequence = rs.GetInt(3);
    return group;
}

}  // namespace

void GroupSession::Query(std::vector<GroupInfo>& groups)
{
    Rowkeep::CSQLite3Recordset rs;
    kGroupTable.SelectAllBySequence(rs);
    for (; !rs.IsEOF(); rs.Next())
        groups.push_back(ReadGroupRow(rs));
}

std::int32_t GroupSession::QueryMaxID()
{
    return kGroupTable.QueryMaxID();
}

void GroupSession::Insert(const GroupInfo& group)
{
    kGroupTable.Insert("ID, Name, IsThirdParty",
                       {AsColumn(group.ID), Cut(group.Name, GroupInfo::kNameWidth), group.IsThirdParty});
}

void GroupSession::UpdateName(const std::string& name, unsigned int id)
{
    kGroupTable.Update("Name", Cut(name, GroupInfo::kNameWidth), id);
}

void GroupSession::UpdateSequence(unsigned long sequence, unsigned int id)
{
    kGroupTable.UpdateSequence(sequence, id);
}

void GroupSession::Remove(unsigned int id)
{
    kGroupTable.Remove(id);
}

bool GroupSession::Begin()
{
    return EntityConn().Begin();
}

bool GroupSession::Commit()
{
    return EntityConn().Commit();
}

}  // namespace corvane
