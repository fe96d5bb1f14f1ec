#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logical/Entity/DatabaseSession/StorageServerInfo.h"

namespace corvane {

// Table StorageServer of the entity database, for the plug-ins.
class StorageServerSession
{
public:
    // Rows whose login does not decrypt are logged and left out.
    static void Query(std::vector<StorageServerInfo>& servers);
    static std::uint32_t QueryMaxID();
    // The writes store nothing when the login cannot be encrypted.
    static void Insert(const StorageServerInfo& server);
    // Every column but ID and SN.
    static void UpdateBasicInfo(const std::string& name, int loginMode, const std::string& loginAddress,
                                unsigned short loginPort, const std::string& userName, const std::string& userPwd,
                                const std::string& loginServerID, std::uint32_t id);
    // Every column but ID.
    static void Update(const StorageServerInfo& server);
    static void Remove(std::uint32_t id);
    static bool Begin();
    static bool Commit();
};

}  // namespace corvane
