#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Deletes a group with its nodes.
class CDeleteGroupInterrupted : public Foundry::CRefCountedThreadSafe<CDeleteGroupInterrupted>, public CHubRequest
{
public:
    explicit CDeleteGroupInterrupted(std::uint32_t groupID) : m_nGroupID(groupID) {}

    std::uint32_t GetGroupID() const { return m_nGroupID; }

    void SetDeleteRst(bool done) { m_bResult = done; }
    bool GetDeleteRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    bool m_bResult = false;
};

}  // namespace corvane
