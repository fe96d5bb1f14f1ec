#include "logical/Entity/DatabaseSession/ACSElementTable.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using EntitySessionUtil::EntityConn;
using EntitySessionUtil::Placeholders;

void ACSElementTable::Select(Rowkeep::CSQLite3Recordset& rs, const std::string& deviceGuid) const
{
    EntityConn().Execute("SELECT * FROM " + m_table + " WHERE DeviceGUID = ?", {deviceGuid}, rs);
}

std::int32_t ACSElementTable::QueryMaxID() const
{
    return EntityConn().QueryMax(m_table);
}

void ACSElementTable::Insert(const char* columns, const Rowkeep::CSQLite3Params& values) const
{
    EntityConn().Execute("INSERT INTO " + m_table + " (" + columns + ") VALUES (" + Placeholders(values.size()) + ")",
                         values);
}

void ACSElementTable::Rename(const std::string& name, const std::string& guid) const
{
    EntityConn().Execute("UPDATE " + m_table + " SET Name = ? WHERE " + m_guidColumn + " = ?", {name, guid});
}

void ACSElementTable::Remove(const std::string& guid) const
{
    EntityConn().Execute("DELETE FROM " + m_table + " WHERE " + m_guidColumn + " = ?", {guid});
}

}  // namespace corvane
