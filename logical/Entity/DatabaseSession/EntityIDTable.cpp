#include "logical/Entity/DatabaseSession/EntityIDTable.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::EntityConn;
using EntitySessionUtil::Placeholders;

void EntityIDTable::SelectGroup(Rowkeep::CSQLite3Recordset& rs, std::uint32_t groupId) const
{
    EntityConn().Execute(std::string("SELECT * FROM ") + m_table + " WHERE GroupID = ? ORDER BY Sequence, ID",
                         {AsColumn(groupId)}, rs);
}

bool EntityIDTable::SelectEveryGroup(const Rowkeep::CSQLite3Conn::RowReader& read) const
{
    return EntityConn().Execute(std::string("SELECT * FROM ") + m_table +
                                    " WHERE typeof(GroupID) = 'integer' ORDER BY GroupID, Sequence, ID",
                                {}, read);
}

void EntityIDTable::SelectAllBySequence(Rowkeep::CSQLite3Recordset& rs) const
{
    EntityConn().Execute(std::string("SELECT * FROM ") + m_table + " ORDER BY Sequence, ID", rs);
}

void EntityIDTable::SelectAll(Rowkeep::CSQLite3Recordset& rs) const
{
    EntityConn().Execute(std::string("SELECT * FROM ") + m_table, rs);
}

void EntityIDTable::SelectID(Rowkeep::CSQLite3Recordset& rs, std::uint32_t id) const
{
    EntityConn().Execute(std::string("SELECT * FROM ") + m_table + " WHERE ID = ?", {AsColumn(id)}, rs);
}

std::int32_t EntityIDTable::QueryMaxID() const
{
    return EntityConn().QueryMax(m_table);
}

void EntityIDTable::Insert(const char* columns, const Rowkeep::CSQLite3Params& values) const
{
    EntityConn().Execute(std::string("INSERT INTO ") + m_table + " (" + columns + ") VALUES ("
                             + Placeholders(values.size()) + ")",
                         values);
}

void EntityIDTable::Update(const char* column, const Rowkeep::CSQLite3Value& value, std::uint32_t id) const
{
    EntityConn().Execute(std::string("UPDATE ") + m_table + " SET " + column + " = ? WHERE ID = ?",
                         {value, AsColumn(id)});
}

void EntityIDTable::UpdateSequence(unsigned long sequence, std::uint32_t id) const
{
    Update("Sequence", AsColumn(static_cast<std::uint32_t>(sequence)), id);
}

void EntityIDTable::Remove(std::uint32_t id) const
{
    EntityConn().Execute(std::string("DELETE FROM ") + m_table + " WHERE ID = ?", {AsColumn(id)});
}

}  // namespace corvane
