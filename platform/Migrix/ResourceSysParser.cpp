#include "Migrix/ResourceSysParser.h"

#include "Migrix/EarlierLayout.h"

namespace Migrix {

std::uint64_t CResourceSysParser::GetVersion(const std::string& path, bool checkIntegrity, std::string& error)
{
    return ReadEarlierVersion(path, kResourceSysKind, checkIntegrity, error);
}

}  // namespace Migrix
