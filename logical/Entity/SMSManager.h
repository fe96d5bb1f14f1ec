#pragma once

#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <vector>

#include "libFoundry/ScopedRefptr.h"
#include "libFoundry/ScopedRunnableMethodFactory.h"
#include "logical/Entity/ISMSManagerObserver.h"
#include "logical/Entity/StreamMediaServer.h"
#include "logical/System/ObserverList.h"

namespace corvane {

// Owns the stream media servers, in ascending ID order, under a reader/writer
// lock, and stores each as a row of table SMS; no two servers share address
// and port. The process-wide manager is
// Foundry::CSingleton<CSMSManager>::Instance(). It starts empty: stored
// servers are read only when a caller runs InitManager.
//
// Creations are made from one thread at a time: the limit test, the duplicate
// test and the insertion each take the lock on their own.
class CSMSManager
{
public:
    using ServerList = std::vector<Foundry::CScopedRefptr<CStreamMediaServer>>;

    // How long the destructor waits for notifications still queued for the
    // manager before it disarms them.
    static constexpr unsigned int kPendingNotificationWaitMs = 2000;

    CSMSManager();
    ~CSMSManager();
    CSMSManager(const CSMSManager&) = delete;
    CSMSManager& operator=(const CSMSManager&) = delete;

    // Instead of kPendingNotificationWaitMs.
    void SetPendingNotificationWaitMs(unsigned int ms);

    // Null, with the last error set, when the server limit is reached (118,
    // tested first), the name or address is empty or the port 0 (3), or
    // another server has the address and port (108).
    Foundry::CScopedRefptr<CStreamMediaServer> CreateStreamMediaServer(const std::string& name,
                                                                       const std::string& address, std::uint16_t port);
    // False, without an error code, when no server has the ID. Cameras that
    // name the server keep its ID until the caller clears it from them.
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
    // False when a server has this name, or this address and port.
    bool IsValid(const std::string& name, const std::string& address, std::uint16_t port) const;

    // Reads the stored servers once; a repeat does nothing until UninitManager.
    // Nothing is announced.
    void InitManager();
    // Forgets the servers without deleting their rows or announcing anything.
    void UninitManager();
    bool IsInitedManager() const;

    // False for null. Newest registrations are notified first.
    bool RegisterObserver(ISMSManagerObserver* observer);
    // Never waits; false only for null. Safe inside a notification.
    bool AsyncUnregisterObserver(ISMSManagerObserver* observer);
    // Waits for a running pass to end; always true.
    bool SyncUnregisterObserver(ISMSManagerObserver* observer);
    void AddToNotifyQueue(const ISMSManagerObserver::Param& param);
    void NotifyObserversEIT(const ISMSManagerObserver::Param& param);

private:
    using ServerMap = std::map<std::uint32_t, Foundry::CScopedRefptr<CStreamMediaServer>>;

    std::uint32_t NextServerID() const;

    ServerMap m_mapServers;
    mutable std::shared_mutex m_lock;
    // The destructor asks the factory whether tasks are still queued, which
    // CObserverableWrap does not tell; so the two are held here.
    Foundry::CScopedRunnableMethodFactory<CSMSManager> m_factory{this};
    CObserverList<ISMSManagerObserver> m_lstObservers;
    bool m_bLoaded = false;  // guarded by m_lock
    unsigned int m_nPendingNotificationWaitMs = kPendingNotificationWaitMs;
};

}  // namespace corvane
