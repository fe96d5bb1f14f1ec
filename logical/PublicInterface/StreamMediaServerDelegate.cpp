#include "logical/PublicInterface/StreamMediaServerDelegate.h"

#include "logical/Entity/StreamMediaServer.h"

namespace corvane {

CStreamMediaServerDelegate::CStreamMediaServerDelegate(const Foundry::CScopedRefptr<CStreamMediaServer>& server)
    : m_pServer(server)
{
}

CStreamMediaServerDelegate::~CStreamMediaServerDelegate() = default;

std::uint32_t CStreamMediaServerDelegate::GetID() const
{
    return m_pServer->GetID();
}

std::string CStreamMediaServerDelegate::GetName() const
{
    return m_pServer->GetName();
}

std::string CStreamMediaServerDelegate::GetLoginAddress() const
{
    return m_pServer->GetAddress();
}

std::uint16_t CStreamMediaServerDelegate::uLoginPort() const
{
    return m_pServer->GetPort();
}

Stream::ProtocolType CStreamMediaServerDelegate::GetProtocolType() const
{
    return m_pServer->GetProtocolType();
}

StreamMediaServerStruct CStreamMediaServerDelegate::ToStruct() const
{
    return m_pServer->ToStruct();
}

bool CStreamMediaServerDelegate::RegisterObserver(IStreamMediaServerObserver* observer)
{
    return m_pServer->RegisterObserver(observer);
}

bool CStreamMediaServerDelegate::AsyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_pServer->AsyncUnregisterObserver(observer);
}

bool CStreamMediaServerDelegate::SyncUnregisterObserver(IStreamMediaServerObserver* observer)
{
    return m_pServer->SyncUnregisterObserver(observer);
}

}  // namespace corvane
