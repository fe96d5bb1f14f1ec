#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes a local account.
class CDeleteUserInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteUserInterrupted>, public CHubRequest
{
public:
    explicit CDeleteUserInterrupted(std::uint32_t userID) : m_nUserID(userID) {}

    std::uint32_t GetUserID() const { return m_nUserID; }

    void SetDeletedRst(bool done) { m_bResult = done; }
    bool GetDeletedRst() const { return m_bResult; }

private:
    const std::uint32_t m_nUserID;
    bool m_bResult = false;
};

}  // namespace corvane
