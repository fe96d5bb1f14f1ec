#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes a stream media server; its cameras drop it.
class CDeleteSMSInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteSMSInterrupted>, public CHubRequest
{
public:
    explicit CDeleteSMSInterrupted(std::uint32_t sMSID) : m_nSMSID(sMSID) {}

    std::uint32_t GetSMSID() const { return m_nSMSID; }

    void SetDeletedRst(bool done) { m_bResult = done; }
    bool GetDeletedRst() const { return m_bResult; }

private:
    const std::uint32_t m_nSMSID;
    bool m_bResult = false;
};

}  // namespace corvane
