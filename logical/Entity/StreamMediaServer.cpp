#include "logical/Entity/StreamMediaServer.h"

#include "libFoundry/Singleton.h"
#include "logical/Entity/DatabaseSession/StreamMediaServerSession.h"
#include "logical/Entity/EntityError.h"
#include "logical/Entity/SMSManager.h"

namespace corvane {

CStreamMediaServer::CStreamMediaServer(std::uint32_t id, const std::string& name, const std::string& address,
                                       std::uint16_t port, Stream::ProtocolType protocol)
    : CEntity(id), m_strName(name), m_strAddress(address), m_nPort(port), m_eProtocolType(protocol)
{
}

StreamMediaServerStruct CStreamMediaServer::ToStruct() const
{
    return {GetID(), m_strName, m_strAddress, m_nPort, m_eProtocolType};
}

bool CStreamMediaServer::ModifyBasicInfo(const std::string& name, const std::string& address, std::uint16_t port)
{
    KPX_Guard lock(m_mutex);
    if (address.empty() || port == 0) {
        SetEntityError(EntityError::kInvalidParameter);
        return false;
    }
    const bool loginChanged = address != m_strAddress || port != m_nPort;
    if (loginChanged && Foundry::CSingleton<CSMSManager>::Instance()->FindSameLoginParam(name, address, port, -1)) {
        SetEntityError(EntityError::kSameSMSLoginParam);
        return false;
    }
    if (!loginChanged && name == m_strName)
        return true;
    m_strName = name;
    m_strAddress = address;
    m_nPort = port;
    SaveNTS(IStreamMediaServerObserver::kBasicInfoChanged);
    return true;
}

void CStreamMediaServer::ModifyProtocolType(Stream::ProtocolType protocol)
{
    KPX_Guard lock(m_mutex);
    if (protocol == m_eProtocolType)
        return;
    m_eProtocolType = protocol;
    SaveNTS(IStreamMediaServerObserver::kProtocolTypeChanged);
}

void CStreamMediaServer::SetAuthEnabled(bool enabled)
{
    if (m_bAuthEnabled == enabled)
        return;
    m_bAuthEnabled = enabled;
    AddToNotifyQueue({GetID(), IStreamMediaServerObserver::kAuthEnabledChanged});
}

bool CStreamMediaServer::SetRemoteConfig(std::uint16_t /*first*/, std::uint16_t /*second*/, std::uint16_t /*third*/,
                                         std::uint16_t /*fourth*/)
{
    // Nothing can be set yet; the lock is taken as by every change of the server.
    KPX_Guard lock(m_mutex);
    return false;
}

bool CStreamMediaServer::GetRemoteConfig(std::uint16_t& /*first*/, std::uint16_t& /*second*/,
                                         std::uint16_t& /*third*/) const
{
    return false;
}

void CStreamMediaServer::SaveNTS(IStreamMediaServerObserver::ChangeKind kind)
{
    StreamMediaServerSession::UpdateBasicInfo(m_strName, m_strAddress, m_nPort, m_eProtocolType, GetID());
    AddToNotifyQueue({GetID(), kind});
}

}  // namespace corvane
