#include "logical/System/DatabaseSession/SystemSessionUtil.h"

#include "Rowkeep/SQLite3Recordset.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/SystemDBConn.h"

namespace corvane::SystemSessionUtil {

CSystemDBConn& SystemConn()
{
    return *Foundry::CSingleton<CSystemDBConn>::Instance();
}

std::uint32_t ReadUInt(Rowkeep::CSQLite3Recordset& rs, int column)
{
    return static_cast<std::uint32_t>(rs.GetInt64(column));
}

}  // namespace corvane::SystemSessionUtil
