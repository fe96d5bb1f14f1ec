#pragma once

#include <cstdint>
#include <string>

namespace Migrix {

// Reads the version record of an earlier system database ("NetSys.db").
class CNetSysDBParser
{
public:
    // The packed version (see CNetSysDBVersion) of the file at path (UTF-8);
    // 0, with why in error, when the file is no readable earlier system
    // database. With checkIntegrity a damaged file gives 0 as well.
    static std::uint64_t GetVersion(const std::string& path, bool checkIntegrity, std::string& error);
};

}  // namespace Migrix
