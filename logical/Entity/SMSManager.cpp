#include "logical/Entity/SMSManager.h"

#include <algorithm>
#include <chrono>
#include <mutex>

#include "KPX/Utils.h"
#include "libFoundry/Log.h"
#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"
#include "logical/Common/CustomConfig.h"
#include "logical/Common/Loggers.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/DestroyEntityTask.h"
#include "logical/Entity/EntityError.h"

namespace corvane {

namespace {

using corvane::loggers::kEntity;

Foundry::CScopedRefptr<CStreamMediaServer> Refuse(EntityError code)
{
    SetEntityError(code);
    return nullptr;
}

// False when tasks still refer to the factory's owner after timeoutMs, as
// happens when the notify loop has already stopped.
template <class Owner>
bool WaitForQueuedTasks(const Foundry::CScopedRunnableMethodFactory<Owner>& factory, unsigned int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!factory.empty()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        KPX_Sleep(1);
    }
    return true;
}

}  // namespace

CSMSManager::CSMSManager() = default;

CSMSManager::~CSMSManager()
{
    // A queued notification would call into the manager while it goes, so it
    // is given time to run; a stopped loop must not hang the shutdown, though.
    if (!WaitForQueuedTasks(m_factory, m_nPendingNotificationWaitMs))
        FOUNDRY_LOG_ERROR(kEntity,
                          "The stream media server manager is destroyed while notifications are still "
                          "queued for it; they are dropped.");
    // Disarmed before the observers go, so that no pass starts on a manager
    // being destroyed; a pass already running keeps the list until it ends.
    m_factory.RevokeAll();
    m_lstObservers.Clear();
}

void CSMSManager::SetPendingNotificationWaitMs(unsigned int ms)
{
    m_nPendingNotificationWaitMs = ms;
}

Foundry::CScopedRefptr<CStreamMediaServer> CSMSManager::CreateStreamMediaServer(const std::string& name,
                                                                                const std::string& address,
                                                                                std::uint16_t port)
{
    if (GetStreamMediaServerCount() >= Foundry::CSingleton<CCustomConfig>::Instance()->GetMaxCountOfSMS())
        return Refuse(EntityError::kSMSLimitReached);
    if (name.empty() || port == 0 || address.empty())
        return Refuse(EntityError::kInvalidParameter);
    if (FindSameLoginParam(name, address, port, -1))
        return Refuse(EntityError::kSameSMSLoginParam);

    StreamMediaServerInfo row;
    row.ID = NextServerID();
    row.Name = name;
    row.Address = address;
    row.Port = port;
    StreamMediaServerSession::Insert(row);

    Foundry::CScopedRefptr<CStreamMediaServer> server(
        new CStreamMediaServer(row.ID, name, address, port, row.Protocol));
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        m_mapServers.emplace(row.ID, server);
    }
    AddToNotifyQueue({ISMSManagerObserver::kServerAdded, row.ID});
    return server;
}

bool CSMSManager::DeleteStreamMediaServer(std::uint32_t serverID)
{
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        const auto found = m_mapServers.find(serverID);
        if (found == m_mapServers.end())
            return false;
        DestroyEntityLater(found->second.get());
        m_mapServers.erase(found);
    }
    StreamMediaServerSession::Remove(serverID);
    AddToNotifyQueue({ISMSManagerObserver::kServerDeleted, serverID});
    return true;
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
    return std::any_of(m_mapServers.begin(), m_mapServers.end(), [&](const auto& entry) {
        return entry.first != excludedID && entry.second->GetAddress() == address && entry.second->GetPort() == port;
    });
}

bool CSMSManager::IsValid(const std::string& name, const std::string& address, std::uint16_t port) const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return std::none_of(m_mapServers.begin(), m_mapServers.end(), [&](const auto& entry) {
        const CStreamMediaServer& server = *entry.second;
        return server.GetName() == name || (server.GetAddress() == address && server.GetPort() == port);
    });
}

void CSMSManager::InitManager()
{
    if (IsInitedManager())
        return;
    std::vector<StreamMediaServerInfo> rows;
    StreamMediaServerSession::Query(rows);

    std::unique_lock<std::shared_mutex> lock(m_lock);
    if (m_bLoaded)
        return;
    // Servers created before the load are rows too; the one in memory stays.
    for (const StreamMediaServerInfo& row : rows) {
        m_mapServers.emplace(row.ID, Foundry::CScopedRefptr<CStreamMediaServer>(new CStreamMediaServer(
                                         row.ID, row.Name, row.Address, row.Port, row.Protocol)));
    }
    m_bLoaded = true;
}

void CSMSManager::UninitManager()
{
    ServerMap released;
    {
        std::unique_lock<std::shared_mutex> lock(m_lock);
        if (!m_bLoaded)
            return;
        released.swap(m_mapServers);
        m_bLoaded = false;
    }
    // The servers are released here, outside the lock.
}

bool CSMSManager::IsInitedManager() const
{
    std::shared_lock<std::shared_mutex> lock(m_lock);
    return m_bLoaded;
}

bool CSMSManager::RegisterObserver(ISMSManagerObserver* observer)
{
    return m_lstObservers.Register(observer);
}

bool CSMSManager::AsyncUnregisterObserver(ISMSManagerObserver* observer)
{
    return m_lstObservers.AsyncUnregister(observer);
}

bool CSMSManager::SyncUnregisterObserver(ISMSManagerObserver* observer)
{
    m_lstObservers.SyncUnregister(observer);
    return true;
}

void CSMSManager::AddToNotifyQueue(const ISMSManagerObserver::Param& param)
{
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CSMSManager::NotifyObserversEIT, param));
}

void CSMSManager::NotifyObserversEIT(const ISMSManagerObserver::Param& param)
{
    // The caller's record may change while observers run.
    const ISMSManagerObserver::Param copy = param;
    m_lstObservers.Notify(&ISMSManagerObserver::UpdateSMSManagerState, copy);
}

// The table's largest ID plus one. Servers in memory count too: a row write
// that failed must not hand out an ID that a server already has.
std::uint32_t CSMSManager::NextServerID() const
{
    const std::int32_t stored = StreamMediaServerSession::QueryMaxID();
    std::uint32_t largest = stored > 0 ? static_cast<std::uint32_t>(stored) : 0;
    std::shared_lock<std::shared_mutex> lock(m_lock);
    if (!m_mapServers.empty())
        largest = std::max(largest, m_mapServers.rbegin()->first);
    return largest + 1;
}

}  // namespace corvane
