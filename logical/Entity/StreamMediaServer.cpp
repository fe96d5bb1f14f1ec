#include "logical/Entity/StreamMediaServer.h"

#include "libFoundry/MessageLoopWorkThread.h"
#include "libFoundry/Singleton.h"

namespace corvane {

CStreamMediaServer::CStreamMediaServer(std::uint32_t id, const std::string& name, const std::string& address,
                                       std::uint16_t port)
    : m_nID(id), m_strName(name), m_strAddress(address), m_nPort(port)
{
}

CStreamMediaServer::~CStreamMediaServer()
{
    m_lstObservers.Clear();
    m_factory.RevokeAll();
}

void CStreamMediaServer::SetAuthEnabled(bool enabled)
{
    if (m_bAuthEnabled == enabled)
        return;
    m_bAuthEnabled = enabled;
    AddToNotifyQueue({m_nID, IStreamMediaServerObserver::kAuthEnabledChanged});
}

bool CStreamMediaServer::RegisterObserver(IStreamMediaServerObserver* observer)
{
    return m_lstObservers.Register(observer);
}

bool CStreamMediaServer::AsyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_lstObservers.AsyncUnregister(observer);
}

bool CStreamMediaServer::SyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_lstObservers.SyncUnregister(observer);
}

void CStreamMediaServer::AddToNotifyQueue(const IStreamMediaServerObserver::Param& param)
{
    Foundry::CSingleton<Foundry::CMessageLoopForNotify>::Instance()->PostTask(
        m_factory.NewRunnableMethod(&CStreamMediaServer::NotifyObserversEIT, param));
}

void CStreamMediaServer::NotifyObserversEIT(const IStreamMediaServerObserver::Param& param)
{
    m_lstObservers.Notify(&IStreamMediaServerObserver::UpdateSMSState, param);
}

}  // namespace corvane
