#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes a storage server; kept for plug-ins, nothing in the client carries it out.
class CDeleteStorageServerInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteStorageServerInterrupted>,
                                        public CHubRequest
{
public:
    explicit CDeleteStorageServerInterrupted(std::uint32_t storageServerID) : m_nStorageServerID(storageServerID) {}

    std::uint32_t GetStorageServerID() const { return m_nStorageServerID; }

    void SetDeletedRst(bool done) { m_bResult = done; }
    bool GetDeletedRst() const { return m_bResult; }

private:
    const std::uint32_t m_nStorageServerID;
    bool m_bResult = false;
};

}  // namespace corvane
