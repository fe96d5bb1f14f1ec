#include "logical/Entity/DatabaseSession/StorageServerGuardSession.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "logical/Common/EntityDBConn.h"
#include "logical/Entity/DatabaseSession/EntitySessionUtil.h"

namespace corvane {

using namespace EntitySessionUtil;

bool StorageServerGuardSession::Query(bool& autoGuard, std::uint32_t storageServerID)
{
    Rowkeep::CSQLite3Recordset rs;
    EntityConn().Execute("SELECT * FROM StorageServerGuard WHERE StorageServerID = ?", {storageServerID}, rs);
    if (rs.IsEOF())
        return false;
    autoGuard = rs.GetInt(1) != 0;
    return true;
}

void StorageServerGuardSession::Insert(bool autoGuard, std::uint32_t storageServerID)
{
    EntityConn().Execute("INSERT INTO StorageServerGuard (StorageServerID, AutoGuard) VALUES (?, ?)",
                         {storageServerID, autoGuard});
}

void StorageServerGuardSession::Update(bool autoGuard, std::uint32_t storageServerID)
{
    EntityConn().Execute("UPDATE StorageServerGuard SET AutoGuard = ? WHERE StorageServerID = ?",
                         {autoGuard, storageServerID});
}

}  // namespace corvane
