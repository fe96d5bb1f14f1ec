#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "libFoundry/RefCountedThreadSafe.h"
#include "logical/PublicInterface/HubRequest.h"

namespace corvane {

// Renames a group. Its error pair starts at (-1, -1) and is not written on success.
class CModifyGroupInterrupted : public Foundry::CRefCountedThreadSafe<CModifyGroupInterrupted>, public CHubRequest
{
public:
    CModifyGroupInterrupted(std::uint32_t groupID, std::string groupName)
        : CHubRequest({-1, -1}), m_nGroupID(groupID), m_sGroupName(std::move(groupName))
    {
    }

    std::uint32_t GetGroupID() const { return m_nGroupID; }
    std::string GetGroupName() const { return m_sGroupName; }

    void SetModifyRst(bool done) { m_bResult = done; }
    bool GetModifyRst() const { return m_bResult; }

private:
    const std::uint32_t m_nGroupID;
    const std::string m_sGroupName;
    bool m_bResult = false;
};

}  // namespace corvane
