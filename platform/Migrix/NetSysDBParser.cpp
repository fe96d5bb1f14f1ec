#include "Migrix/NetSysDBParser.h"

#include "Migrix/EarlierLayout.h"

namespace Migrix {

std::uint64_t CNetSysDBParser::GetVersion(const std::string& path, bool checkIntegrity, std::string& error)
{
    return ReadEarlierVersion(path, kNetSysKind, checkIntegrity, error);
}

}  // namespace Migrix
