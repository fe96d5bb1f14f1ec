#include "Migrix/NetSysUpdate.h"

#include "Migrix/EarlierLayout.h"

namespace Migrix {

bool CNetSysUpdate::AcceptSource(const std::string& source, const std::string& target)
{
    std::string error;
    if (AcceptEarlierSource(source, target, kNetSysKind, error))
        return true;
    SetLastErrorMsg(error);
    return false;
}

std::vector<std::string> CNetSysUpdate::KeptTables() const
{
    return {"Version"};
}

}  // namespace Migrix
