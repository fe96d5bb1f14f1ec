#include "Migrix/ResourceSysUpdate.h"

#include "Migrix/EarlierLayout.h"

namespace Migrix {

bool CResourceSysUpdate::AcceptSource(const std::string& source, const std::string& target)
{
    std::string error;
    if (AcceptEarlierSource(source, target, kResourceSysKind, error))
        return true;
    SetLastErrorMsg(error);
    return false;
}

std::vector<std::string> CResourceSysUpdate::KeptTables() const
{
    return {"Version"};
}

}  // namespace Migrix
