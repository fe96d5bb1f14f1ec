#pragma once

#include <cstdint>
#include <string>

#include "libFoundry/RefCountedThreadSafe.h"
#include "libFoundry/ScopedRunnableMethodFactory.h"
#include "logical/Entity/IStreamMediaServerObserver.h"
#include "logical/System/ObserverList.h"

namespace corvane {

// A relay through which cameras can take their streams. Held through
// Foundry::CScopedRefptr; its observers hear of changes on the notify loop.
// The getters and SetAuthEnabled take no lock: changes of one server are made
// from one thread at a time.
class CStreamMediaServer : public Foundry::CRefCountedThreadSafe<CStreamMediaServer>, public Foundry::CNonThreadSafe
{
public:
    CStreamMediaServer(std::uint32_t id, const std::string& name, const std::string& address, std::uint16_t port);
    virtual ~CStreamMediaServer();

    std::uint32_t GetID() const { return m_nID; }
    std::string GetName() const { return m_strName; }
    std::string GetAddress() const { return m_strAddress; }
    std::uint16_t GetPort() const { return m_nPort; }
    bool EnabledAuthentication() const { return m_bAuthEnabled; }

    // Held in memory only; observers hear of a change, not of a repeat.
    void SetAuthEnabled(bool enabled);

    bool RegisterObserver(IStreamMediaServerObserver* observer);
    bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer);
    bool SyncUnregisterObserver(IStreamMediaServerObserver* observer);
    void AddToNotifyQueue(const IStreamMediaServerObserver::Param& param);
    void NotifyObserversEIT(const IStreamMediaServerObserver::Param& param);

private:
    const std::uint32_t m_nID;
    std::string m_strName;
    std::string m_strAddress;
    std::uint16_t m_nPort;
    bool m_bAuthEnabled = false;
    Foundry::CScopedRunnableMethodFactory<CStreamMediaServer> m_factory{this};
    CObserverList<IStreamMediaServerObserver> m_lstObservers;
};

}  // namespace corvane
