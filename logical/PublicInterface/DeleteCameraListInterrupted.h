#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes every camera of a group in one transaction.
class CDeleteCameraListInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteCameraListInterrupted>,
                                     public CHubRequest
{
public:
    explicit CDeleteCameraListInterrupted(std::uint32_t groupID) : m_nGroupID(groupID) {}

    std::uint32_t GetGroupID() const { return m_nGroupID; }

    void SetDeleteRst(bool done) { m_bResult = done; }
    bool GetDeleteRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    bool m_bResult = false;
};

}  // namespace corvane
