#pragma once

#include <cstdint>
#include <string>

namespace Migrix {

// Reads the version record of an earlier resource database ("ResourceSys.db").
class CResourceSysParser
{
public:
    // As CNetSysDBParser::GetVersion, for the resource database.
    static std::uint64_t GetVersion(const std::string& path, bool checkIntegrity, std::string& error);
};

}  // namespace Migrix
