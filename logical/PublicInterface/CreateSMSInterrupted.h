#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// Creates a stream media server.
class CCreateSMSInterrupted : public Foundry::CRefCountedThreadSafe<CCreateSMSInterrupted>, public CHubRequest
{
public:
    static constexpr std::uint32_t kNoID = 0xFFFFFFFFu;

    CCreateSMSInterrupted(std::string sMSName, std::string sMSAddress, std::uint16_t sMSPort,
                          Stream::ProtocolType sMSProtocolType)
        : m_sSMSName(std::move(sMSName)), m_sSMSAddress(std::move(sMSAddress)), m_nSMSPort(sMSPort),
          m_eSMSProtocolType(sMSProtocolType)
    {
    }

    std::string GetSMSName() const { return m_sSMSName; }
    std::string GetSMSAddress() const { return m_sSMSAddress; }
    std::uint16_t GetSMSPort() const { return m_nSMSPort; }
    Stream::ProtocolType GetSMSProtocolType() const { return m_eSMSProtocolType; }

    void SetSMSID(std::uint32_t id) { m_nResultID = id; }
    std::uint32_t GetSMSID() const { return m_nResultID; }

private:
    const std::string m_sSMSName;
    const std::string m_sSMSAddress;
    const std::uint16_t m_nSMSPort;
    const Stream::ProtocolType m_eSMSProtocolType;
    std::uint32_t m_nResultID = kNoID;  // all bits set until created
};

}  // namespace corvane
