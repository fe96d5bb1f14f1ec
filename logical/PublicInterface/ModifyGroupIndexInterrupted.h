#pragma once

#include <cstdint>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Moves a group to a position in the group list.
class CModifyGroupIndexInterrupted : public Foundry::CRefCountedThreadSafe<CModifyGroupIndexInterrupted>,
                                     public CHubRequest
{
public:
    CModifyGroupIndexInterrupted(std::uint32_t groupID, std::uint64_t index) : m_nGroupID(groupID), m_nIndex(index) {}

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::uint64_t GetIndex() const { return m_nIndex; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    const std::uint64_t m_nIndex;
    bool m_bResult = false;
};

}  // namespace corvane
