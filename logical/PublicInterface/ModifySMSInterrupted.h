#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"
#include "logical/PublicInterface/StreamTypes.h"

namespace corvane {

// Changes the name, address and port of a stream media server.
class CModifySMSInterrupted : public Foundry::CRefCountedThreadSafe<CModifySMSInterrupted>, public CHubRequest
{
public:
    CModifySMSInterrupted(std::uint32_t sMSID, std::string sMSName, std::string sMSAddress, std::uint16_t sMSPort,
                          Stream::ProtocolType sMSProtocolType)
        : m_nSMSID(sMSID), m_sSMSName(std::move(sMSName)), m_sSMSAddress(std::move(sMSAddress)), m_nSMSPort(sMSPort),
          m_eSMSProtocolType(sMSProtocolType)
    {
    }

    std::uint32_t GetSMSID() const { return m_nSMSID; }
    std::string GetSMSName() const { return m_sSMSName; }
    std::string GetSMSAddress() const { return m_sSMSAddress; }
    std::uint16_t GetSMSPort() const { return m_nSMSPort; }
    Stream::ProtocolType GetSMSProtocolType() const { return m_eSMSProtocolType; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nSMSID;
    const std::string m_sSMSName;
    const std::string m_sSMSAddress;
    const std::uint16_t m_nSMSPort;
    const Stream::ProtocolType m_eSMSProtocolType;
    bool m_bResult = false;
};

}  // namespace corvane
