#include "logical/Entity/SMSManager.h"

#include <mutex>

#include "libFoundry/Error.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"

namespace corvane {

namespace {

// Codes of the entity model's last error.
constexpr std::int32_t kErrorInvalidParameter = 3;
constexpr std::int32_t kErrorSameLoginParam = 108;
constexpr std::int32_t kErrorSMSLimitReached = 118;

Foundry::CScopedRefptr<CStreamMediaServer> Refuse(std::int32_t code)
{
    Foundry::Error::SetLastError({Foundry::Error::kSourceClient, code});
    return nullptr;
}

}  // namespace

Foundry::CScopedRefptr<CStreamMediaServer> CSMSManager::CreateStreamMediaServer(const std::string& name,
                                                                                const std::string& address,
                                                                                std::uint16_t port)
{
    if (GetStreamMediaServerCount() >= Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxCountOfSMS())
        return Refuse(kErrorSMSLimitReached);
    if (name.empty() || port == 0 || address.empty())
        return Refuse(kErrorInvalidParameter);
    if (FindSameLoginParam(name, address, port, -1))
        return Refuse(kErrorSameLoginParam);

    std::unique_lock<std::shared_mutex> lock(m_lock);
    const std::uint32_t id = m_mapServers.empty() ? 1 : m_mapServers.rbegin()->first + 1;
    Foundry::CScopedRefptr<CStreamMediaServer> server(new CStreamMediaServer(id, name, address, port));
    m_mapServers.emplace(id, server);
    return server;
}

bool CSMSManager::DeleteStreamMediaServer(std::uint32_t serverID)
{
    std::unique_lock<std::shared_mutex> lock(m_lock);
    return m_mapServers.erase(serverID) > 0;
}

std::size_t CSMSManager::GetStreamMediaServerCount() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_mapServers.size();
}

bool CSMSManager::GetAllStreamMediaServers(ServerList& servers) const
{
    servers.clear();
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& entry : m_mapServers)
        servers.push_back(entry.second);
    return true;
}

Foundry::CScopedRefptr<CStreamMediaServer> CSMSManager::FindStreamMediaServerByID(std::uint32_t serverID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    const auto found = m_mapServers.find(serverID);
    return found == m_mapServers.end() ? nullptr : found->second;
}

bool CSMSManager::FindSameLoginParam(const std::string& /*name*/, const std::string& address, std::uint16_t port,
                                     std::int64_t excludedID) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    for (const auto& [id, server] : m_mapServers) {
        if (id != excludedID && server->GetAddress() == address && server->GetPort() == port)
            return true;
    }
    return false;
}

}  // namespace corvane
