#pragma once

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "logical/Entity/StreamMediaServer.h"

namespace corvane {

// Owns the stream media servers, in ascending ID order, under a reader/writer
// lock; no two servers share address and port. The process-wide manager is
// Foundry::CSingleton<CSMSManager>::Instance(). Servers live in memory only so
// far; creations are made from one thread at a time.
class CSMSManager
{
public:
    using ServerList = std::vector<Foundry::CScopedRefptr<CStreamMediaServer>>;

    // Null, with the last error set, when the server limit is reached (118),
    // the name or address is empty or the port 0 (3), or another server has
    // the address and port (108).
    Foundry::CScopedRefptr<CStreamMediaServer> CreateStreamMediaServer(const std::string& name,
                                                                       const std::string& address,
                                                                       std::uint16_t port);
    // False when no server has the ID.
    bool DeleteStreamMediaServer(std::uint32_t serverID);

    std::size_t GetStreamMediaServerCount() const;
    // Replaces the list's content with every server, in ID order.
    bool GetAllStreamMediaServers(ServerList& servers) const;
    // Null when no server has the ID.
    Foundry::CScopedRefptr<CStreamMediaServer> FindStreamMediaServerByID(std::uint32_t serverID) const;
    // Whether a server other than excludedID (-1: none) has this address
    // (case counts) and port; the name is not compared.
    bool FindSameLoginParam(const std::string& name, const std::string& address, std::uint16_t port,
                            std::int64_t excludedID) const;

private:
    std::map<std::uint32_t, Foundry::CScopedRefptr<CStreamMediaServer>> m_mapServers;
    mutable std::shared_mutex m_lock;
};

}  // namespace corvane
