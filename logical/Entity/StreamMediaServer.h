#pragma once

#include <cstdint>
#include <string>

#include "KPX/Mutex.h"
#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/Entity/Entity.h"
#include "logical/Entity/IStreamMediaServerObserver.h"
#include "logical/Entity/ObserverableWrap.h"
#include "logical/Entity/StreamMediaServerStruct.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// A relay through which cameras can take their streams, stored as a row of
// table SMS; the row keeps the first 64 bytes of name and address, the server
// keeps them whole. Observers hear of changes on the notify loop.
//
// The server's mutex serialises the changes that write the row; while holding
// it, ModifyBasicInfo takes the manager's shared lock (server mutex first,
// manager lock second). The getters and SetAuthEnabled take no lock: they must
// not overlap a change of the same server made on another thread.
class CStreamMediaServer : public CEntity, public Foundry::CNonThreadSafe
{
public:
    CStreamMediaServer(std::uint32_t id, const std::string& name, const std::string& address, std::uint16_t port,
                       Stream::ProtocolType protocol);

    std::string GetName() const { return m_strName; }
    std::string GetAddress() const { return m_strAddress; }
    std::uint16_t GetPort() const { return m_nPort; }
    Stream::ProtocolType GetProtocolType() const { return m_eProtocolType; }
    bool EnabledAuthentication() const { return m_bAuthEnabled; }
    StreamMediaServerStruct ToStruct() const;

    // An empty address or port 0 sets EntityError::kInvalidParameter; an
    // address and port another server has, kSameSMSLoginParam. The name may be
    // empty. True without effect when nothing differs.
    bool ModifyBasicInfo(const std::string& name, const std::string& address, std::uint16_t port);
    void ModifyProtocolType(Stream::ProtocolType protocol);
    // Held in memory only; observers hear of a change, not of a repeat.
    void SetAuthEnabled(bool enabled);

    // Reserved: no remote configuration exists yet, so both refuse.
    bool SetRemoteConfig(std::uint16_t first, std::uint16_t second, std::uint16_t third, std::uint16_t fourth);
    bool GetRemoteConfig(std::uint16_t& first, std::uint16_t& second, std::uint16_t& third) const;

    bool RegisterObserver(IStreamMediaServerObserver* observer) { return m_observers.RegisterObserver(observer); }
    bool AsyncUnregisterObserver(IStreamMediaServerObserver* observer)
    {
        return m_observers.AsyncUnregisterObserver(observer);
    }
    bool SyncUnregisterObserver(IStreamMediaServerObserver* observer)
    {
        return m_observers.SyncUnregisterObserver(observer);
    }
    void AddToNotifyQueue(const IStreamMediaServerObserver::Param& param) { m_observers.AddToNotifyQueue(param); }
    void NotifyObserversEIT(const IStreamMediaServerObserver::Param& param) { m_observers.NotifyObserversEIT(param); }

private:
    // Writes the row with the current values and announces the change.
    void SaveNTS(IStreamMediaServerObserver::ChangeKind kind);

    std::string m_strName;
    std::string m_strAddress;
    std::uint16_t m_nPort;
    Stream::ProtocolType m_eProtocolType;
    bool m_bAuthEnabled = false;
    KPX_Mutex m_mutex;
    CObserverableWrap<CStreamMediaServer, IStreamMediaServerObserver> m_observers{
        this, &IStreamMediaServerObserver::UpdateSMSState};
};

}  // namespace corvane
